// The one way an analysis is run: the runner, the interactive program, the tests and the
// benchmark all call the engine through run_engine. No Qt, and the engine is not linked: the
// caller passes the entry point it has (linked, or looked up in the loaded library).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace korval {

// The engine's entry point, int32_t IKORVAL(int32_t request).
using EngineEntry = std::int32_t (*)(std::int32_t request);

// Status of a run that could not be set up or whose results could not be copied back: the
// engine's own code for a file that cannot be opened or created.
inline constexpr int kEngineFileError = 1;

struct EngineRunOutcome {
  int status = kEngineFileError;  // the engine's status, or kEngineFileError (see `failure`)
  std::string failure;            // what went wrong around the engine call; empty when nothing did
};

// The file of a run that shares the project's base name: report ".kvo", plot data ".kvp",
// run notes ".kvr".
std::filesystem::path result_file(const std::filesystem::path& project, const char* extension);

// Analyses `project` with `entry`. The engine uses fixed scratch names in its current folder and
// limits the length of file names, so the run happens in a private temporary folder: the project
// is copied in under a short name, the names file is written there (version, project, report,
// plot data, run notes), the engine is called with `request`, and the report, plot-data and
// run-notes files it leaves are copied back beside the project under the project's base name.
// The folder is removed afterwards and the caller's current folder is restored. Not re-entrant,
// since the current folder belongs to the process and the engine keeps process-wide state.
EngineRunOutcome run_engine(const std::filesystem::path& project, EngineEntry entry, std::int32_t request = 0);

}  // namespace korval
