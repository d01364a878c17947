/*
 * Gives each main-window test its own setup: a randomly named temporary folder for settings and
 * files, the user dialogs routed to TTestDialogs, and a shown TMainForm, all undone in reverse
 * order when the fixture is destroyed. Prepared answers and file names are taken from the front of
 * their queues, and anything the test did not prepare fails it. Menu items are found by walking
 * captions from the menu bar, emitting aboutToShow on each menu along the way.
 */
#include "window_fixture.hpp"

#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <random>

namespace korval::app::testing {

widgets::TAnswer TTestDialogs::Question(QWidget*, const QString& text) {
  // Every question is recorded even when no answer was prepared. Answers are used in the order
  // they were queued.
  questions << text;
  if (answers.empty()) {
    ADD_FAILURE() << "unexpected question: " << text.toStdString();
    return widgets::TAnswer::Cancel;
  }
  const widgets::TAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

bool TTestDialogs::Confirm(QWidget*, const QString& text) {
  ADD_FAILURE() << "unexpected confirmation: " << text.toStdString();
  return false;
}

QString TTestDialogs::FileName(std::deque<QString>& names, const QString& caption, const QString& filter) {
  // Open and save dialogs share this. The caption and filter are recorded before the queue is
  // checked, so a failing test still shows which dialog appeared.
  dialogs << caption;
  last_filter = filter;
  if (names.empty()) {
    ADD_FAILURE() << "unexpected file dialog " << caption.toStdString();
    return {};
  }
  const QString name = names.front();
  names.pop_front();
  return name;
}

MainWindowTest::MainWindowTest() {
  std::random_device random;
  // A random number in the folder name keeps test processes that run at the same time from sharing
  // a folder.
  dir_ = std::filesystem::temp_directory_path() / ("korval-window-" + std::to_string(random()));
  std::filesystem::create_directories(dir_);
  // The working folder is saved here and restored by the destructor, so a test may change it.
  previous_folder_ = std::filesystem::current_path();
  // The settings of the test live in its folder, never in the user's.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir_.string()));
  widgets::SetUserDialogs(&dialogs);
  form = std::make_unique<TMainForm>();
  form->show();
}

MainWindowTest::~MainWindowTest() {
  // The form is destroyed first, so anything it does while closing still reaches the test dialogs
  // and its window factories.
  form.reset();
  for (TWindowKind kind : faked_) SetDataWindowFactory(kind, nullptr);
  widgets::SetUserDialogs(nullptr);
  std::filesystem::current_path(previous_folder_);
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
  // Answers left over mean the test prepared a question that never came.
  EXPECT_TRUE(dialogs.answers.empty()) << "a prepared answer was not asked for";
}

QString MainWindowTest::CopyExample(const std::string& name) {
  std::filesystem::copy_file(std::filesystem::path(KORVAL_SOURCE_DIR) / "examples" / name, Path(name),
                             std::filesystem::copy_options::overwrite_existing);
  return QPath(name);
}

QMenu* MainWindowTest::Menu(const QString& caption) {
  for (QAction* action : form->menuBar()->actions())
    if (action->text() == caption) return action->menu();
  ADD_FAILURE() << "no menu " << caption.toStdString();
  return nullptr;
}

// path[0] is a menu-bar title, and each later caption is matched in the menu reached so far after
// its aboutToShow. If two actions share a caption, the last one wins.
QAction* MainWindowTest::Item(const QStringList& path) {
  QMenu* menu = Menu(path.front());
  if (!menu) return nullptr;
  for (qsizetype i = 1; i < path.size(); ++i) {
    emit menu->aboutToShow();
    QAction* found = nullptr;
    for (QAction* action : menu->actions())
      if (action->text() == path[i]) found = action;
    if (!found) {
      ADD_FAILURE() << "no item " << path[i].toStdString();
      return nullptr;
    }
    if (i + 1 == path.size()) return found;
    menu = found->menu();
  }
  // Reached only for a one-entry path, which yields the menu's own action.
  return menu->menuAction();
}

bool MainWindowTest::Eventually(const std::function<bool()>& condition) {
  return QTest::qWaitFor(condition, 2000);
}

void MainWindowTest::Fake(TWindowKind kind) {
  // The factory stays installed for that kind until the destructor clears every kind listed in
  // faked_.
  SetDataWindowFactory(kind, [](TMainForm&) { return new TFakeWindow; });
  faked_.push_back(kind);
}

}  // namespace korval::app::testing
