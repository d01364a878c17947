/*
 * Writes text lines to a C stdio stream that is either opened from a path and owned, so close uses
 * fclose, or attached and only flushed on close. The first write failure's errno, or EIO when
 * errno is 0, is kept until the next open or attach, and close returns whether no failure
 * occurred.
 */
#include "engine/report/output_file.hpp"

#include <cerrno>

namespace korval::engine {

bool OutputFile::open(const char* path) {
  close();
  error_ = 0;
  file_ = std::fopen(path, "w");
  owned_ = file_ != nullptr;
  return file_ != nullptr;
}

void OutputFile::attach(std::FILE* stream) {
  close();
  error_ = 0;
  file_ = stream;
  owned_ = false;
}

bool OutputFile::close() {
  if (file_) {
    const int failed = owned_ ? std::fclose(file_) : std::fflush(file_);
    if (failed != 0) write_failed();
  }
  file_ = nullptr;
  owned_ = false;
  return error_ == 0;
}

void OutputFile::write_line(std::string_view text) {
  if (!file_) return;
  const bool written = (text.empty() || std::fwrite(text.data(), 1, text.size(), file_) == text.size()) &&
                       std::fputc('\n', file_) != EOF;
  if (!written) write_failed();
}

void OutputFile::write_failed() {
  if (error_ == 0) error_ = errno != 0 ? errno : EIO;
}

}  // namespace korval::engine
