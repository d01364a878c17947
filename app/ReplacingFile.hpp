// A file replaced as a whole: written in full under a temporary name in its folder and renamed
// over its own name only then, so that a write that fails (a full device, a folder without
// write access) leaves the old file as it was. A symbolic link is followed: the file it points
// to is replaced. The new file keeps the permissions of the old one.
#pragma once

#include <string>

namespace korval::app {

class ReplacingFile {
 public:
  // Writes `text` to the temporary file. Raises components::EInOutError "Cannot create file
  // "name": reason" or "Cannot write file "name": reason"; no temporary file is then left.
  ReplacingFile(const std::string& name, const std::string& text);
  // Removes the temporary file unless it was committed.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Puts the written file in place of the old one. Raises components::EInOutError "Cannot
  // replace file "name": reason".
  void Commit();

 private:
  int CreateTemporary();
  [[noreturn]] void Fail(int fd, const char* what);

  std::string name_, target_, temporary_;
};

}  // namespace korval::app
