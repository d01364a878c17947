// Helpers of the main-window tests: the Qt application (headless), the dialogs answered by the
// test, a data window that counts its loads and stores, and a private folder for the settings
// and project files of each test.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/widgets/Main.hpp"
#include "components/widgets/UserDialogs.hpp"

namespace korval::app::testing {

// Every question and file dialog answered from queues; every text shown is recorded. A
// question nobody prepared an answer for fails the test and is answered Cancel.
class TTestDialogs final : public widgets::TUserDialogs {
 public:
  void Information(QWidget*, const QString& text) override { messages << text; }
  widgets::TAnswer Question(QWidget*, const QString& text) override;
  bool Confirm(QWidget*, const QString& text) override;
  QString OpenFileName(QWidget*, const QString& caption, const QString&, const QString& filter) override {
    return FileName(open_names, caption, filter);
  }
  QString SaveFileName(QWidget*, const QString& caption, const QString&, const QString& filter) override {
    return FileName(save_names, caption, filter);
  }

  std::deque<widgets::TAnswer> answers;
  std::deque<QString> open_names;  // an empty text cancels the dialog
  std::deque<QString> save_names;
  QStringList messages;
  QStringList questions;
  QStringList dialogs;  // captions of the file dialogs, in order
  QString last_filter;

 private:
  QString FileName(std::deque<QString>& names, const QString& caption, const QString& filter);
};

// A data window that keeps no fields: it counts how often it loaded and stored, and refuses to
// store while `refuse` is set (as a window with an invalid entry does).
class TFakeWindow final : public TDataWindow {
 public:
  bool StoreFields() override {
    ++stores;
    return !refuse;
  }
  void LoadFields() override { ++loads; }
  bool refuse = false;
  int stores = 0;
  int loads = 0;
};

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest();
  ~MainWindowTest() override;

  std::filesystem::path Path(const std::string& name) const { return dir_ / name; }
  QString QPath(const std::string& name) const { return QString::fromStdString(Path(name).string()); }
  // Copies an example project into the test's folder.
  QString CopyExample(const std::string& name);
  // The action of the menu bar reached by captions ("&Data", "&Units", "&SI Units (kN, Mg, m)"),
  // after the menus on the way have announced that they open.
  QAction* Item(const QStringList& path);
  QMenu* Menu(const QString& caption);
  // Lets the event loop run until `condition` holds (deferred closes, queued drops); false
  // when it does not within two seconds.
  static bool Eventually(const std::function<bool()>& condition);
  // Installs a fake window for `kind` until the end of the test.
  void Fake(TWindowKind kind);
  TFakeWindow* FakeWindow(TWindowKind kind) { return dynamic_cast<TFakeWindow*>(form->DataWindow(kind)); }

  TTestDialogs dialogs;
  std::unique_ptr<TMainForm> form;

 private:
  std::filesystem::path dir_;
  std::filesystem::path previous_folder_;
  std::vector<TWindowKind> faked_;
};

}  // namespace korval::app::testing
