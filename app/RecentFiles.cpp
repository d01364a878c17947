/*
 * Keeps the ten-slot recent-file list packed at the front and derives the texts under which
 * project files are shown. Assign and PutAtHead both leave the used entries first and recompute
 * count_ from them. DisplayText reads entries through Entry, while DisplayName and ProjectFileName
 * work on plain path strings.
 */
#include "app/RecentFiles.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace korval::app {

void TRecentFiles::Assign(const std::array<std::string, kSize>& entries) {
  entries_ = {};
  count_ = 0;
  for (const std::string& entry : entries)
    if (!entry.empty()) entries_[static_cast<std::size_t>(count_++)] = entry;
}

bool TRecentFiles::PutAtHead(const std::string& name) {
  if (entries_[0] == name) return false;
  auto found = std::find(entries_.begin() + 1, entries_.end(), name);
  // Without a match the last entry falls off the end.
  if (found == entries_.end()) --found;
  // Shifts every entry before `found` down one slot, overwriting the match or, when there is none,
  // the last slot. For example, A,B,C with C put at the head gives C,A,B.
  std::move_backward(entries_.begin(), found, found + 1);
  entries_[0] = name;
  // Recounted rather than adjusted: a new name grows a list that still has empty slots, while a
  // moved entry leaves the count as it was.
  count_ = static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const std::string& e) { return !e.empty(); }));
  return true;
}

std::string TRecentFiles::DisplayText(int i, const std::string& current_folder) const {
  std::string path = Entry(i);
  if (!current_folder.empty()) {
    std::string prefix = current_folder;
    if (prefix.back() != '/') prefix += '/';
    if (const std::size_t at = path.find(prefix); at != std::string::npos) path.erase(0, at + prefix.size());
  }
  return std::to_string(i + 1) + " " + path;
}

std::string DisplayName(const std::string& file_name) {
  std::string name = std::filesystem::path(file_name).filename().string();
  std::string extension = std::filesystem::path(name).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // "/p/my.data.KVD" gives "my.data.KVD", then "my", then "My".
  if (extension == ".kvd") name.erase(name.find('.'));
  if (name.size() > 1) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::string ProjectFileName(const std::string& name, const std::string& current_folder) {
  std::filesystem::path path(name);
  // "site" with folder "/work" becomes "/work/site.kvd"; lexically_normal then folds any "." and
  // ".." parts.
  if (path.filename().string().find('.') == std::string::npos) path += ".kvd";
  if (path.is_relative()) path = std::filesystem::path(current_folder) / path;
  return path.lexically_normal().string();
}

}  // namespace korval::app
