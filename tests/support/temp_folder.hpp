// A fresh folder of its own under the system's temporary folder, for the files of a test.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace korval::testing {

// Creates the folder "PREFIX-XXXXXX" (the Xs made unique) in the temporary folder and returns
// its path; throws when it cannot be created, so that no test writes into a folder it does not
// own. The caller removes it.
inline std::filesystem::path NewTempFolder(const std::string& prefix,
                                           const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
  std::string name = (parent / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot create a temporary folder in " + parent.string());
  return name;
}

}  // namespace korval::testing
