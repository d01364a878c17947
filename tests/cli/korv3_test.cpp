// The command-line runner as a user runs it: files beside the project, exit statuses, messages.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "korval/version.hpp"
#include "runner.hpp"

namespace korval::cli::testing {
namespace {

TEST(Engine, ExportsOnlyItsEntryPoint) {
  const std::string command = "nm -D --defined-only " + std::string(KORVAL_BINARY_DIR) + "/bin/libkorv3-comp.so";
  std::FILE* p = popen(command.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string symbols;
  char line[512];
  while (std::fgets(line, sizeof line, p)) {
    std::string name(line);
    name = name.substr(name.rfind(' ') + 1);
    name.pop_back();
    if (name != "_init" && name != "_fini") symbols += name + " ";
  }
  pclose(p);
  EXPECT_EQ(symbols, "IKORVAL _IKORVAL ");
}

// Options and their errors; a bad command line analyses nothing.
TEST_F(Korv3, CommandLine) {
  const std::string p = at("p.kvd");
  write("p.kvd", "TITLE=Not yet\nSTOP\n");
  struct Case {
    std::string args;
    int status;
    std::string says;
  } cases[] = {
      {"--version", 0, std::string("korv3 ") + KORVAL_VERSION + "\n"},
      {"--help", 0, "docs/input-language.md"},
      {"-h", 0, "usage: korv3 [--table FILE.csv] PROJECT.kvd"},
      {"", 1, "usage: korv3"},
      {"--frobnicate " + p, 1, "korv3: unknown option '--frobnicate' (korv3 --help lists the options)"},
      {"-x " + p, 1, "unknown option '-x'"},
      {"-j", 1, "-j needs a value"},
      {"-j 0 " + p + " " + p, 1, "at least 1, not '0'"},
      {"-jmany " + p + " " + p, 1, "not 'many'"},
      {"--table", 1, "--table needs a value"},
      {"--table= " + p, 1, "--table needs a file name"},
      {"--table t.csv " + p + " " + p, 1, "needs a file name with %"},
      {"--table - " + p + " " + p, 1, "needs a file name with %"},
  };
  for (const Case& c : cases) {
    const Outcome o = run(c.args);
    EXPECT_EQ(o.status, c.status) << c.args << "\n" << o.output;
    EXPECT_TRUE(contains(o.output, c.says)) << c.args << "\n" << o.output;
    if (c.status != 0) {
      EXPECT_FALSE(fs::exists(dir_ / "p.kvo")) << c.args;
    }
  }
  // A name after "--" is a project, even when it looks like an option.
  write("-odd.kvd", "STOP\n");
  EXPECT_EQ(run("-- " + at("-odd.kvd")).status, 2);
}

// Several projects: one line each in the order given whatever order they finish in, a missing
// one reported while the others are analysed, the exit status the worst of the runs.
TEST_F(Korv3, SeveralProjects) {
  copy_example("circular-halfspace.kvd", "a.kvd");
  write("b.kvd", "TITLE=Not yet\nSTOP\n");
  write("d.kvd", "FOUNDATION=SILO\nRUN\n");
  const std::vector<std::string> names = {"a.kvd", "b.kvd", "missing.kvd", "d.kvd"};
  for (const char* jobs : {"-j 1", "-j 3", ""}) {
    std::string args = jobs;
    for (const auto& n : names) args += " " + at(n);
    const Outcome o = run(args);
    EXPECT_EQ(o.status, 1) << o.output;  // a file failure is worse than input errors or a stop
    std::istringstream lines(o.output);
    std::vector<std::string> starts;
    for (std::string l; std::getline(lines, l);)
      if (l.rfind(dir_.string(), 0) == 0 || l.rfind("'" + dir_.string(), 0) == 0) starts.push_back(l);
    ASSERT_EQ(starts.size(), 4u) << o.output;
    EXPECT_TRUE(contains(starts[0], "a.kvd: computed (status 0); report ")) << starts[0];
    EXPECT_TRUE(contains(starts[1], "b.kvd: stopped before the computation (status 2)")) << starts[1];
    EXPECT_TRUE(contains(starts[2], "missing.kvd: failed (status 1)")) << starts[2];
    EXPECT_TRUE(contains(starts[3], "d.kvd: input errors, see the report (status 3)")) << starts[3];
    EXPECT_TRUE(contains(o.output, "korv3: cannot read the project file '" + (dir_ / "missing.kvd").string() +
                                       "': No such file or directory"))
        << o.output;
    EXPECT_FALSE(contains(o.output, "harmonic response at the centre of gravity")) << "several: status lines only";
    EXPECT_TRUE(contains(slurp(dir_ / "a.kvo"), "FOOTING RESPONSE AMPLITUDES")) << jobs;
    EXPECT_TRUE(contains(slurp(dir_ / "d.kvo"), "FATAL ERROR IN INPUT DATA")) << jobs;
    fs::remove(dir_ / "a.kvo");
    fs::remove(dir_ / "d.kvo");
  }
  std::string computed;
  for (int k = 0; k < 3; ++k) computed += " " + at("a.kvd");
  EXPECT_EQ(run(computed).status, 0);
  EXPECT_EQ(run(at("a.kvd") + " " + at("b.kvd")).status, 2);
}

// A table that cannot be written: a clear message and exit status 1; the report is there and the
// other projects still get their tables.
TEST_F(Korv3, UnwritableTable) {
  copy_example("circular-halfspace.kvd", "a.kvd");
  copy_example("rectangular-stratum.kvd", "blocked.kvd");
  const Outcome one = run("--table " + at("no/such/folder/t.csv") + " " + at("a.kvd"));
  EXPECT_EQ(one.status, 1);
  EXPECT_TRUE(contains(one.output, "korv3: cannot write the table '" + (dir_ / "no/such/folder/t.csv").string() +
                                       "': No such file or directory"))
      << one.output;
  EXPECT_TRUE(contains(slurp(dir_ / "a.kvo"), "FOOTING RESPONSE AMPLITUDES"));

  fs::create_directories(dir_ / "tables" / "blocked.csv");  // the table's name is taken by a folder
  const Outcome several = run("--table " + at("tables/%.csv") + " " + at("blocked.kvd") + " " + at("a.kvd"));
  EXPECT_EQ(several.status, 1) << several.output;
  EXPECT_TRUE(contains(several.output, "cannot write the table '" + (dir_ / "tables/blocked.csv").string()))
      << several.output;
  EXPECT_TRUE(contains(slurp(dir_ / "tables/a.csv"), "frequency (Hz),frequency (rad/s),KXX (kN/m)"));
  EXPECT_TRUE(contains(slurp(dir_ / "blocked.kvo"), "FOOTING RESPONSE AMPLITUDES"));
}

TEST_F(Korv3, WritesReportAndPlotDataBesideTheProject) {
  const fs::path project = copy_example("circular-halfspace.kvd", "pump base.kvd");
  const Outcome o = run("'" + project.string() + "'");
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_NE(o.output.find("computed (status 0)"), std::string::npos) << o.output;
  EXPECT_NE(slurp(dir_ / "pump base.kvo").find("FOOTING RESPONSE AMPLITUDES"), std::string::npos);
  EXPECT_EQ(slurp(dir_ / "pump base.kvp").substr(0, 6), "    99");
  // Nothing of the engine's own files lands beside the project.
  EXPECT_FALSE(fs::exists(dir_ / "names.dat"));
  EXPECT_FALSE(fs::exists(dir_ / "TAPE7"));
}

TEST_F(Korv3, ExitStatusIsTheEngineStatus) {
  std::ofstream(dir_ / "bad.kvd") << "FOUNDATION=SILO\nRUN\n";
  std::ofstream(dir_ / "stop.kvd") << "TITLE=Not yet\nSTOP\n";
  EXPECT_EQ(run((dir_ / "bad.kvd").string()).status, 3);
  EXPECT_EQ(run((dir_ / "stop.kvd").string()).status, 2);
  // A value that refuses the computation is an input error like any other.
  std::ofstream(dir_ / "soft.kvd") << "GRAVITY=9.8\nFOUNDATION=HALF-SPACE\nCIRCULAR=2\nMASS\n50 40 40 60 0 0 0\n"
                                      "CONSTANTS\n0 0 0\nSOIL\nCONSTANTS=0\nBELOW=0 19.6 0.25 0.05\nLOAD\nHARMONIC\n"
                                      "CONSTANTS\nNONQUADRATIC\n20 10 10\n10 0 0\n0 0 0\n0 0 0\nRUN\n";
  const Outcome soft = run((dir_ / "soft.kvd").string());
  EXPECT_EQ(soft.status, 3);
  EXPECT_NE(soft.output.find("input errors, see the report (status 3)"), std::string::npos) << soft.output;
  EXPECT_NE(slurp(dir_ / "bad.kvo").find("*** FATAL ERROR IN INPUT DATA ***"), std::string::npos);
}

TEST_F(Korv3, FilesThatCannotBeReadOrWritten) {
  const Outcome missing = run((dir_ / "absent.kvd").string());
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("cannot read the project file"), std::string::npos) << missing.output;
  EXPECT_NE(missing.output.find("absent.kvd"), std::string::npos);
  EXPECT_EQ(run(dir_.string()).status, 1);  // a folder is not a project

  const fs::path project = copy_example("rectangular-stratum.kvd", "blocked.kvd");
  fs::create_directory(dir_ / "blocked.kvo");  // the report's name is taken by a folder
  const Outcome blocked = run(project.string());
  EXPECT_EQ(blocked.status, 1);
  EXPECT_NE(blocked.output.find("cannot write the report"), std::string::npos) << blocked.output;

  // The disk fills up while the engine writes (a file-size limit of 4 KiB, the signal ignored so
  // that the write fails instead): the report is incomplete, and the runner says so.
  const fs::path full = copy_example("circular-halfspace.kvd", "full.kvd");
  const Outcome cut = shell("trap '' XFSZ; ulimit -f 8; " + kRunner + " " + full.string() + " 2>&1");
  EXPECT_EQ(cut.status, 1) << cut.output;
  EXPECT_NE(cut.output.find("could not be written completely"), std::string::npos) << cut.output;
  EXPECT_NE(cut.output.find("korv3: " + full.string() + ": file error (status 1)"), std::string::npos) << cut.output;
}

TEST_F(Korv3, SeveralRunsAtOnce) {
  const char* names[] = {"circular-halfspace.kvd", "rectangular-stratum.kvd", "startup-transient.kvd",
                         "random-halfspace.kvd"};
  std::string script;
  for (int k = 0; k < 4; ++k) {
    const fs::path p = copy_example(names[k], "p" + std::to_string(k) + ".kvd");
    script += kRunner + " " + p.string() + " > /dev/null & ";
  }
  script += "wait";
  ASSERT_EQ(std::system(script.c_str()), 0);
  for (int k = 0; k < 4; ++k) {
    const std::string report = slurp(dir_ / ("p" + std::to_string(k) + ".kvo"));
    EXPECT_NE(report.find("RESULTS"), std::string::npos) << names[k];
    EXPECT_EQ(report.find("ERROR"), std::string::npos) << names[k];
  }
}

}  // namespace
}  // namespace korval::cli::testing
