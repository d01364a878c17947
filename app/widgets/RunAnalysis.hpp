// Running an analysis from the program: the progress window, and the run command that saves the
// project, loads the engine library from the program's folder, runs the engine on a worker
// thread while the progress window keeps the program responsive but blocks every other command,
// tells the user how the run ended and loads the plot-data file.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class QProgressBar;
class QTimer;

namespace korval::app {

// The progress window of a run: a bar that keeps moving while the engine works. It cannot be
// closed by the user; the run closes it.
class TDlgRunAnalysis : public QDialog {
 public:
  explicit TDlgRunAnalysis(QWidget* parent = nullptr);

  QProgressBar* ProgressBarRun() const { return progress_; }
  // Advances the bar by 10, back to 0 when the next step would pass the end.
  void TimerRunTimer();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}

 private:
  QProgressBar* progress_;
  QTimer* timer_;
};

// What the run needs from the main window.
struct TRunHooks {
  // Saves the project (Save As when it has no name yet); false when the user cancelled or the
  // project could not be written.
  std::function<bool()> SaveProject;
  // The project file's full path.
  std::function<std::string()> ProjectFile;
  // Closes the plot windows and clears the plots and the plot-data-loaded flag: the results of
  // an earlier run no longer stand once a run has been made.
  std::function<void()> ClearResults;
  // Loads the plot-data file into the plots and sets the plot-data-loaded flag.
  std::function<void(const std::string& plot_data_file)> LoadPlotData;
};

// The engine's run-request code, passed on every call.
inline constexpr std::int32_t kRunRequest = 308;

// File name of the engine library in the program's folder.
inline constexpr const char* kEngineLibrary = "libkorv3-comp.so";

// Computation > Run Analysis. `library_folder` is the folder of the engine library (the
// program's own folder). Messages go through the user dialogs; the function returns the engine's
// status, or -1 when no run took place.
int CompRunClick(QWidget* parent, const TRunHooks& hooks, const QString& library_folder);

// Edit Input Text, Edit Processor-Run Notes, Edit Output Text: starts `word_processor` on
// `file` without waiting; "An error occurred in running the Word Processor" when it cannot be
// started.
void OpenInWordProcessor(QWidget* parent, const QString& word_processor, const QString& file);

// The external 3D viewer, started from the program's folder.
inline constexpr const char* kViewerProgram = "Korv3-viewer";

// 3D View: saves the project (SaveProject of `hooks`; nothing more when that fails), writes the
// names file in its viewer form into `program_folder` (project, report, plot data, run notes and
// the geometry file twice) and starts the viewer there without arguments and without waiting.
// The names file stays for the viewer. "An error occurred in running the Graphics Processor"
// when the viewer cannot be started.
void N3DView1Click(QWidget* parent, const TRunHooks& hooks, const QString& program_folder);

// The message that ends a run with `status`; `failure` tells what went wrong around the call.
QString RunEndMessage(int status, const std::string& failure);

}  // namespace korval::app
