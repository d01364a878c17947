// A text file written line by line: the report and the plot-data file.
#pragma once

#include <cstdio>
#include <string_view>

namespace korval::engine {

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() { close(); }

  // Creates (or empties) the file; false when it cannot be created.
  bool open(const char* path);
  // Writes into a stream the caller owns (tests); it is not closed here.
  void attach(std::FILE* stream);
  // Flushes and closes the file. False when some line could not be written or the file could
  // not be flushed (a full disk): the file is then incomplete.
  bool close();
  bool is_open() const { return file_ != nullptr; }
  // One line; nothing happens while no file is open. A failure is remembered for close().
  void write_line(std::string_view text);
  // The system error of the first failed write since open(), 0 when none.
  int error() const { return error_; }

 private:
  void write_failed();

  std::FILE* file_ = nullptr;
  bool owned_ = false;
  int error_ = 0;
};

}  // namespace korval::engine
