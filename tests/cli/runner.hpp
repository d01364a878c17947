// The command-line runner as a user starts it, from the tests: its exit status and what it wrote
// to standard output and standard error, and a scratch folder for projects.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_folder.hpp"

namespace korval::cli::testing {

namespace fs = std::filesystem;

inline const std::string kRunner = std::string(KORVAL_BINARY_DIR) + "/bin/korv3";

struct Outcome {
  int status = -1;
  std::string output;  // standard output, with standard error when the command merges it
};

// Runs a shell command and collects its standard output.
inline Outcome shell(const std::string& command) {
  Outcome o;
  std::FILE* p = popen(command.c_str(), "r");
  if (!p) return o;
  char buf[512];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) o.output.append(buf, n);
  const int raw = pclose(p);
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return o;
}

// korv3 with `args`, standard output and standard error together.
inline Outcome run(const std::string& args) { return shell(kRunner + " " + args + " 2>&1"); }

inline std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A scratch folder of one test, removed afterwards.
class Korv3 : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = korval::testing::NewTempFolder("korv3-cli");
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path copy_from(const fs::path& source, const std::string& as) {
    fs::copy_file(source, dir_ / as);
    return dir_ / as;
  }
  fs::path copy_example(const std::string& name, const std::string& as) {
    return copy_from(fs::path(KORVAL_SOURCE_DIR) / "examples" / name, as);
  }
  fs::path copy_fixture(const std::string& name) {
    return copy_from(fs::path(KORVAL_SOURCE_DIR) / "tests/engine/fixtures" / name, name);
  }
  fs::path write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }
  std::string at(const std::string& name) const { return "'" + (dir_ / name).string() + "'"; }
  fs::path dir_;
};

}  // namespace korval::cli::testing
