// The recent-file list, the caption name of a project file and the names typed for a project.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/RecentFiles.hpp"

namespace korval::app {
namespace {

// Fills the first `count` slots with "/p/f1.kvd", "/p/f2.kvd" and so on and leaves the others
// empty, so Names(2) gives f1 and f2 followed by empty strings.
std::array<std::string, TRecentFiles::kSize> Names(int count) {
  std::array<std::string, TRecentFiles::kSize> names;
  for (int i = 0; i < count; ++i) names[static_cast<std::size_t>(i)] = "/p/f" + std::to_string(i + 1) + ".kvd";
  return names;
}

TEST(RecentFiles, RotationKeepsEachNameOnceNewestFirst) {
  struct Case {
    const char* name;
    int filled;
    std::string opened;
    std::array<std::string, TRecentFiles::kSize> expected;
    bool changed;
  };
  const auto full = Names(10);
  const Case cases[] = {
      {"entry 4 moves to the head", 10, "/p/f4.kvd",
       {"/p/f4.kvd", "/p/f1.kvd", "/p/f2.kvd", "/p/f3.kvd", full[4], full[5], full[6], full[7], full[8], full[9]}, true},
      {"a new name drops entry 10", 10, "/p/new.kvd",
       {"/p/new.kvd", full[0], full[1], full[2], full[3], full[4], full[5], full[6], full[7], full[8]}, true},
      {"the last entry moves to the head", 10, "/p/f10.kvd",
       {"/p/f10.kvd", full[0], full[1], full[2], full[3], full[4], full[5], full[6], full[7], full[8]}, true},
      {"the head stays and nothing is stored", 10, "/p/f1.kvd", full, false},
      {"a short list grows", 2, "/p/new.kvd", {"/p/new.kvd", full[0], full[1]}, true},
      {"the first name of an empty list", 0, "/p/new.kvd", {"/p/new.kvd"}, true},
  };
  for (const Case& c : cases) {
    TRecentFiles recent;
    recent.Assign(Names(c.filled));
    // PutAtHead returns whether the list changed: reopening the name already at the head returns
    // false and stores nothing, while every other case moves or inserts the name at rank 0.
    EXPECT_EQ(recent.PutAtHead(c.opened), c.changed) << c.name;
    EXPECT_EQ(recent.Entries(), c.expected) << c.name;
    int count = 0;
    // The expected count is the number of non-empty slots, so the trailing empty slots of a short
    // list are not counted.
    for (const std::string& e : c.expected) count += e.empty() ? 0 : 1;
    EXPECT_EQ(recent.Count(), count) << c.name;
  }
}

TEST(RecentFiles, StoredListWithGapsClosesRanks) {
  TRecentFiles recent;
  // Empty slots are skipped and later names move up, so "/b.kvd" from slot 3 ends at rank 1.
  recent.Assign({"", "/a.kvd", "", "/b.kvd"});
  EXPECT_EQ(recent.Count(), 2);
  EXPECT_EQ(recent.Entry(0), "/a.kvd");
  EXPECT_EQ(recent.Entry(1), "/b.kvd");
}

TEST(RecentFiles, DisplayTextDropsTheCurrentFolder) {
  TRecentFiles recent;
  recent.Assign({"/home/eng/jobs/a.kvd", "/home/eng/other/b.kvd", "/home/eng/jobs/sub/c.kvd"});
  // The text is the rank plus one, then the path with the current folder cut off only where a
  // separator follows it; a trailing separator on the folder gives the same cut.
  EXPECT_EQ(recent.DisplayText(0, "/home/eng/jobs"), "1 a.kvd");
  EXPECT_EQ(recent.DisplayText(1, "/home/eng/jobs"), "2 /home/eng/other/b.kvd");
  EXPECT_EQ(recent.DisplayText(2, "/home/eng/jobs/"), "3 sub/c.kvd");
  // A folder whose name only begins like the current one is not cut.
  recent.Assign({"/home/eng/jobs2/d.kvd"});
  EXPECT_EQ(recent.DisplayText(0, "/home/eng/jobs"), "1 /home/eng/jobs2/d.kvd");
}

TEST(ProjectNames, DisplayName) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/eng/my.data.kvd", "My"},      {"/x/notes.txt", "Notes.txt"}, {"/x/pump.KVD", "Pump"},
      {"NewData.kvd", "NewData"},           {"/x/a.kvd", "a"},              {"/x/noextension", "Noextension"},
  };
  // The cases pin the rules: a name ending in .kvd in any case is cut at its first full stop,
  // other extensions are kept, the first letter is raised, and a one-letter name stays as it is.
  for (const auto& [file, shown] : cases) EXPECT_EQ(DisplayName(file), shown) << file;
}

TEST(ProjectNames, TypedNameGetsTheExtensionAndAFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"pump", "/work/jobs/pump.kvd"},
      {"pump.old", "/work/jobs/pump.old"},
      {"../v1.2/pump", "/work/v1.2/pump.kvd"},  // a full stop in a folder name does not count
      {"/abs/pump.kvd", "/abs/pump.kvd"},
  };
  // A relative name is joined to the folder with ".." resolved; ".kvd" is added only when the last
  // part has no full stop, and an absolute path stays as typed.
  for (const auto& [typed, full] : cases) EXPECT_EQ(ProjectFileName(typed, "/work/jobs"), full) << typed;
}

}  // namespace
}  // namespace korval::app
