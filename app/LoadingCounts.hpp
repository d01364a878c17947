// The counts entered in the transient and random loading windows against the loading tables.
// The project file lists the rows and entries actually present, while reading a file takes
// the counts: a difference makes the file read back as a different project.
#pragma once

#include <string>

namespace korval::app {

class TProgramData;

// For transient or random loading, the lines that say where LoadCount differs from the rows of
// the loading table or PointCount from the entries of one of its history or spectrum tables;
// empty when they agree or the loading is harmonic. The main window shows it as a warning
// before the project is saved or run, and goes on.
std::string LoadingCountWarning(const TProgramData& project);

}  // namespace korval::app
