#include "app/ReplacingFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "components/Errors.hpp"

namespace korval::app {
namespace {

// The file that `name` stands for: the target of a symbolic link, else the name itself.
std::string Target(const std::string& name) {
  std::error_code error;
  if (!std::filesystem::is_symlink(name, error)) return name;
  const std::filesystem::path target = std::filesystem::canonical(name, error);
  return error ? name : target.string();
}

}  // namespace

ReplacingFile::ReplacingFile(const std::string& name, const std::string& text) : name_(name), target_(Target(name)) {
  const int fd = CreateTemporary();
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(fd, "Cannot write file");
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) Fail(-1, "Cannot write file");
}

ReplacingFile::~ReplacingFile() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void ReplacingFile::Commit() {
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(-1, "Cannot replace file");
  temporary_.clear();
}

// A new file beside the target, with the target's permissions when it exists (else those of
// a file created in its place).
int ReplacingFile::CreateTemporary() {
  const std::filesystem::path target(target_);
  struct stat old {};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  for (int attempt = 0;; ++attempt) {
    temporary_ = (target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                          std::to_string(attempt) + ".tmp"))
                     .string();
    const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      if (exists) ::fchmod(fd, old.st_mode & 07777);
      return fd;
    }
    if (errno != EEXIST || attempt == 100) {
      temporary_.clear();
      Fail(-1, "Cannot create file");
    }
  }
}

// Raises the error of the last call, after removing the temporary file (a constructor that
// raises runs no destructor).
void ReplacingFile::Fail(int fd, const char* what) {
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  throw components::EInOutError(std::string(what) + " \"" + name_ + "\": " + std::strerror(error));
}

}  // namespace korval::app
