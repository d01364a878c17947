/*
 * Loads a whole text file into memory, splits it into lines and each line into words, then hands
 * out words one at a time through a cursor made of a line index (line_) and a word index (word_).
 * Numbers are parsed by ParseNumber and, for integers, checked against the int range before they
 * are returned; each failure throws EInOutError naming the 1-based line and item. ReadLine and
 * FinishLine move the cursor by whole lines, however many words of the line were consumed.
 */
#include "components/WordRead.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "components/Errors.hpp"
#include "components/NumberFormat.hpp"

namespace korval::components {
namespace {

constexpr const char* kRealExpected = "A floating point number was expected but not found.";
constexpr const char* kIntegerExpected = "An integer was expected but not found.";

// Every byte up to and including the space counts as a separator when trimming, so tabs, carriage
// returns and other control characters are dropped at both ends of a line.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string ReadWholeFile(const std::string& file_name) {
  // The unique_ptr closes the file on every exit path, including the two throws.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(file_name.c_str(), "rb"), std::fclose);
  if (!file) throw EInOutError("Cannot open file \"" + file_name + "\": " + std::strerror(errno));
  std::string content;
  char buf[65536];
  // Reads in 64 KiB chunks until fread returns 0, which happens both at end of file and on an
  // error; ferror below tells the two apart.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file.get())) > 0;) content.append(buf, n);
  if (std::ferror(file.get())) throw EInOutError("Cannot read file \"" + file_name + "\": " + std::strerror(errno));
  return content;
}

}  // namespace

TWordContainer::TWordContainer(std::string line) : text_(std::move(line)) {
  std::size_t begin = 0;
  std::size_t end = text_.size();
  while (begin < end && IsBlankOrControl(text_[begin])) ++begin;
  while (end > begin && IsBlankOrControl(text_[end - 1])) --end;
  // A word ends at a blank or tab, and the skip after it passes over any run of separators, so "a
  // b" gives two words and no empty one.
  while (begin < end) {
    std::size_t stop = text_.find_first_of(" \t", begin);
    if (stop == std::string::npos || stop > end) stop = end;
    words_.push_back(text_.substr(begin, stop - begin));
    begin = stop;
    while (begin < end && IsBlankOrControl(text_[begin])) ++begin;
  }
}

TWordReader::TWordReader(const std::string& file_name) {
  const std::string content = ReadWholeFile(file_name);
  std::size_t begin = 0;
  // A do-while so that an empty file still yields one empty line; a final "\n" ends the loop
  // without adding an empty line after it.
  do {
    std::size_t end = content.find('\n', begin);
    if (end == std::string::npos) end = content.size();
    std::size_t text_end = end;
    // Drops one CR before the LF, so CR LF files split exactly like LF files.
    if (text_end > begin && content[text_end - 1] == '\r') --text_end;
    lines_.emplace_back(content.substr(begin, text_end - begin));
    begin = end + 1;
  } while (begin < content.size());
}

int TWordReader::WordCount() const { return AtEnd() ? 0 : lines_[static_cast<std::size_t>(line_)].Count(); }

void TWordReader::Fail(int line, int item, const std::string& expected) const {
  throw EInOutError("Error on Line " + std::to_string(line + 1) + " Item " + std::to_string(item + 1) + "\n" + expected);
}

const std::string& TWordReader::NextWord(const char* expected) {
  // Moves on only when every word of the current line is used, and by one line only: after both
  // words of "1 2" the next call goes to the following line, and if that line is blank it fails
  // there instead of skipping it.
  if (!AtEnd() && word_ == WordCount()) {
    ++line_;
    word_ = 0;
  }
  if (AtEnd()) throw EInOutError("This file either invalid or incomplete.");
  const TWordContainer& line = lines_[static_cast<std::size_t>(line_)];
  if (word_ >= line.Count()) Fail(line_, word_, expected);
  return line.Words()[static_cast<std::size_t>(word_++)];
}

long double TWordReader::ReadReal() {
  const std::string& word = NextWord(kRealExpected);
  long double value = 0;
  // NextWord has already advanced word_, so word_ - 1 is the item just read.
  if (ParseNumber(word, value) != NumberParse::kOk) Fail(line_, word_ - 1, kRealExpected);
  return value;
}

int TWordReader::ReadInteger() {
  const std::string& word = NextWord(kIntegerExpected);
  long double value = 0;
  // The value must be whole and inside the int range before the cast, so "3.5" and "2147483648"
  // fail while "4E2" gives 400.
  if (ParseNumber(word, value) != NumberParse::kOk || value != std::trunc(value) || value < -2147483648.0L ||
      value > 2147483647.0L)
    Fail(line_, word_ - 1, kIntegerExpected);
  return static_cast<int>(value);
}

int TWordReader::ReadInteger(int minimum, int maximum) {
  const int value = ReadInteger();
  if (value < minimum || value > maximum)
    Fail(line_, word_ - 1,
         "An integer from " + std::to_string(minimum) + " to " + std::to_string(maximum) + " was expected but not found.");
  return value;
}

std::string TWordReader::ReadLine() {
  if (AtEnd()) throw EInOutError("This file either invalid or incomplete.");
  std::string text = lines_[static_cast<std::size_t>(line_)].Text();
  ++line_;
  word_ = 0;
  return text;
}

void TWordReader::FinishLine() {
  // At word 0 no word of this line has been read, so no line is skipped.
  if (word_ == 0) return;
  ++line_;
  word_ = 0;
}

}  // namespace korval::components
