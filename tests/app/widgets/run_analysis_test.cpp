// Running an analysis from the program with the real engine library, and the ways a run ends
// without results.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProgressBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/widgets/RunAnalysis.hpp"
#include "graphics/ResultPlots.hpp"
#include "tests/components/widgets/widget_test_support.hpp"
#include "tests/support/temp_folder.hpp"

namespace korval::app {
namespace {

namespace fs = std::filesystem;
using widgets::testing::RecordingDialogs;

const QString kCompleted = "Computations are completed. Please, check output file for results or error messages.";

class RunAnalysis : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = korval::testing::NewTempFolder("korval-run");
    project_ = dir_ / "compressor.kvd";
    fs::copy_file(fs::path(KORVAL_SOURCE_DIR) / "examples" / "circular-halfspace.kvd", project_);
    hooks_.SaveProject = [this] { return save_answer_; };
    hooks_.ProjectFile = [this] { return project_.string(); };
    hooks_.ClearResults = [this] {
      ++cleared_;
      plots_.Clear();
      loaded_ = false;
    };
    hooks_.LoadPlotData = [this](const std::string& file) { loaded_ = plots_.LoadPlotData(file, 2, true, true); };
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }

  fs::path dir_, project_;
  TRunHooks hooks_;
  bool save_answer_ = true;
  int cleared_ = 0;
  bool loaded_ = false;
  graphics::TResultPlots plots_;
  RecordingDialogs dialogs_;
};

const QString kEngineFolder = KORVAL_BINARY_DIR "/bin";

TEST_F(RunAnalysis, ExampleRunsWithTheEngineLibraryAndLoadsItsCurves) {
  EXPECT_EQ(CompRunClick(nullptr, hooks_, kEngineFolder), 0);
  EXPECT_EQ(dialogs_.Take(), QStringList{kCompleted});
  EXPECT_TRUE(fs::exists(dir_ / "compressor.kvo"));
  EXPECT_EQ(cleared_, 1);
  ASSERT_TRUE(loaded_);
  EXPECT_GT(plots_[graphics::TResultPlot::pltDxyzR].PointCount(), 1);
  // The library is released after the run: a second run is possible.
  EXPECT_EQ(CompRunClick(nullptr, hooks_, kEngineFolder), 0);
  EXPECT_EQ(dialogs_.Take(), QStringList{kCompleted});
}

TEST_F(RunAnalysis, CancelledSaveRunsNothing) {
  save_answer_ = false;
  EXPECT_EQ(CompRunClick(nullptr, hooks_, kEngineFolder), -1);
  EXPECT_TRUE(dialogs_.Take().isEmpty());
  EXPECT_FALSE(fs::exists(dir_ / "compressor.kvo"));
  EXPECT_EQ(cleared_, 0);
}

// A folder without the engine library, and a library without the entry point (any other
// shared library under the engine's name): nothing is called, and earlier results stay.
TEST_F(RunAnalysis, LibraryThatCannotBeUsedIsNeverCalled) {
  const fs::path other = dir_ / "other";
  fs::create_directory(other);
  const char* libm = "/lib/x86_64-linux-gnu/libm.so.6";
  ASSERT_TRUE(fs::exists(libm));
  fs::create_symlink(libm, other / kEngineLibrary);
  for (const fs::path& folder : {dir_ / "nowhere", other}) {
    EXPECT_EQ(CompRunClick(nullptr, hooks_, QString::fromStdString(folder.string())), -1) << folder;
    EXPECT_EQ(dialogs_.Take(), QStringList{"Attempt to initialize DLL failed"});
  }
  EXPECT_EQ(cleared_, 0);
  EXPECT_FALSE(fs::exists(dir_ / "compressor.kvo"));
}

// The report cannot be written beside the project (a folder holds its name): the run failed,
// says so and why, and no curves are loaded, not even those of the plot-data file it did write.
TEST_F(RunAnalysis, FailedRunSaysSoAndLoadsNothing) {
  fs::create_directory(dir_ / "compressor.kvo");
  loaded_ = true;
  EXPECT_EQ(CompRunClick(nullptr, hooks_, kEngineFolder), 1);
  const QStringList messages = dialogs_.Take();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("The analysis failed: cannot write the report")) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains("compressor.kvo"));
  EXPECT_FALSE(loaded_);
  EXPECT_EQ(plots_[graphics::TResultPlot::pltRealKXX].LineCount(), 0);
}

TEST_F(RunAnalysis, TextEditorAndViewerAreStartedOrSaySoWhenTheyCannotBe) {
  OpenInWordProcessor(nullptr, "/bin/true", QString::fromStdString(project_.string()));
  EXPECT_TRUE(dialogs_.Take().isEmpty());
  OpenInWordProcessor(nullptr, "/nonexistent/editor", QString::fromStdString(project_.string()));
  EXPECT_EQ(dialogs_.Take(), QStringList{"An error occurred in running the Word Processor"});

  // No viewer in the program's folder: the names file is written all the same.
  const QString folder = QString::fromStdString(dir_.string());
  N3DView1Click(nullptr, hooks_, folder);
  EXPECT_EQ(dialogs_.Take(), QStringList{"An error occurred in running the Graphics Processor"});
  std::ifstream names(dir_ / "names.dat", std::ios::binary);
  std::stringstream text;
  text << names.rdbuf();
  const std::string base = (dir_ / "compressor").string();
  EXPECT_EQ(text.str(), base + ".kvd\r\n" + base + ".kvo\r\n" + base + ".kvp\r\n" + base + ".kvr\r\n" + base + ".kvt\r\n" +
                            base + ".kvt\r\n");

  // A viewer that notes the folder it runs in.
  const fs::path viewer = dir_ / kViewerProgram;
  std::ofstream(viewer) << "#!/bin/sh\npwd > viewer-ran.txt\n";
  fs::permissions(viewer, fs::perms::owner_all);
  N3DView1Click(nullptr, hooks_, folder);
  EXPECT_TRUE(dialogs_.Take().isEmpty());
  QTRY_VERIFY(fs::exists(dir_ / "viewer-ran.txt"));

  save_answer_ = false;  // an unnamed project that stays unnamed starts nothing
  fs::remove(dir_ / "names.dat");
  N3DView1Click(nullptr, hooks_, folder);
  EXPECT_FALSE(fs::exists(dir_ / "names.dat"));
}

TEST(RunEndMessage, OnlyStatusesWhoseReportTellsTheOutcomeAreCompleted) {
  for (int status : {0, 2, 3}) EXPECT_EQ(RunEndMessage(status, ""), kCompleted) << status;
  EXPECT_EQ(RunEndMessage(1, ""),
            "The analysis failed: a file of the run could not be opened or written completely (see the report, if "
            "there is one).\nNo results were loaded.");
  EXPECT_EQ(RunEndMessage(4, ""), "The analysis failed: the engine ended with an internal failure.\nNo results were loaded.");
  EXPECT_EQ(RunEndMessage(-7, ""), "The analysis failed: the engine ended with status -7.\nNo results were loaded.");
}

TEST(DlgRunAnalysis, BarMovesByTenAndStartsOverAtTheEnd) {
  TDlgRunAnalysis dialog;
  EXPECT_EQ(dialog.windowTitle(), "Korval, Run Analysis");
  QProgressBar* bar = dialog.ProgressBarRun();
  EXPECT_EQ(bar->value(), 50);
  for (int expected : {60, 70, 80, 90, 100, 0, 10}) {
    dialog.TimerRunTimer();
    EXPECT_EQ(bar->value(), expected);
  }
  dialog.show();
  dialog.close();  // the user cannot close it
  EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace korval::app
