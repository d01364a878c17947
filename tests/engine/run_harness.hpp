// Runs whole analyses as the runner and the program do (the shared engine run with its private
// working folder), with the engine core linked in; and, for the names-file tests, runs with a
// names file of the test's own.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/EngineRun.hpp"
#include "engine/run.hpp"
#include "tests/support/temp_folder.hpp"

namespace korval::engine::testing {

inline std::string read_file(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

inline void write_file(const std::filesystem::path& p, const std::string& text) {
  std::ofstream f(p, std::ios::binary);
  f << text;
}

inline std::string example(const std::string& name) {
  return read_file(std::filesystem::path(KORVAL_SOURCE_DIR) / "examples" / name);
}

struct RunOutput {
  int status = -1;
  std::string report, plot, prompts;
  std::string failure;  // what failed around the engine call, from the shared engine run
};

// The run state of the folder whose run is in progress, for the entry point below.
inline RunState* current_state = nullptr;

// The entry point that the shared engine run calls: the engine core with that run state.
inline std::int32_t core_entry(std::int32_t /*request*/) { return run_analysis(*current_state, stdout, stdin); }

// A folder of its own for the runs of one test; projects and their results live there.
class RunFolder {
 public:
  RunFolder() {
    dir_ = korval::testing::NewTempFolder("korv3-test");
  }
  ~RunFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::filesystem::path& dir() const { return dir_; }

  // Runs the engine with `names` as the names file; `answers` is what standard input holds.
  RunOutput run_with_names(const std::string& names, const std::string& answers = "") {
    write_file(dir_ / "names.dat", names);
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    std::FILE* prompt = std::tmpfile();
    std::FILE* in = std::tmpfile();
    std::fputs(answers.c_str(), in);
    std::rewind(in);
    RunOutput out;
    out.status = run_analysis(*state_, prompt, in);
    std::rewind(prompt);
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, prompt)) > 0) out.prompts.append(buf, n);
    std::fclose(prompt);
    std::fclose(in);
    std::filesystem::current_path(here);
    out.report = read_file(dir_ / "project.kvo");
    out.plot = read_file(dir_ / "project.kvp");
    return out;
  }

  // Runs `project` through the shared engine run; the report and plot data come back beside it.
  RunOutput run(const std::string& project) {
    const auto path = dir_ / "project.kvd";
    write_file(path, project);
    std::filesystem::remove(dir_ / "project.kvo");
    std::filesystem::remove(dir_ / "project.kvp");
    current_state = state_.get();
    const EngineRunOutcome run = run_engine(path, &core_entry);
    current_state = nullptr;
    RunOutput out;
    out.status = run.status;
    out.failure = run.failure;
    out.report = read_file(dir_ / "project.kvo");
    out.plot = read_file(dir_ / "project.kvp");
    return out;
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<RunState> state_ = std::make_unique<RunState>();
};

// The report without its run date and time, for comparisons between runs.
inline std::string without_stamp(const std::string& report) {
  std::string out;
  std::istringstream in(report);
  std::string line;
  while (std::getline(in, line))
    if (line.find("RUN DATE - ") == std::string::npos && line.find("TIME     -  ") == std::string::npos)
      out += line + "\n";
  return out;
}

}  // namespace korval::engine::testing
