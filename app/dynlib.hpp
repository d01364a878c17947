// Loading a shared library at run time and finding its entry points, for the analysis engine
// that the program loads from its own folder for every run.
#pragma once

#include <string>

#include "components/Errors.hpp"

namespace korval::app {

// The family of library errors; each carries its message.
class EDLLError : public components::Exception {
 public:
  using components::Exception::Exception;
};
// The library was found but its initialisation failed. The system loader does not tell this
// apart from other load failures, so loading never raises it; it completes the family for
// callers that catch its members one by one.
class EInitError : public EDLLError {
 public:
  using EDLLError::EDLLError;
};
// "Library could not be located"
class EFileNotFoundError : public EDLLError {
 public:
  using EDLLError::EDLLError;
};
// "Library is not open"
class EDLLNotOpenError : public EDLLError {
 public:
  using EDLLError::EDLLError;
};

class TDynamicLibrary {
 public:
  TDynamicLibrary() = default;
  ~TDynamicLibrary() { Unload(); }
  TDynamicLibrary(const TDynamicLibrary&) = delete;
  TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

  // Unloads the library if it is loaded, then keeps `name` (a full path) for Load.
  void SetFileName(const std::string& name);
  const std::string& FileName() const { return file_name_; }
  bool IsLoaded() const { return handle_ != nullptr; }
  // Loads the named library unless it is loaded. A file that does not exist raises
  // EFileNotFoundError; any other failure of the loader leaves it not loaded (LoadError says
  // why) and raises nothing.
  void Load();
  // The address of the entry point `name`, nullptr when the library has none. Raises
  // EDLLNotOpenError when the library is not loaded.
  void* GetEntry(const char* name) const;
  void Unload();
  // The loader's reason for the last failed Load; empty after a successful one.
  const std::string& LoadError() const { return load_error_; }

 private:
  std::string file_name_;
  std::string load_error_;
  void* handle_ = nullptr;
};

}  // namespace korval::app
