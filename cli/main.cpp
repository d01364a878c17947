// korv3: analyses machine-foundation projects with the engine and writes each report and
// plot-data file beside its project. One project: a status line and a summary of the results.
// Several projects: one status line each, in the order given, analysed in parallel processes
// (the engine keeps process-wide state and each run has its own working folder).
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/EngineRun.hpp"
#include "cli/report_results.hpp"
#include "cli/summary.hpp"
#include "korv3/ikorval.h"
#include "korval/version.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int kFailure = 1;          // a file could not be read or written, or a bad command line
constexpr int kInternalFailure = 4;  // the engine's code; also a run that ended abnormally

void usage(std::FILE* out) {
  std::fputs(
      "usage: korv3 [--table FILE.csv] PROJECT.kvd\n"
      "       korv3 [-j N] [--table NAME%.csv] PROJECT.kvd PROJECT.kvd ...\n"
      "       korv3 --version | --help\n"
      "\n"
      "Analyses machine-foundation projects with the KORVAL engine and writes each report\n"
      "(PROJECT.kvo) and plot-data file (PROJECT.kvp) beside its project. With one project it\n"
      "prints a status line and a summary of the results; with several, one status line per\n"
      "project in the order given. Messages of the report are repeated on standard error.\n"
      "\n"
      "  --table FILE   the constants and the response as a CSV table; '-' is standard output\n"
      "                 (the status line and summary then go to standard error). With several\n"
      "                 projects FILE must contain %, replaced by each project's name.\n"
      "  -j N, --jobs N analyse at most N projects at once (default: the number of cores)\n"
      "  --version      the program version\n"
      "  --help         this text\n"
      "\n"
      "The project-file language, the results and these options are described in\n"
      "docs/input-language.md.\n"
      "\n"
      "Exit status: 0 computed, 2 stopped (STOP, or no RUN in the file), 3 input errors\n"
      "(listed in the report), 1 a file could not be read or written or a bad command line,\n"
      "4 internal failure. With several projects, the worst of the runs (in the order\n"
      "0, 2, 3, 1, 4).\n",
      out);
}

struct Options {
  std::vector<std::string> projects;
  std::string table;  // empty: no table
  int jobs = 0;       // 0: the number of cores
};

// How bad a status is, for the exit status of several runs: computed, stopped, input errors,
// file failures, internal failure.
int severity(int status) {
  switch (status) {
    case 0: return 0;
    case 2: return 1;
    case 3: return 2;
    case 1: return 3;
    default: return 4;
  }
}

int worst(int a, int b) { return severity(b) > severity(a) ? b : a; }

const char* outcome(int status) {
  switch (status) {
    case 0: return "computed";
    case 2: return "stopped before the computation";
    case 3: return "input errors, see the report";
    default: return "failed";
  }
}

bool bad_command(const std::string& message) {
  std::fprintf(stderr, "korv3: %s (korv3 --help lists the options)\n", message.c_str());
  return false;
}

bool parse_jobs(const std::string& text, int& jobs) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, jobs);
  if (ec != std::errc() || ptr != end || jobs < 1)
    return bad_command("-j needs a number of projects to analyse at once, at least 1, not '" + text + "'");
  return true;
}

// Reads the command line; false after a message when it is not valid.
bool parse(int argc, char** argv, Options& o) {
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char* name, std::string& into) {
      if (i + 1 >= argc) return bad_command(std::string(name) + " needs a value");
      into = argv[++i];
      return true;
    };
    std::string jobs;
    if (options_end || a.empty() || a[0] != '-') {
      o.projects.push_back(a);
    } else if (a == "--") {
      options_end = true;
    } else if (a == "--table") {
      if (!value("--table", o.table)) return false;
      if (o.table.empty()) return bad_command("--table needs a file name");
    } else if (a.rfind("--table=", 0) == 0) {
      o.table = a.substr(8);
      if (o.table.empty()) return bad_command("--table needs a file name");
    } else if (a == "-j" || a == "--jobs") {
      if (!value(a.c_str(), jobs) || !parse_jobs(jobs, o.jobs)) return false;
    } else if (a.rfind("-j", 0) == 0 || a.rfind("--jobs=", 0) == 0) {
      if (!parse_jobs(a.substr(a[1] == 'j' ? 2 : 7), o.jobs)) return false;
    } else {
      return bad_command("unknown option '" + a + "'");
    }
  }
  if (o.projects.empty()) {
    usage(stderr);
    return false;
  }
  if (o.projects.size() > 1 && !o.table.empty() && (o.table == "-" || o.table.find('%') == std::string::npos))
    return bad_command("--table with several projects needs a file name with %, replaced by each project's name");
  return true;
}

std::string table_name(const std::string& pattern, const std::string& project) {
  const std::string stem = fs::path(project).stem().string();
  std::string name;
  for (const char c : pattern) name += c == '%' ? stem : std::string(1, c);
  return name;
}

// Writes the table; false after a message when the file cannot be written.
bool write_table_file(const korval::cli::ReportResults& results, const std::string& target) {
  if (target == "-") {
    korval::cli::write_table(results, std::cout);
    return true;
  }
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (out) korval::cli::write_table(results, out);
  out.close();
  if (!out) {
    std::fprintf(stderr, "korv3: cannot write the table '%s': %s\n", target.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

// Analyses one project: its status line, with `detailed` the result summary, the report's
// messages on standard error, and the table. Returns the run's status.
int analyse(const std::string& project, const std::string& table, bool detailed) {
  std::FILE* info = table == "-" ? stderr : stdout;
  const korval::EngineRunOutcome run = korval::run_engine(project, &IKORVAL);
  if (!run.failure.empty()) {
    std::fprintf(info, "%s: failed (status %d)\n", project.c_str(), run.status);
    std::fflush(info);
    std::fprintf(stderr, "korv3: %s\n", run.failure.c_str());
    return run.status;
  }
  if (run.status == 1)
    std::fprintf(stderr,
                 "korv3: %s: file error (status 1): the engine could not read or completely write one of "
                 "its files\n",
                 project.c_str());
  // A run that failed may have written no report; one left from an earlier run is not this run's.
  const fs::path report = korval::result_file(fs::absolute(project), ".kvo");
  std::ifstream in;
  if (run.status == 0 || run.status == 2 || run.status == 3) in.open(report, std::ios::binary);
  if (!in.is_open()) {
    std::fprintf(info, "%s: %s (status %d)\n", project.c_str(), outcome(run.status), run.status);
    return run.status;
  }
  const korval::cli::ReportResults results = korval::cli::read_report(in);
  std::fprintf(info, "%s: %s (status %d); report %s\n", project.c_str(), outcome(run.status), run.status,
               report.c_str());
  if (detailed && run.status == 0) korval::cli::print_summary(results, info);
  std::fflush(info);
  korval::cli::print_messages(results, stderr);
  if (table.empty()) return run.status;
  const std::string name = table_name(table, project);
  if (results.load == korval::cli::LoadKind::None) {
    std::fprintf(stderr, "korv3: no table '%s': the report lists no results\n", name.c_str());
    return run.status;
  }
  return write_table_file(results, name) ? run.status : worst(run.status, kFailure);
}

// A project analysed in a child process, its output held until the projects before it are shown.
struct Job {
  pid_t pid = -1;
  std::FILE* out = nullptr;
  std::FILE* err = nullptr;
  int status = -1;  // -1 while running
};

void copy_out(std::FILE* from, std::FILE* to) {
  std::rewind(from);
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, from)) > 0;) std::fwrite(buf, 1, n, to);
  std::fclose(from);
}

bool start(Job& job, const std::string& project, const std::string& table) {
  job.out = std::tmpfile();
  job.err = std::tmpfile();
  std::fflush(stdout);
  std::fflush(stderr);
  if (job.out && job.err) job.pid = fork();
  if (job.pid == 0) {
    dup2(fileno(job.out), STDOUT_FILENO);
    dup2(fileno(job.err), STDERR_FILENO);
    const int status = analyse(project, table, false);
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
  }
  if (job.pid > 0) return true;
  std::fprintf(stderr, "korv3: cannot start the analysis of '%s': %s\n", project.c_str(), std::strerror(errno));
  if (job.out) std::fclose(job.out);
  if (job.err) std::fclose(job.err);
  job.out = job.err = nullptr;
  job.status = kFailure;
  return false;
}

int analyse_all(const Options& o) {
  long cores = sysconf(_SC_NPROCESSORS_ONLN);
  const std::size_t jobs = o.jobs > 0 ? o.jobs : static_cast<std::size_t>(cores > 0 ? cores : 1);
  std::vector<Job> all(o.projects.size());
  std::size_t started = 0, shown = 0, running = 0;
  int result = 0;
  while (shown < all.size()) {
    while (running < jobs && started < all.size()) {
      if (start(all[started], o.projects[started], o.table)) ++running;
      ++started;
    }
    if (running > 0) {
      int raw = 0;
      const pid_t pid = wait(&raw);
      if (pid < 0 && errno == EINTR) continue;
      if (pid < 0) {  // no child left to wait for: whatever still counts as running is lost
        for (Job& j : all)
          if (j.pid > 0 && j.status < 0) j.status = kInternalFailure;
        running = 0;
      }
      for (Job& j : all)
        if (j.pid == pid && j.status < 0) {
          j.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : kInternalFailure;
          if (WIFSIGNALED(raw))
            std::fprintf(j.err, "korv3: the analysis of '%s' ended by signal %d\n", o.projects[&j - all.data()].c_str(),
                         WTERMSIG(raw));
          --running;
        }
    }
    for (; shown < all.size() && all[shown].status >= 0; ++shown) {
      Job& j = all[shown];
      if (j.out) copy_out(j.out, stdout);
      std::fflush(stdout);
      if (j.err) copy_out(j.err, stderr);
      std::fflush(stderr);
      result = worst(result, j.status);
    }
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      usage(stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("korv3 %s\n", KORVAL_VERSION);
      return 0;
    }
  }
  Options o;
  if (!parse(argc, argv, o)) return kFailure;
  if (o.projects.size() == 1) return analyse(o.projects.front(), o.table, true);
  return analyse_all(o);
}
