// The main window's file commands: start-up, New, Open, Save, Save As, the recent files, files
// dropped on the window, the save query and the close query, and the settings kept between
// runs.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QTimer>
#include <filesystem>

#include "app/EngineRun.hpp"
#include "app/widgets/Main.hpp"

#include "app/LoadingCounts.hpp"
#include "app/forms/OptionForms.hpp"
#include "components/widgets/Guard.hpp"
#include "components/widgets/UserDialogs.hpp"
#include "korval/version.hpp"

namespace korval::app {
namespace {

using widgets::Guarded;
using widgets::UserDialogs;

const QString kFilter = QStringLiteral("KORVAL " KORVAL_VERSION " (*.kvd);;All Files (*)");
// Shows text files when no other program has been set.
const QString kDefaultWordProcessor = QString::fromLatin1(TDlgOptions::kDefaultEditor);

// Where the settings live: the company and product, then one group per version.
QSettings Settings() { return QSettings(QStringLiteral("Haldrex"), QStringLiteral("KORVAL")); }
const QString kSettingsGroup = QStringLiteral(KORVAL_VERSION);

QString RecentKey(int i) { return QStringLiteral("File%1").arg(i + 1); }

std::string CurrentFolder() { return QDir::currentPath().toStdString(); }

// The first local file of a drag, or empty.
QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

}  // namespace

void TMainForm::CreateFileMenu() {
  file_menu_ = menuBar()->addMenu(QStringLiteral("&File"));
  connect(file_menu_, &QMenu::aboutToShow, this, [this] { Guarded(this, [&] { FileMenuClick(); }); });
  AddCommand(file_menu_, QStringLiteral("&New"), &TMainForm::FileNewClick)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  AddCommand(file_menu_, QStringLiteral("&Open..."), &TMainForm::FileOpenClick)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  QAction* save = file_menu_->addAction(QStringLiteral("&Save"));
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(save, &QAction::triggered, this, [this] { Guarded(this, [&] { FileSaveClick(); }); });
  connect(file_menu_->addAction(QStringLiteral("Save &As...")), &QAction::triggered, this,
          [this] { Guarded(this, [&] { FileSaveAsClick(); }); });
  file_menu_->addSeparator();
  for (int i = 0; i < TRecentFiles::kSize; ++i) {
    QAction* action = file_menu_->addAction(QString());
    action->setVisible(false);
    connect(action, &QAction::triggered, this, [this, i] {
      Guarded(this, [&] {
        // MyFilePopupHandler: the entry is taken before the save query, which may rotate the list.
        const QString name = QString::fromStdString(recent_.Entry(i));
        if (CommitActiveWindow() && AskToSave()) OpenFile(name);
      });
    });
    recent_actions_[static_cast<std::size_t>(i)] = action;
  }
  recent_separator_ = file_menu_->addSeparator();
  recent_separator_->setVisible(false);
  connect(file_menu_->addAction(QStringLiteral("E&xit")), &QAction::triggered, this, &QWidget::close);
}

void TMainForm::FileMenuClick() {
  CommitActiveWindow();
  for (int i = 0; i < TRecentFiles::kSize; ++i) {
    QAction* action = recent_actions_[static_cast<std::size_t>(i)];
    action->setVisible(i < recent_.Count());
    if (i < recent_.Count())
      action->setText(QString::fromStdString(recent_.DisplayText(i, CurrentFolder())).replace(QLatin1Char('&'), QStringLiteral("&&")));
  }
  recent_separator_->setVisible(recent_.Count() > 0);
}

// ---- start-up and settings ----

void TMainForm::Start(const QString& argument) {
  LoadSettings();
  if (!argument.isEmpty()) {
    const QString name = QString::fromStdString(ProjectFileName(argument.toStdString(), CurrentFolder()));
    // A file that does not exist leaves the new project in place.
    if (QFileInfo::exists(name)) Guarded(this, [&] { ReadProject(name); });
  }
  UpdateLoadingKind();
  SetCaption();
}

void TMainForm::LoadSettings() {
  QSettings settings = Settings();
  settings.beginGroup(kSettingsGroup);
  std::array<std::string, TRecentFiles::kSize> entries;
  word_processor_ = settings.value(QStringLiteral("Word Processor")).toString();
  for (int i = 0; i < TRecentFiles::kSize; ++i)
    entries[static_cast<std::size_t>(i)] = settings.value(RecentKey(i)).toString().toStdString();
  if (settings.status() != QSettings::NoError) {
    word_processor_.clear();
    entries = {};
  }
  recent_.Assign(entries);
  if (word_processor_.isEmpty()) word_processor_ = kDefaultWordProcessor;
}

// Failures to store the settings are of no consequence to the project: they are ignored.
void TMainForm::SaveSettings() const {
  QSettings settings = Settings();
  settings.beginGroup(kSettingsGroup);
  settings.setValue(QStringLiteral("Word Processor"), word_processor_);
  for (int i = 0; i < TRecentFiles::kSize; ++i)
    settings.setValue(RecentKey(i), QString::fromStdString(recent_.Entry(i)));
  settings.sync();
}

void TMainForm::AddRecentFile(const QString& file_name) {
  if (recent_.PutAtHead(file_name.toStdString())) SaveSettings();
}

// ---- the project ----

bool TMainForm::AskToSave() {
  if (!IsModified()) return true;
  switch (UserDialogs().Question(this, QStringLiteral("Do you want to save any changes?"))) {
    case widgets::TAnswer::Cancel: return false;
    case widgets::TAnswer::No: return true;
    case widgets::TAnswer::Yes: return FileSaveClick();
  }
  return false;
}

bool TMainForm::ReadProject(const QString& file_name) {
  const QString absolute = QFileInfo(file_name).absoluteFilePath();
  QDir::setCurrent(QFileInfo(absolute).absolutePath());
  TProjectRead read;
  try {
    read = TProgramData::CreateFromFile(tables_, absolute.toStdString());
  } catch (const components::Exception& e) {
    // Whatever else stops the reader leaves a new empty project rather than half-filled tables.
    read.project = std::make_unique<TProgramData>(tables_);
    read.message = e.what();
    read.notice = "Cannot read file \"" + absolute.toStdString() + "\":\n" + read.message;
  }
  project_ = std::move(read.project);
  SetModified(false);
  ClearResults();
  if (read.message.empty()) {
    LoadPlotData(result_file(project_->FileName, ".kvp").string());
    return true;
  }
  // A project not read whole carries the default name, so no save overwrites its file.
  UserDialogs().Information(this, QString::fromStdString(read.notice));
  return false;
}

bool TMainForm::WriteProject() {
  // Counts that differ from the loading tables are written as they stand, after a warning.
  if (const std::string warning = LoadingCountWarning(*project_); !warning.empty())
    UserDialogs().Information(this, QString::fromStdString(warning));
  if (!Guarded(this, [&] { project_->Write(); })) return false;
  SetModified(false);
  return true;
}

void TMainForm::FileNewClick() {
  if (!CommitActiveWindow() || !AskToSave() || !CloseChildWindows()) return;
  project_ = std::make_unique<TProgramData>(tables_);
  SetModified(false);
  ClearResults();
  UpdateLoadingKind();
  SetCaption();
}

void TMainForm::FileOpenClick() {
  if (!CommitActiveWindow() || !AskToSave()) return;
  const QString name = UserDialogs().OpenFileName(this, QStringLiteral("Open"), QDir::currentPath(), kFilter);
  if (!name.isEmpty()) OpenFile(name);
}

void TMainForm::OpenFile(const QString& file_name) {
  if (!CloseChildWindows()) return;
  const bool read = ReadProject(file_name);
  UpdateLoadingKind();
  SetCaption();
  if (read) AddRecentFile(QString::fromStdString(project_->FileName));
}

bool TMainForm::FileSaveClick() {
  if (!CommitActiveWindow()) return false;
  if (project_->FileName == kDefaultFileName) return FileSaveAsClick();
  return WriteProject();
}

bool TMainForm::FileSaveAsClick() {
  if (!CommitActiveWindow()) return false;
  const QString title = QStringLiteral("Save %1 As").arg(QString::fromStdString(DisplayName(project_->FileName)));
  const QString chosen =
      UserDialogs().SaveFileName(this, title, QString::fromStdString(project_->FileName), kFilter);
  if (chosen.isEmpty()) return false;
  const std::string previous = project_->FileName;
  project_->FileName = ProjectFileName(chosen.toStdString(), CurrentFolder());
  if (!WriteProject()) {
    // The project stays with the file it had, so the next Save does not aim at the failed one.
    project_->FileName = previous;
    return false;
  }
  SetCaption();
  AddRecentFile(QString::fromStdString(project_->FileName));
  return true;
}

// ---- dropped files and closing ----

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  const QString file = DraggedFile(drop->mimeData());
  if (file.isEmpty()) return false;
  drop->acceptProposedAction();
  // The drop is answered at once; the project is replaced after the drag has ended.
  if (type == QEvent::Drop) QTimer::singleShot(0, this, [this, file] { Guarded(this, [&] { DroppedFile(file); }); });
  return true;
}

void TMainForm::DroppedFile(const QString& file_name) {
  if (!CommitActiveWindow() || !AskToSave() || !CloseChildWindows()) return;
  ReadProject(file_name);
  UpdateLoadingKind();
  SetCaption();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  bool close = false;
  Guarded(this, [&] { close = CommitActiveWindow() && AskToSave() && CloseChildWindows(); });
  if (!close) {
    event->ignore();
    return;
  }
  SaveSettings();
  event->accept();
}

// ---- analysis run and results ----

TRunHooks TMainForm::RunHooks() {
  TRunHooks hooks;
  hooks.SaveProject = [this] { return FileSaveClick() && project_->FileName != kDefaultFileName; };
  hooks.ProjectFile = [this] { return QFileInfo(QString::fromStdString(project_->FileName)).absoluteFilePath().toStdString(); };
  hooks.ClearResults = [this] { ClearResults(); };
  hooks.LoadPlotData = [this](const std::string& file) { LoadPlotData(file); };
  return hooks;
}

void TMainForm::CompRunClick() {
  if (!CommitActiveWindow()) return;
  app::CompRunClick(this, RunHooks(), QCoreApplication::applicationDirPath());
}

void TMainForm::LoadPlotData(const std::string& file_name) {
  ClearResults();
  std::error_code ec;
  if (!std::filesystem::exists(file_name, ec)) return;
  // The project is as written for the run (saved before it, or just read): its base coordinates
  // and height are the centre of gravity the engine received.
  plot_data_loaded_ = results_.LoadPlotData(file_name, project_->Units, project_->StiffnessMatrix > 0,
                                            project_->LoadType == kHarmonicLoad,
                                            {project_->BaseX, project_->BaseY, project_->BaseZ});
}

void TMainForm::ClearResults() {
  results_.Clear();
  plot_data_loaded_ = false;
}

void TMainForm::EditProjectFile(const char* extension) {
  const std::string file = std::string(extension) == ".kvd" ? project_->FileName : result_file(project_->FileName, extension).string();
  OpenInWordProcessor(this, word_processor_, QFileInfo(QString::fromStdString(file)).absoluteFilePath());
}

}  // namespace korval::app
