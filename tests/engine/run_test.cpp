// Whole runs: status codes, the names file, repeatability, and robustness against bad input.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/normaliser.hpp"
#include "input_harness.hpp"
#include "run_harness.hpp"

namespace korval::engine {
namespace {

using testing::contains;
using testing::example;
using testing::RunFolder;

const char* kAllExamples[] = {"circular-halfspace.kvd", "rectangular-stratum.kvd", "startup-transient.kvd",
                              "random-halfspace.kvd",   "embedded-footing.kvd",    "pile-group.kvd",
                              "multilayer.kvd",         "single-pile.kvd",         "pile-group-battered.kvd",
                              "command-line/parabolic-pile.kvd"};

TEST(Run, StatusCodes) {
  const std::string complete = example("circular-halfspace.kvd");
  const std::string without_load = complete.substr(0, complete.find("LOAD ")) + "RUN \r\n";
  const std::string without_gravity = complete.substr(0, complete.find("GRAVITY")) +
                                      complete.substr(complete.find("FOUNDATION"));
  const std::string fatal_then_stop = "FOUNDATION=SILO\r\nSTOP\r\n";
  const std::string stratum = example("rectangular-stratum.kvd");
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string p = complete;
    p.replace(p.find(from), from.size(), to);
    return p;
  };
  const std::string single_pile = example("single-pile.kvd");
  const std::string group = example("pile-group.kvd");
  std::string independent_group = group;
  independent_group.erase(independent_group.find("INTERACTION \r\n"), 13);
  std::string piles_at_one_place = group;
  piles_at_one_place.replace(piles_at_one_place.find("2 1.5 -1.5"), 10, "2 -1.5 -1.5");
  piles_at_one_place.replace(piles_at_one_place.find("628 31.4 6.28"), 13, "628 6.28 6.28");
  std::string group_on_soft_tips = group;
  group_on_soft_tips.replace(group_on_soft_tips.find("3 250 19"), 8, "3 0 19");
  std::string pile_of_huge_mass = single_pile;
  pile_of_huge_mass.replace(pile_of_huge_mass.find("20 12 12 10"), 2, "1E30");
  std::string pile_far_away = single_pile;
  pile_far_away.replace(pile_far_away.find("1 0 0 "), 6, "1 0 1E30 ");
  struct Case {
    const char* name;
    std::string project;
    int status;
    const char* line;
  } cases[] = {
      {"complete footing", complete, RunCompleted, "FOOTING RESPONSE AMPLITUDES"},
      {"title and stop", "TITLE=Nothing yet\r\nSTOP\r\n", RunStopped, " *** RUN TERMINATED BY 'STOP' KEYWORD ***"},
      {"no run", "TITLE=Nothing yet\r\n", RunStopped, " END OF FILE ENCOUNTERED - PROGRAM STOP EXECUTED"},
      {"cut inside the mass data", complete.substr(0, complete.find("MASS") + 12), RunStopped,
       " *** RUN TERMINATED BY 'STOP' KEYWORD ***"},
      {"fatal error then stop", fatal_then_stop, InputFatal, " *** FATAL ERROR IN INPUT DATA ***"},
      {"stratum cut before its depth", stratum.substr(0, stratum.find("0 0 3 3") + 7), InputFatal,
       "\n\n THE STRATUM OPTION IS NOT GOOD FOR THIS CASE\n CHECK YOUR E/R,E/H,R/H VALUES\n"},
      {"no load", without_load, InputFatal, " INSUFFICIENT INPUT DATA TO COMPLETE RUN"},
      {"no gravity", without_gravity, InputFatal, " GRAVITATIONAL CONSTANT NOT SET"},
      // Inadmissible values refuse the computation: nothing is computed, so the run is not
      // reported as completed.
      {"zero gravity", replaced("GRAVITY=9.8", "GRAVITY=0"), InputFatal,
       " *** INADMISSABLE VALUE FOR GRAVITATIONAL CONSTANT ( 0.000E+00) ***\n\n\n ***PROGRAM WILL NOT EXECUTE***\n"},
      {"zero velocity below", replaced("BELOW=200", "BELOW=0"), InputFatal,
       " ***INADMISSABLE VALUE FOR SHEAR WAVE VELOCITY OF HALF-SPACE ( 0.000E+00) ***"},
      {"interacting pile group", example("pile-group.kvd"), RunCompleted, "FOOTING RESPONSE AMPLITUDES"},
      // Below 10 rad/s every factor of a pair at one place is 1: the group flexibility is singular.
      {"interacting piles at one place", piles_at_one_place, InputFatal,
       "\n\n\n *** THE PILE IMPEDANCE COULD NOT BE COMPUTED ***\n FREQUENCY  -      1.0000 Hz (    6.2800 rad./sec.)\n"
       " THE VERTICAL GROUP FLEXIBILITY MATRIX IS SINGULAR OR NOT FINITE\n *** THE ANALYSIS ENDS AT THIS FREQUENCY ***\n"},
      {"single pile", single_pile, RunCompleted, "FOOTING RESPONSE AMPLITUDES"},
      {"embedded cap on independent piles", independent_group, RunCompleted, "FOOTING RESPONSE AMPLITUDES"},
      {"interaction without a tip velocity: the piles are summed", group_on_soft_tips, RunCompleted,
       "FOOTING RESPONSE AMPLITUDES"},
      {"multilayer body", example("multilayer.kvd"), RunCompleted, "FOOTING RESPONSE AMPLITUDES"},
      {"a mass beyond single precision", pile_of_huge_mass, InputFatal,
       "\n\n\n *** THE RESPONSE COULD NOT BE COMPUTED ***\n FREQUENCY  -      2.0000 Hz (   12.5600 rad./sec.)\n"
       " THE DYNAMIC STIFFNESS MATRIX IS SINGULAR OR BEYOND SINGLE PRECISION\n *** THE ANALYSIS ENDS AT THIS FREQUENCY ***\n"},
      {"pile far beyond single precision", pile_far_away, InputFatal,
       "\n\n\n *** THE PILE IMPEDANCE COULD NOT BE COMPUTED ***\n FREQUENCY  -      2.0000 Hz (   12.5600 rad./sec.)\n"
       " THE IMPEDANCE MATRIX AT THE CENTRE OF GRAVITY IS NOT FINITE\n *** THE ANALYSIS ENDS AT THIS FREQUENCY ***\n"},
  };
  RunFolder folder;
  for (const Case& c : cases) {
    const auto out = folder.run(c.project);
    EXPECT_EQ(out.status, c.status) << c.name << "\n" << out.report;
    EXPECT_TRUE(contains(out.report, c.line)) << c.name << "\n" << out.report;
  }
}

TEST(Run, StopBlockAndEmptyPlotData) {
  RunFolder folder;
  const auto out = folder.run("TITLE=Nothing yet\nSTOP\n");
  const std::string tail = "1\n\n\n\n *** RUN TERMINATED BY 'STOP' KEYWORD ***\n";
  ASSERT_GE(out.report.size(), tail.size());
  EXPECT_EQ(out.report.substr(out.report.size() - tail.size()), tail);
  EXPECT_TRUE(contains(out.report, "DATA ECHO"));
  EXPECT_EQ(out.plot, "");
}

// The data-echo page: banner box, the title in its 80 columns, the heading. The given title and
// the default one are both blank-filled to 80 characters.
TEST(Run, DataEchoPageHeader) {
  RunFolder folder;
  const auto out = folder.run("TITLE=Pump base\nSTOP\n");
  std::vector<std::string> lines;
  std::istringstream in(out.report);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_GE(lines.size(), 20u);
  const std::vector<std::string> expected = {
      "",
      "",
      "",
      " *************************************************",
      " *                                               *",
      " *        S O I L - F O U N D A T I O N          *",
      " *                                               *",
      " *     D Y N A M I C   S I M U L A T I O N       *",
      " *              KORVAL 3.0.8                      *",
      " *                                               *",
      "",  // run date
      "",  // time
      " *   MACHINE FOUNDATION IMPEDANCE AND RESPONSE   *",
      " *                                               *",
      " *************************************************",
      "",
      " Pump base" + std::string(80 - 9, ' '),
      "",
      "                      DATA ECHO",
      "                      *********",
  };
  for (std::size_t k = 0; k < expected.size(); ++k) {
    if (k == 10 || k == 11) continue;
    EXPECT_EQ(lines[k], expected[k]) << "line " << k + 1;
  }
  EXPECT_EQ(lines[10].substr(0, 27), " *             RUN DATE -  ");
  EXPECT_EQ(lines[10].size(), 50u);
  EXPECT_EQ(lines[11].substr(0, 27), " *             TIME     -  ");
  EXPECT_EQ(lines[11].size(), 50u);

  const auto untitled = folder.run("ECHO\nGRAVITY=9.8\nSTOP\n");
  EXPECT_FALSE(contains(untitled.report, "DATA ECHO"));
  const auto late = folder.run("GRAVITY=9.8\nTITLE=Late\nSTOP\n");
  const std::size_t gravity = late.report.find("GRAVITATIONAL CONSTANT SET TO"), echo = late.report.find("DATA ECHO");
  ASSERT_NE(echo, std::string::npos);
  EXPECT_LT(gravity, echo);
  EXPECT_TRUE(contains(late.report, "\n Late" + std::string(76, ' ') + "\n"));

  std::string project = example("circular-halfspace.kvd");
  project.erase(0, project.find('\n') + 1);  // without its TITLE line
  const auto results = folder.run(project);
  const std::size_t heading = results.report.find("\n\n                                 RESULTS\n");
  ASSERT_NE(heading, std::string::npos);
  const std::size_t title = results.report.rfind('\n', heading - 1) + 1;
  EXPECT_EQ(heading - title, 81u) << results.report.substr(title, heading - title);
}

TEST(Run, FatalBlockEndsTheReport) {
  RunFolder folder;
  const auto out = folder.run("GRAVITY=X\nRUN\n");
  const std::string tail = "1\n\n\n\n *** FATAL ERROR IN INPUT DATA ***\n *** EXEC   UTION TERMINATED ***\n";
  EXPECT_EQ(out.status, InputFatal);
  EXPECT_EQ(out.report.substr(out.report.size() - tail.size()), tail);
}

TEST(Run, NamesFallBackToStandardInput) {
  RunFolder folder;
  testing::write_file(folder.dir() / "project.kvd", "TITLE=Asked for\nSTOP\n");
  const auto out = folder.run_with_names("3.0.8\n", "project.kvd\nproject.kvo\nproject.kvp\n");
  EXPECT_EQ(out.status, RunStopped);
  EXPECT_EQ(out.prompts,
            "\n\n       ENTER A FILE NAME FOR YOUR INPUT FILE.\n ENTER >\n"
            "\n\n       ENTER A FILE NAME FOR YOUR OUTPUT FILE.\n ENTER >\n"
            "\n\n       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n ENTER >\n");
  EXPECT_TRUE(contains(out.report, "KORVAL 3.0.8"));
}

TEST(Run, FilesThatCannotBeOpened) {
  RunFolder folder;
  // No project file: the message is in the report, and the curves of an earlier run are gone.
  testing::write_file(folder.dir() / "project.kvp", "     1\n stale curves\n");
  const auto missing = folder.run_with_names("3.0.8\nmissing.kvd\nproject.kvo\nproject.kvp\n");
  EXPECT_EQ(missing.status, RunFileError);
  EXPECT_TRUE(contains(missing.report, "cannot open the input file 'missing.kvd'")) << missing.report;
  EXPECT_EQ(missing.plot, "");
  testing::write_file(folder.dir() / "project.kvd", "STOP\n");
  EXPECT_EQ(folder.run_with_names("3.0.8\nproject.kvd\nno/such/folder/r.kvo\nproject.kvp\n").status, RunFileError);
  // A plot-data file that cannot be created is reported in the report.
  const auto out = folder.run_with_names("3.0.8\nproject.kvd\nproject.kvo\nno/such/folder/p.kvp\n");
  EXPECT_EQ(out.status, RunFileError);
  EXPECT_TRUE(contains(out.report, "cannot open the plot-data file 'no/such/folder/p.kvp'"));
}

// A report or plot-data file cut short by a full disk is a file error, whatever the input gave:
// the caller would otherwise take it for complete. The other file is still written in full.
TEST(Run, FilesThatCannotBeWrittenCompletely) {
  RunFolder folder;
  struct Case {
    const char* name;
    std::string project, report, plot;
  } cases[] = {
      {"report on a full disk", example("circular-halfspace.kvd"), "/dev/full", "project.kvp"},
      {"plot data on a full disk", example("circular-halfspace.kvd"), "project.kvo", "/dev/full"},
      {"stopped run, report on a full disk", "TITLE=Nothing yet\nSTOP\n", "/dev/full", "project.kvp"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(folder.dir() / "project.kvo");
    std::filesystem::remove(folder.dir() / "project.kvp");
    testing::write_file(folder.dir() / "project.kvd", c.project);
    const auto out = folder.run_with_names("3.0.8\nproject.kvd\n" + c.report + "\n" + c.plot + "\n");
    EXPECT_EQ(out.status, RunFileError) << c.name;
    if (c.plot == "/dev/full") {
      EXPECT_TRUE(contains(out.report, "FOOTING RESPONSE AMPLITUDES")) << c.name;
    }
    if (c.report == "/dev/full" && c.project.find("RUN") != std::string::npos) {
      EXPECT_EQ(out.plot.substr(0, 6), "    99") << c.name;
    }
  }
}

TEST(Run, ConsecutiveRunsAreIndependent) {
  RunFolder folder;
  const auto first = folder.run(example("circular-halfspace.kvd"));
  folder.run(example("rectangular-stratum.kvd"));
  folder.run("FOUNDATION=SILO\nRUN\n");
  const auto again = folder.run(example("circular-halfspace.kvd"));
  EXPECT_EQ(testing::without_stamp(first.report), testing::without_stamp(again.report));
  EXPECT_EQ(first.plot, again.plot);
}

TEST(Run, CrLfAndLfReadAlike) {
  RunFolder folder;
  std::string lf = example("rectangular-stratum.kvd");
  for (std::size_t p; (p = lf.find('\r')) != std::string::npos;) lf.erase(p, 1);
  const auto a = folder.run(example("rectangular-stratum.kvd"));
  const auto b = folder.run(lf);
  EXPECT_EQ(testing::without_stamp(a.report), testing::without_stamp(b.report));
}

TEST(Run, EveryExampleReadsWithoutInputErrors) {
  RunFolder folder;
  for (const char* name : kAllExamples) {
    const auto out = folder.run(example(name));
    EXPECT_FALSE(contains(out.report, "ERROR")) << name << "\n" << out.report;
    EXPECT_FALSE(contains(out.report, "UNRECOGNIZED")) << name;
    EXPECT_FALSE(contains(out.report, "SUBKEYWORD")) << name;
  }
  for (const char* name : kAllExamples) EXPECT_EQ(folder.run(example(name)).status, RunCompleted) << name;
}

// A sound end of a run: computed with finite numbers, or stopped or refused with its reason.
// The echo may show an input value beyond single precision as it was read; results may not.
::testing::AssertionResult sound(const testing::RunOutput& out) {
  if (out.status != RunStopped && out.status != InputFatal && out.status != RunCompleted)
    return ::testing::AssertionFailure() << "status " << out.status;
  const std::size_t results = out.report.find("RESULTS\n");
  for (const char* bad : {"NaN", "Inf"}) {
    if (contains(out.plot, bad)) return ::testing::AssertionFailure() << bad << " in the plot data\n" << out.plot;
    if (results != std::string::npos && out.report.find(bad, results) != std::string::npos)
      return ::testing::AssertionFailure() << bad << " in the results\n" << out.report.substr(results);
  }
  return ::testing::AssertionSuccess();
}

// Every example cut after each of its items, and with garbage in its lines, must end with a
// sound status and a report: never a crash, a hang or an out-of-bounds access (the sanitizer
// build checks the last).
TEST(Robustness, TruncatedAndGarbledExamples) {
  RunFolder folder;
  for (const char* name : kAllExamples) {
    const std::string text = example(name);
    // Cut points: the end of every item, found as the end of every run of non-separators.
    std::vector<std::size_t> cuts;
    for (std::size_t p = 1; p < text.size(); ++p) {
      const bool sep = std::string(" ,=*\r\n").find(text[p]) != std::string::npos;
      const bool prev_sep = std::string(" ,=*\r\n").find(text[p - 1]) != std::string::npos;
      if (sep && !prev_sep) cuts.push_back(p);
    }
    // Long histories: every item near the start and the end, a sample in between.
    std::vector<std::size_t> chosen;
    for (std::size_t k = 0; k < cuts.size(); ++k)
      if (k < 150 || k + 40 > cuts.size() || k % 17 == 0) chosen.push_back(cuts[k]);
    for (std::size_t cut : chosen) {
      const auto out = folder.run(text.substr(0, cut));
      EXPECT_TRUE(sound(out)) << name << " cut at " << cut;
      EXPECT_FALSE(out.report.empty()) << name << " cut at " << cut;
    }
    // Garbage: each line in turn replaced by letters, digits and signs that make no sense.
    std::size_t start = 0;
    int line = 0;
    while (start < text.size() && line < 120) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const char* junk[] = {"1E99 -.E+ 9(9(((", "$", "LOAD=RANDOM=CONSTANTS=-5 -5", "*** ,,, ===", "9(ABCDEFGH)"};
      const std::string garbled = text.substr(0, start) + junk[line % 5] + text.substr(end);
      EXPECT_TRUE(sound(folder.run(garbled))) << name << " line " << line;
      start = end + 1;
      ++line;
    }
  }
}

TEST(Robustness, RandomMutations) {
  const std::string alphabet = "0123456789.+-E,=*$( )\n\tTHFQPSVXYZ";
  std::uint32_t state = 2026;
  auto next = [&] { return state = state * 1103515245u + 12345u; };
  RunFolder folder;
  for (const char* name : kAllExamples) {
    const std::string text = example(name);
    for (int variant = 0; variant < 60; ++variant) {
      std::string mutated = text;
      const int changes = 1 + static_cast<int>(next() % 8);
      for (int c = 0; c < changes; ++c) mutated[next() % mutated.size()] = alphabet[next() % alphabet.size()];
      EXPECT_TRUE(sound(folder.run(mutated))) << name << " variant " << variant;
    }
  }
}

// Every number of a project replaced in turn by a value at or beyond the edge of what it may be:
// the run computes finite numbers or says why it does not.
void expect_sound_with_extreme_numbers(const std::string& name, const std::string& text) {
  const std::regex number(R"((^|[ ,=\n])(-?[0-9][0-9.E+-]*)(?=[ ,\r\n]))");
  RunFolder folder;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
    const std::size_t at = static_cast<std::size_t>(it->position(2)), length = static_cast<std::size_t>(it->length(2));
    for (const char* value : {"0", "-1", "1E30", "1E-30"}) {
      const std::string changed = text.substr(0, at) + value + text.substr(at + length);
      EXPECT_TRUE(sound(folder.run(changed))) << name << ": " << text.substr(at, length) << " at " << at << " -> " << value;
    }
  }
}

TEST(Robustness, ExtremeNumbersInPileInput) {
  for (const char* name : {"single-pile.kvd", "pile-group-battered.kvd", "command-line/parabolic-pile.kvd", "multilayer.kvd"})
    expect_sound_with_extreme_numbers(name, example(name));
}

// An end-bearing pile under a cap embedded in two side layers with weakened zones, on three
// frequencies below and between the cut-off frequencies of its deposit.
TEST(Robustness, ExtremeNumbersInAnEmbeddedCap) {
  std::string text = example("single-pile.kvd");
  text.replace(text.find("FLOATING"), 8, "END-BEARING");
  text.replace(text.find("251.2 12.56 12.56"), 17, "31.4 6.28 12.56");
  const std::string below = "BELOW=350 19.5 0.3 0.03\r\n";
  text.insert(text.find(below) + below.size(),
              "SIDE-CAP\r\nEMBEDDED=2\r\n1 0.6 100 17 0.4 0.05 0.5 0.4 0.1 0.3\r\n"
              "2 0.4 140 17.5 0.35 0.05 0.7 0.35 0.08 0.2\r\n");
  expect_sound_with_extreme_numbers("single-pile.kvd under an embedded cap", text);
}

// A footing embedded in two side layers with weakened zones, on three frequencies: every value
// of a side layer, weak zone included, at or beyond the edge of its range.
TEST(Robustness, ExtremeNumbersInAnEmbeddedFooting) {
  std::string text = example("embedded-footing.kvd");
  const auto replace = [&text](const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
  };
  replace("314 6.28 3.14", "31.4 6.28 12.56");
  replace("CONSTANTS=2\r\n1 1 180 18 0.33 0.05\r\n2 0.5 150 17 0.35 0.05\r\n",
          "WEAK\r\nCONSTANTS=2\r\n1 1 180 18 0.33 0.05 0.5 0.3 0.1 0.3\r\n2 0.5 150 17 0.35 0.05 0.7 0.35 0.08 0.2\r\n");
  expect_sound_with_extreme_numbers("embedded-footing.kvd with weakened zones", text);
}

// The interacting examples on three frequencies that cross 10 rad/s (static and dynamic factors),
// the interacting group battered and pinned too: battered piles shift their interaction
// positions, and pinned heads take the fixed-head flexibilities.
TEST(Robustness, ExtremeNumbersInInteractingGroups) {
  auto few_frequencies = [](std::string text, const std::string& grid) {
    return text.replace(text.find(grid), grid.size(), "31.4 6.28 12.56");
  };
  std::string battered = few_frequencies(example("pile-group-battered.kvd"), "251.2 12.56 12.56");
  battered.replace(battered.find("FIXED=6"), 7, "PINNED=6");
  battered.insert(battered.find("SOIL"), "INTERACTION \r\n");
  expect_sound_with_extreme_numbers("pile-group.kvd", few_frequencies(example("pile-group.kvd"), "628 31.4 6.28"));
  expect_sound_with_extreme_numbers("pile-group-battered.kvd, pinned and interacting", battered);
}

TEST(Robustness, HostileCountsAndValues) {
  const std::string head = "GRAVITY=9.8\nFOUNDATION=HALF-SPACE\nCIRCULAR=2\nMASS\n1 1 1 1 0 0 0\nCONSTANTS\n0 0 0\n";
  const char* bodies[] = {
      "SOIL\nCONSTANTS=-3\n",
      "SOIL\nCONSTANTS=1E30\n",
      "SOIL\nCONSTANTS=0\nBELOW=0 0 0 0\nLOAD\nHARMONIC\nCONSTANTS\nQUADRATIC\n10 1 1\n1 1 1\n1 1 1\n0 0 0\nRUN\n",
      "SOIL\nCONSTANTS=0\nBELOW=100 18 0.7 -1\nLOAD\nHARMONIC\nCONSTANTS\nX\n10 1 1\n1 1 1\n1 1 1\n0 0 0\nRUN\n",
      "SOIL\nCONSTANTS=0\nBELOW=100 18 0.3 0\nLOAD\nTRANSIENT\nCONSTANTS\n1E9 0.01 1E9\n",
      "SOIL\nCONSTANTS=0\nBELOW=100 18 0.3 0\nLOAD\nTRANSIENT\nCONSTANTS\n1 -1 1\n3 1\nRUN\n",
      "SOIL\nCONSTANTS=0\nBELOW=100 18 0.3 0\nLOAD\nRANDOM\nCONSTANTS\n10 10 5 60 1\n1 1 1 1 1 1 1\nRUN\n",
      "SOIL\nCONSTANTS=0\nBELOW=100 18 0.3 0\nLOAD\nRANDOM\nCONSTANTS\n10 1 1 0.001 1\n3 3 1\nRUN\n",
      "SOIL\nCONSTANTS=0\nBELOW=100 18 0.3 0\nLOAD\nHARMONIC\nCONSTANTS\nNONQ\n1E38 -1E38 1E30\n1 1 1\n1 1 1\n0 0 0\nRUN\n",
  };
  RunFolder folder;
  for (const char* body : bodies) {
    const auto out = folder.run(head + body);
    EXPECT_TRUE(out.status == RunStopped || out.status == InputFatal || out.status == RunCompleted) << body;
    EXPECT_FALSE(contains(out.report, "NaN")) << body << "\n" << out.report;
  }
}

}  // namespace
}  // namespace korval::engine
