/*
 * Builds the modal progress window of a run and drives the run command around it. CompRunClick
 * saves the project, loads the engine library into the single global slot, and hands the entry
 * point to RunWithProgress, which runs the engine on a worker thread while a local event loop
 * keeps the window painting. After the run it clears old results, shows RunEndMessage, and loads
 * plot data only for outcomes that have a report. The word-processor and 3D-view commands start
 * external programs without waiting; 3D View first writes the names file the viewer reads.
 */
#include "app/widgets/RunAnalysis.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "app/EngineRun.hpp"
#include "app/dynlib.hpp"
#include "components/widgets/UserDialogs.hpp"

namespace korval::app {

// The close and help buttons are removed from the frame, and a 100 ms timer starts moving the bar
// from half-way as soon as the window is built.
TDlgRunAnalysis::TDlgRunAnalysis(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Korval, Run Analysis"));
  setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Computations are underway"), this));
  layout->addWidget(new QLabel(QStringLiteral("please wait .........."), this));
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("ProgressBarRun"));
  progress_->setRange(0, 100);
  progress_->setValue(50);
  progress_->setTextVisible(false);
  layout->addWidget(progress_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("TimerRun"));
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, [this] { TimerRunTimer(); });
  timer_->start();
}

// For example, 90 becomes 100, then 100 would become 110, which passes the maximum, so the bar
// wraps to 0.
void TDlgRunAnalysis::TimerRunTimer() {
  const int next = progress_->value() + 10;
  progress_->setValue(next > progress_->maximum() ? 0 : next);
}

// Ignoring the close request, together with the empty reject(), means Alt+F4 and Escape leave the
// window open; only hide() from the run removes it.
void TDlgRunAnalysis::closeEvent(QCloseEvent* event) { event->ignore(); }

namespace {

// Engine statuses after which the report tells the outcome: computed, stopped, input errors.
bool ReportTellsOutcome(int status) { return status == 0 || status == 2 || status == 3; }

// The library of the run in progress; there is at most one.
std::unique_ptr<TDynamicLibrary> g_library;

// Runs the engine on a worker thread while the progress window moves its bar. The window is
// application-modal, so no other command (a second run, Exit, a file command that changes the
// folders) can start while the engine works; the thread has ended when this returns.
EngineRunOutcome RunWithProgress(QWidget* parent, const std::string& project, EngineEntry entry) {
  TDlgRunAnalysis progress(parent);
  progress.setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  EngineRunOutcome outcome;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  progress.show();
  std::thread worker([&] {
    // Nothing may escape the thread: it would end the program.
    try {
      outcome = run_engine(project, entry, kRunRequest);
    } catch (const std::exception& e) {
      outcome = {kEngineFileError, e.what()};
    }
    // The quit is queued so it runs on the GUI thread; if the engine finishes before exec()
    // starts, the queued call still waits and ends the loop once it runs.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  // The join comes after the loop, so outcome is read only after the worker has stopped writing
  // it.
  worker.join();
  progress.hide();
  QApplication::restoreOverrideCursor();
  return outcome;
}

}  // namespace

// A non-empty failure text takes precedence over any generic reason, except for the three statuses
// whose report tells the outcome.
QString RunEndMessage(int status, const std::string& failure) {
  if (ReportTellsOutcome(status))
    return QStringLiteral("Computations are completed. Please, check output file for results or error messages.");
  QString reason;
  if (!failure.empty())
    reason = QString::fromStdString(failure);
  else if (status == kEngineFileError)
    reason = QStringLiteral("a file of the run could not be opened or written completely (see the report, if there is one)");
  else if (status == 4)
    reason = QStringLiteral("the engine ended with an internal failure");
  else
    reason = QStringLiteral("the engine ended with status %1").arg(status);
  return QStringLiteral("The analysis failed: %1.\nNo results were loaded.").arg(reason);
}

int CompRunClick(QWidget* parent, const TRunHooks& hooks, const QString& library_folder) {
  auto& dialogs = widgets::UserDialogs();
  // A non-null library means a run is already under way, so a second one is refused.
  if (g_library) {
    dialogs.Information(parent, QStringLiteral("Attempt to reinitialize DLL"));
    return -1;
  }
  // The project is saved before anything is loaded, so the engine reads the file as it stands on
  // disk.
  if (!hooks.SaveProject()) return -1;
  const std::string project = hooks.ProjectFile();

  g_library = std::make_unique<TDynamicLibrary>();
  // The library is released at the end of the run, however it ends.
  struct TRelease {
    // This destructor runs on every return below, including the early ones, and empties the slot
    // for the next run.
    ~TRelease() { g_library.reset(); }
  } release;
  EngineEntry entry = nullptr;
  try {
    g_library->SetFileName((library_folder + QLatin1Char('/') + QLatin1String(kEngineLibrary)).toStdString());
    g_library->Load();
    if (g_library->IsLoaded()) entry = reinterpret_cast<EngineEntry>(g_library->GetEntry("_IKORVAL"));
  } catch (const EDLLError&) {
    entry = nullptr;
  }
  // A library that did not load, or that has no entry point, is never called.
  if (entry == nullptr) {
    dialogs.Information(parent, QStringLiteral("Attempt to initialize DLL failed"));
    return -1;
  }

  const EngineRunOutcome run = RunWithProgress(parent, project, entry);
  // Results are cleared after every run, failed ones included.
  hooks.ClearResults();
  dialogs.Information(parent, RunEndMessage(run.status, run.failure));
  if (ReportTellsOutcome(run.status)) {
    const std::filesystem::path plot_data = result_file(project, ".kvp");
    std::error_code ec;
    // The error_code overload keeps a filesystem error from throwing; in that case the plot data
    // is not loaded.
    if (std::filesystem::exists(plot_data, ec)) hooks.LoadPlotData(plot_data.string());
  }
  return run.status;
}

void OpenInWordProcessor(QWidget* parent, const QString& word_processor, const QString& file) {
  if (!QProcess::startDetached(word_processor, {file}))
    widgets::UserDialogs().Information(parent, QStringLiteral("An error occurred in running the Word Processor"));
}

void N3DView1Click(QWidget* parent, const TRunHooks& hooks, const QString& program_folder) {
  if (!hooks.SaveProject()) return;
  const std::string project = hooks.ProjectFile();
  const std::filesystem::path names = std::filesystem::path(program_folder.toStdString()) / "names.dat";
  {
    std::ofstream out(names, std::ios::binary);
    // The order of these lines, with the last extension written twice, is the layout the viewer
    // expects; the project line uses the project path itself.
    for (const char* extension : {".kvd", ".kvo", ".kvp", ".kvr", ".kvt", ".kvt"})
      out << (std::string(extension) == ".kvd" ? project : result_file(project, extension).string()) << "\r\n";
    // A failed flush means the viewer would read an incomplete list, so it is not started.
    if (!out.flush()) {
      widgets::UserDialogs().Information(
          parent, QStringLiteral("The names file %1 could not be written.").arg(QString::fromStdString(names.string())));
      return;
    }
  }
  const QString viewer = program_folder + QLatin1Char('/') + QLatin1String(kViewerProgram);
  // The viewer starts in program_folder, where names.dat was just written.
  if (!QProcess::startDetached(viewer, {}, program_folder))
    widgets::UserDialogs().Information(parent, QStringLiteral("An error occurred in running the Graphics Processor"));
}

}  // namespace korval::app
