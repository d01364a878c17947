// Analyses a bundled example with the engine library the program loads, for the tests of the
// result graphics that need the curves of a real run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/EngineRun.hpp"
#include "app/dynlib.hpp"
#include "graphics/ResultPlots.hpp"
#include "tests/support/temp_folder.hpp"

namespace korval::graphics::testing {

// Copies examples/`example` into `dir` as `name`, analyses it and returns its plot-data file; a
// failed load or run fails the test.
inline std::filesystem::path RunExample(const std::filesystem::path& dir, const std::string& example,
                                        const std::string& name) {
  const std::filesystem::path project = dir / name;
  std::filesystem::copy_file(std::filesystem::path(KORVAL_SOURCE_DIR) / "examples" / example, project);
  app::TDynamicLibrary engine;
  engine.SetFileName(KORVAL_BINARY_DIR "/bin/libkorv3-comp.so");
  engine.Load();
  EXPECT_TRUE(engine.IsLoaded()) << engine.LoadError();
  const auto entry = reinterpret_cast<EngineEntry>(engine.GetEntry("_IKORVAL"));
  EXPECT_NE(entry, nullptr);
  const EngineRunOutcome run = run_engine(project, entry);
  EXPECT_EQ(run.status, 0) << run.failure;
  return result_file(project, ".kvp");
}

// The plots of the bundled harmonic example (SI units), analysed once for a test suite in a
// private folder.
class HarmonicExamplePlots : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = korval::testing::NewTempFolder("korval-plots");
    const std::filesystem::path kvp = RunExample(dir_, "circular-halfspace.kvd", "compressor.kvd");
    plots_ = new TResultPlots;
    ASSERT_TRUE(plots_->LoadPlotData(kvp.string(), 2, true, true));
  }
  static void TearDownTestSuite() {
    delete plots_;
    plots_ = nullptr;
    std::filesystem::remove_all(dir_);
  }

  static inline std::filesystem::path dir_;
  static inline TResultPlots* plots_ = nullptr;
};

}  // namespace korval::graphics::testing
