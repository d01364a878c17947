// The engineers' guide to the project-file language runs as written: every complete project in
// it is analysed, and its parametric-study form with GNU parallel works on this machine.
#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runner.hpp"

namespace korval::cli::testing {
namespace {

const fs::path kGuide = fs::path(KORVAL_SOURCE_DIR) / "docs/input-language.md";

// The complete projects of the guide: its fenced blocks marked "kvd".
std::vector<std::string> guide_projects() {
  std::istringstream in(slurp(kGuide));
  std::vector<std::string> projects;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!inside && line == "```kvd") {
      inside = true;
      projects.emplace_back();
    } else if (inside && line == "```") {
      inside = false;
    } else if (inside) {
      projects.back() += line + "\n";
    }
  }
  return projects;
}

std::string first_match(const std::string& text, const char* pattern) {
  std::smatch m;
  return std::regex_search(text, m, std::regex(pattern, std::regex::multiline)) ? m[1].str() : "";
}

// Every project computes with status 0 and no message at all, except an embedded pile cap, whose
// side layers are not yet included: the engine says so, and nothing else.
TEST_F(Korv3, GuideProjectsRun) {
  const std::vector<std::string> projects = guide_projects();
  std::set<std::string> kinds, loads;
  const std::string side_layers_left_out =
      "  THE SIDE LAYERS OF THE EMBEDDED CAP ARE NOT YET INCLUDED IN THE ANALYSIS:\n"
      "  THE CAP IS ANALYSED ON ITS PILES ALONE\n";
  for (std::size_t k = 0; k < projects.size(); ++k) {
    const std::string& text = projects[k];
    const std::string name = "guide-" + std::to_string(k + 1) + ".kvd";
    const std::string kind = first_match(text, "^FOUNDATION=([A-Z-]+)");
    const std::string load = first_match(text, "^(NONQUADRATIC|QUADRATIC|TRANSIENT|RANDOM)\\b");
    kinds.insert(kind);
    loads.insert(load);
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) EXPECT_LE(l.size(), 80u) << name << " reads 80 columns only: " << l;

    write(name, text);
    const Outcome o = shell(kRunner + " " + at(name) + " 2>" + at(name + ".err"));
    const std::string messages = slurp(dir_ / (name + ".err"));
    const bool embedded_cap = kind == "PILE" && contains(text, "\nEMBEDDED");
    EXPECT_EQ(o.status, 0) << name << " " << kind << "\n" << o.output << messages;
    EXPECT_EQ(messages, embedded_cap ? side_layers_left_out : "") << name << " " << kind;
    EXPECT_TRUE(contains(o.output, "response at the centre of gravity")) << name << "\n" << o.output;
  }
  // One project for each foundation kind and each load type.
  EXPECT_EQ(kinds, (std::set<std::string>{"HALF-SPACE", "MULTILAYER", "PILE", "STRATUM"}));
  EXPECT_EQ(loads, (std::set<std::string>{"NONQUADRATIC", "QUADRATIC", "RANDOM", "TRANSIENT"}));
}

std::vector<std::string> csv_cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string c; std::getline(in, c, ',');) cells.push_back(c);
  return cells;
}

// The guide's first project against the rigid disc on an elastic half-space, through the CSV
// table: at the lowest frequency the stiffnesses approach the static ones, 8GR/(2 - nu)
// horizontally and 4GR/(1 - nu) vertically; and the vertical motion, uncoupled with the centre of
// gravity over the footing's centre, is that of one mass on the printed spring and dashpot at every
// frequency, Fz/|KWW - w^2 M + i w CWW|. This also shows that the table's columns and rows line up.
TEST_F(Korv3, GuideFootingAgainstTheRigidDisc) {
  const std::string project = guide_projects().front();
  ASSERT_TRUE(contains(project, "CIRCULAR=2.5") && contains(project, "BELOW=200,18,0.33,0.05") &&
              contains(project, "90 157 157 281 0 0 0") && contains(project, "5 0 10 "))
      << project;
  write("disc.kvd", project);
  const Outcome o = shell(kRunner + " --table - " + at("disc.kvd") + " 2>/dev/null");
  ASSERT_EQ(o.status, 0);
  std::istringstream rows(o.output);
  std::string line;
  std::getline(rows, line);
  const std::vector<std::string> head = csv_cells(line);
  auto column = [&](const std::string& name) {
    return static_cast<std::size_t>(std::find(head.begin(), head.end(), name) - head.begin());
  };
  const std::size_t rad = column("frequency (rad/s)"), kxx = column("KXX (kN/m)"), kww = column("KWW (kN/m)"),
                    cww = column("CWW (kN/m/sec)"), uoz = column("UOZ (m)");
  ASSERT_LT(uoz, head.size()) << line;

  const double g = 9.81, shear = 18 * 200.0 * 200.0 / g, radius = 2.5, nu = 0.33, mass = 90, fz = 10;
  int n = 0;
  while (std::getline(rows, line)) {
    const auto c = csv_cells(line);
    const double w = std::stod(c[rad]), k = std::stod(c[kww]), damping = std::stod(c[cww]);
    if (n++ == 0) {
      EXPECT_NEAR(std::stod(c[kxx]) / (8 * shear * radius / (2 - nu)), 1, 0.01) << line;
      EXPECT_NEAR(k / (4 * shear * radius / (1 - nu)), 1, 0.01) << line;
    }
    const double expected = fz / std::hypot(k - w * w * mass, w * damping);
    EXPECT_NEAR(std::stod(c[uoz]) / expected, 1, 5e-4) << line;
  }
  EXPECT_EQ(n, 99);
}

// The single-machine form of the guide's study with GNU parallel: each project analysed, its
// table written beside it, and every job's exit status in the job log.
TEST_F(Korv3, StudyWithGnuParallel) {
  fs::create_directory(dir_ / "study");
  copy_fixture("halfspace-two-frequencies.kvd");
  copy_fixture("transient-nine-samples.kvd");
  fs::rename(dir_ / "halfspace-two-frequencies.kvd", dir_ / "study/v1.kvd");
  fs::rename(dir_ / "transient-nine-samples.kvd", dir_ / "study/v2.kvd");
  const std::string bin = fs::path(kRunner).parent_path().string();
  const Outcome o = shell("cd " + at("") + " && PATH='" + bin + "':\"$PATH\" " +
                          "parallel --will-cite --joblog study/jobs.log korv3 --table {.}.csv {} ::: study/*.kvd 2>&1");
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_TRUE(contains(o.output, "study/v1.kvd: computed (status 0)")) << o.output;
  EXPECT_TRUE(contains(o.output, "study/v2.kvd: computed (status 0)")) << o.output;
  EXPECT_TRUE(contains(slurp(dir_ / "study/v1.csv"), "UOX (m)"));
  EXPECT_TRUE(contains(slurp(dir_ / "study/v2.csv"), "time (s),UOX (m)"));
  EXPECT_TRUE(contains(slurp(dir_ / "study/v2.kvo"), "FOOTING RESPONSE AMPLITUDES"));
  // The job log: a header and one line per project, exit value (seventh column) 0.
  std::istringstream log(slurp(dir_ / "study/jobs.log"));
  std::string line;
  std::getline(log, line);
  int jobs = 0;
  while (std::getline(log, line)) {
    std::istringstream fields(line);
    std::string f;
    for (int c = 0; c < 7; ++c) fields >> f;
    EXPECT_EQ(f, "0") << line;
    ++jobs;
  }
  EXPECT_EQ(jobs, 2);
}

}  // namespace
}  // namespace korval::cli::testing
