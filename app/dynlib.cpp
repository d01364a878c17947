#include "app/dynlib.hpp"

#include <dlfcn.h>

#include <filesystem>

namespace korval::app {

void TDynamicLibrary::SetFileName(const std::string& name) {
  Unload();
  file_name_ = name;
}

void TDynamicLibrary::Load() {
  if (IsLoaded()) return;
  std::error_code ec;
  if (!std::filesystem::exists(file_name_, ec)) throw EFileNotFoundError("Library could not be located");
  // Symbols stay local so that a second library of the same names never resolves against it.
  handle_ = dlopen(file_name_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ != nullptr) {
    load_error_.clear();
  } else {
    const char* reason = dlerror();
    load_error_ = reason != nullptr ? reason : "the library could not be loaded";
  }
}

void* TDynamicLibrary::GetEntry(const char* name) const {
  if (!IsLoaded()) throw EDLLNotOpenError("Library is not open");
  return dlsym(handle_, name);
}

void TDynamicLibrary::Unload() {
  if (handle_ != nullptr) dlclose(handle_);
  handle_ = nullptr;
}

}  // namespace korval::app
