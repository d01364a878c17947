// Whatever the reader accepts saves to a file that opens to the same project, and saving
// twice writes the same bytes: the bundled examples with seeded random edits, each read,
// written, read back, compared field by field and cell by cell, and written again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "components/ColumnTypes.hpp"
#include "components/TableColumn.hpp"
#include "example_projects.hpp"
#include "project_fixture.hpp"

namespace korval::app::testing {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find("\r\n", begin);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(begin, end - begin));
    begin = end + 2;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// Words of a line with the blanks between them, so that a word can be replaced in place.
std::vector<std::pair<std::size_t, std::size_t>> WordSpans(const std::string& line) {
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  std::size_t p = 0;
  while (p < line.size()) {
    while (p < line.size() && (line[p] == ' ' || line[p] == '=' || line[p] == ',')) ++p;
    const std::size_t b = p;
    while (p < line.size() && line[p] != ' ' && line[p] != '=' && line[p] != ',') ++p;
    if (p > b) spans.push_back({b, p - b});
  }
  return spans;
}

// Values an edit puts in place of a word: counts at and beyond their limits, signs, more
// digits than a cell shows, and values at the edges of the 1e-7 and 0.999999 limits.
const char* const kValues[] = {
    "-1",   "0",    "1",   "2",          "3",          "6",           "7",           "21",         "201",
    "-0",   "0.5",  "1.5", "2.5",        "1E-9",       "1E30",        "-3.25E-12",   "4294967296.5", "2147483647",
    "-2147483649",  "2147483648",        "12345678.9", "99999999.5",  "0.123456789123", "0.123456785",
    "1.00000001E-7", "1.0000001E-7",     "1E-5",       "1.00000001E-5", "1E-8",       "0.99999",     "0.9999900001",
    "0.999999",     "0.9999990001",      "0.99999950001"};
// Lines an edit puts in place of a line: empty, counts, and keywords out of their place.
const char* const kLines[] = {"",       "0",        "-1",          "1 2",   "BATTERED", "WEAK ",
                              "SIDE-CAP", "EMBEDDED", "INTERACTION ", "MATRIX", "1 XZ  ", "3 15 "};

// `text` with one to three edits (a word replaced, a line deleted, doubled or replaced), each
// described in `what`.
std::string Edited(const std::string& text, std::mt19937& random, std::string& what) {
  std::vector<std::string> lines = SplitLines(text);
  const int edits = 1 + static_cast<int>(random() % 3);
  for (int e = 0; e < edits && !lines.empty(); ++e) {
    const std::size_t l = random() % lines.size();
    std::string& line = lines[l];
    const auto spans = WordSpans(line);
    const int kind = static_cast<int>(random() % 10);
    what += " line " + std::to_string(l + 1) + ":";
    if (kind < 6 && !spans.empty()) {
      const auto [b, n] = spans[random() % spans.size()];
      const char* value = kValues[random() % std::size(kValues)];
      what += line.substr(b, n) + "->" + value;
      line.replace(b, n, value);
    } else if (kind == 6) {
      what += "deleted";
      lines.erase(lines.begin() + static_cast<long>(l));
    } else if (kind == 7) {
      what += "doubled";
      lines.insert(lines.begin() + static_cast<long>(l), line);
    } else {
      const char* value = kLines[random() % std::size(kLines)];
      what += std::string("[") + line + "]->[" + value + "]";
      line = value;
    }
  }
  return JoinLines(lines);
}

// Thousands of saves: in a memory-backed folder where the system has one, off a busy disk.
std::filesystem::path MemoryFolder() {
  std::error_code error;
  const std::filesystem::path shm = "/dev/shm";
  return std::filesystem::is_directory(shm, error) && ::access(shm.c_str(), W_OK) == 0
             ? shm
             : std::filesystem::temp_directory_path();
}

class RoundTripTest : public ProjectTest {
 protected:
  RoundTripTest() : ProjectTest(MemoryFolder()) {}
};

// Fields left out of the comparison: the file names, the load line kept as read (the writer
// writes the load type's own keyword), and the count of mass components, which the writer
// derives (one empty mass row reads back as none). Reals went through the 8 digits of a file.
TEST_F(RoundTripTest, EditedExamplesSaveToFilesThatOpenTheSame) {
  std::mt19937 random(20261213);
  int accepted = 0;
  for (int i = 0; i < 3000; ++i) {
    const ExampleProject& example = ExampleProjects()[static_cast<std::size_t>(i) % ExampleProjects().size()];
    std::string what = example.file;
    const std::string text =
        Edited(ReadBytes(std::filesystem::path(KORVAL_SOURCE_DIR) / "examples" / example.file), random, what);
    WriteBytes(Path("edited.kvd"), text);
    TProjectRead first = TProgramData::CreateFromFile(tables, Path("edited.kvd").string());
    if (!first.message.empty()) continue;
    ++accepted;
    const std::vector<std::string> first_tables = TableSnapshot(tables);
    const TProgramData first_fields = *first.project;
    const std::string saved = Save(*first.project, "saved.kvd");
    const std::string saved_geometry = ReadBytes(Path("saved.kvt"));
    TProjectRead second = TProgramData::CreateFromFile(tables, Path("saved.kvd").string());
    SCOPED_TRACE(what);
    if (second.message != "") {
      ADD_FAILURE() << "the saved file does not open: " << second.message;
      continue;
    }
    ExpectSameFields(first_fields, *second.project, {"FileName", "GeometryFileName", "LoadLine", "MassCount"}, 1e-7L);
    ExpectSameTables(first_tables, TableSnapshot(tables));
    EXPECT_EQ(saved, Save(*second.project, "resaved.kvd"));
    EXPECT_EQ(saved_geometry, ReadBytes(Path("resaved.kvt")));
  }
  EXPECT_GT(accepted, 1000);  // about half the edits leave a file the reader accepts
}

// Models edited as the data windows and table windows allow (any number in a field or a
// cell, counts that disagree with the tables, rows added, switches and units changed) save to
// a project file that opens without a message and saves again to the same bytes. (The
// geometry file of a footing may differ: its pile length is derived once and kept by the
// model, not carried by the project file.)
TEST_F(RoundTripTest, EditedModelsSaveToFilesThatOpen) {
  const long double values[] = {0, -1, 1, 2.5L, 1e-9L, 1e30L, 0.1234567851L, 2147483648.0L, 0.9999990001L,
                                1.00000001e-7L, 1.00000001e-5L, 12345678.9L, -3.25e-12L};
  const int counts[] = {-1, 0, 1, 2, 3, 7};
  long double TProgramData::*const fields[] = {
      &TProgramData::Radius,   &TProgramData::LengthX,        &TProgramData::WidthY,       &TProgramData::Mass,
      &TProgramData::BaseZ,    &TProgramData::PileLength,     &TProgramData::StaticLoad,   &TProgramData::EmbedmentDepth,
      &TProgramData::CbX,      &TProgramData::FreqMax,        &TProgramData::ForceX,       &TProgramData::MomentZ,
      &TProgramData::BelowVs,  &TProgramData::TimeStep,       &TProgramData::RandomFreqMin, &TProgramData::ObservationPeriod};
  int TProgramData::*const switches[] = {&TProgramData::Circular,    &TProgramData::HeadFixed, &TProgramData::EndBearing,
                                         &TProgramData::Interaction, &TProgramData::StiffnessMatrix,
                                         &TProgramData::Quadratic};
  const char* const kinds[] = {"HALF-SPACE", "PILE", "STRATUM", "MULTILAYER"};
  std::mt19937 random(1312);
  const auto pick = [&](const auto& list) { return list[random() % std::size(list)]; };
  for (int i = 0; i < 600; ++i) {
    TProgramData p(tables);
    ExampleProjects()[static_cast<std::size_t>(i) % ExampleProjects().size()].build(p);
    std::string what = ExampleProjects()[static_cast<std::size_t>(i) % ExampleProjects().size()].file;
    for (int e = 0, edits = 1 + static_cast<int>(random() % 6); e < edits; ++e) {
      const int kind = static_cast<int>(random() % 8);
      components::TGridTable& table = *pick(tables.All());
      what += " edit " + std::to_string(kind);
      if (kind == 0) {
        p.*pick(fields) = pick(values);
      } else if (kind == 1) {
        int& flag = p.*pick(switches);
        flag = 1 - flag;
      } else if (kind == 2) {
        p.FoundationKind = 1 + static_cast<int>(random() % 4);
        p.FoundationKeyword = kinds[p.FoundationKind - 1];
        p.LoadType = 1 + static_cast<int>(random() % 3);
      } else if (kind == 3) {
        (random() % 2 ? p.PointCount : p.LoadCount) = pick(counts);
      } else if (kind == 4) {
        table.SetRowCount(1 + static_cast<int>(random() % 4));
        what += " " + table.Caption() + " rows";
      } else if (kind == 5 || kind == 6) {
        const int column = static_cast<int>(random() % static_cast<unsigned>(table.ColumnCount()));
        const int row = static_cast<int>(random() % static_cast<unsigned>(table.RowCount()));
        what += " " + table.Caption() + " [" + std::to_string(column) + "," + std::to_string(row) + "]";
        if (dynamic_cast<const components::TTableColumn*>(&table.Column(column))) {
          components::TGridTable* sub = table.Cell(column, row).GetTable();
          sub->SetRowCount(1 + static_cast<int>(random() % 4));
          sub->Cell(0, static_cast<int>(random() % static_cast<unsigned>(sub->RowCount()))).SetFloat(pick(values));
        } else if (const auto* choice = dynamic_cast<const components::TEnumColumn*>(&table.Column(column))) {
          table.Cell(column, row).SetInt(1 + static_cast<int>(random() % choice->Items().size()));
        } else {
          table.Cell(column, row).SetFloat(pick(values));
        }
      } else {
        p.SetUnits(3 - p.Units);
      }
    }
    SCOPED_TRACE(what);
    const std::string saved = Save(p, "saved.kvd");
    TProjectRead read = TProgramData::CreateFromFile(tables, Path("saved.kvd").string());
    if (read.message != "") {
      ADD_FAILURE() << "the saved file does not open: " << read.message;
      continue;
    }
    EXPECT_EQ(saved, Save(*read.project, "resaved.kvd"));
  }
}

}  // namespace
}  // namespace korval::app::testing
