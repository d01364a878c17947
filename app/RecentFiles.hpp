// The list of recently used project files shown in the File menu, newest first, and the
// names under which a project file appears to the user.
#pragma once

#include <array>
#include <string>

namespace korval::app {

class TRecentFiles {
 public:
  static constexpr int kSize = 10;

  // Entry i (0-based); empty beyond Count().
  const std::string& Entry(int i) const { return entries_[static_cast<std::size_t>(i)]; }
  // Number of entries in use; they are always the first ones.
  int Count() const { return count_; }

  // Replaces the list by `entries` as stored in the settings, newest first; empty texts are
  // dropped and the rest close ranks, so the list never shows gaps.
  void Assign(const std::array<std::string, kSize>& entries);
  const std::array<std::string, kSize>& Entries() const { return entries_; }

  // Puts `name` at the head: an entry equal to it moves up, else every entry moves down one
  // place and the tenth is dropped. Returns false when `name` already was the head (nothing
  // changed, nothing needs to be stored).
  bool PutAtHead(const std::string& name);

  // Menu text of entry i (0-based): its number from 1, a blank and its path, with everything
  // up to and including `current_folder` and the following separator removed when the path
  // holds that text.
  std::string DisplayText(int i, const std::string& current_folder) const;

 private:
  std::array<std::string, kSize> entries_;
  int count_ = 0;
};

// The name a project file is shown by in the window caption: the file name without its
// folder; with the extension kvd (in any case) everything from the first full stop on is
// dropped; a result longer than one character starts with an upper-case letter.
std::string DisplayName(const std::string& file_name);

// A project file name as typed (command line, Save dialog), as an absolute path resolved against
// `current_folder`: ".kvd" is appended when the file-name part has no full stop.
std::string ProjectFileName(const std::string& name, const std::string& current_folder);

}  // namespace korval::app
