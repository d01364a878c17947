/*
 * Runs the engine inside a fresh temporary folder and copies its results back beside the project.
 * run_engine checks the project path and creates the folder. It copies the project in as
 * project.kvd and writes a names file there. It then switches the process's current folder there
 * for the engine call, switches back, and copies each result file it finds. WorkFolder removes the
 * folder on every return path.
 */
#include "app/EngineRun.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "korval/version.hpp"

namespace fs = std::filesystem;

namespace korval {

namespace {

// Short relative names inside the working folder; the names file lists them in this order.
constexpr const char* kProject = "project.kvd";
struct Result {
  const char* extension;
  const char* what;
};
constexpr Result kResults[] = {{".kvo", "report"}, {".kvp", "plot-data file"}, {".kvr", "run-notes file"}};

// Working name of a result, e.g. "project.kvr" for ".kvr"; both the names file and the copy-back
// use it, so they agree.
std::string working_name(const char* extension) { return std::string("project") + extension; }

// Removes the working folder whatever happens to the run.
struct WorkFolder {
  fs::path path;
  // Errors from the removal are ignored; an empty path, as before mkdtemp succeeds, removes
  // nothing.
  ~WorkFolder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

EngineRunOutcome failed(std::string what) { return {kEngineFileError, std::move(what)}; }

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

}  // namespace

// Keeps folder and stem: "/runs/site.kvd" with ".kvo" gives "/runs/site.kvo".
fs::path result_file(const fs::path& project, const char* extension) {
  fs::path p = project;
  p.replace_extension(extension);
  return p;
}

EngineRunOutcome run_engine(const fs::path& given, EngineEntry entry, std::int32_t request) {
  std::error_code ec;
  const fs::path project = fs::absolute(given, ec);
  if (ec) return failed("cannot locate the project file " + quoted(given) + ": " + ec.message());
  if (fs::is_directory(project, ec)) return failed("cannot read the project file " + quoted(given) + ": it is a folder");
  if (std::ifstream probe(project, std::ios::binary); !probe)
    return failed("cannot read the project file " + quoted(given) + ": " + std::strerror(errno));

  WorkFolder work;
  // mkdtemp replaces the six X characters with a unique suffix and creates the folder with
  // owner-only access.
  std::string templ = (fs::temp_directory_path(ec) / "korv3-XXXXXX").string();
  if (ec || !mkdtemp(templ.data())) return failed(std::string("cannot create a working folder: ") + std::strerror(errno));
  // Set only after the folder exists, so the destructor never removes a path it did not create.
  work.path = templ;

  fs::copy_file(project, work.path / kProject, ec);
  if (ec) return failed("cannot copy the project into the working folder " + quoted(work.path) + ": " + ec.message());
  {
    std::ofstream names(work.path / "names.dat", std::ios::binary);
    // Lines end in CR LF: version, project name, then the report, plot-data and run-notes names in
    // kResults order.
    names << KORVAL_VERSION << "\r\n" << kProject << "\r\n";
    for (const Result& r : kResults) names << working_name(r.extension) << "\r\n";
    if (!names.flush()) return failed("cannot write the names file in " + quoted(work.path));
  }

  // Keeps the starting folder as a descriptor, so fchdir can return to it even if its path changes
  // meanwhile.
  const int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (here < 0 || chdir(work.path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    if (here >= 0) close(here);
    return failed("cannot enter the working folder: " + reason);
  }
  EngineRunOutcome outcome;
  outcome.status = entry(request);
  // If returning fails, the engine's status is dropped and the run is reported as
  // kEngineFileError.
  const bool returned = fchdir(here) == 0;
  close(here);
  if (!returned) return failed(std::string("cannot return to the starting folder: ") + std::strerror(errno));

  for (const Result& r : kResults) {
    const fs::path from = work.path / working_name(r.extension);
    // A result the engine did not leave is skipped, so a run may return with only some files
    // copied.
    if (!fs::exists(from, ec)) continue;
    const fs::path to = result_file(project, r.extension);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    // Files copied before this failure stay in place.
    if (ec) return failed("cannot write the " + std::string(r.what) + " " + quoted(to) + ": " + ec.message());
  }
  return outcome;
}

}  // namespace korval
