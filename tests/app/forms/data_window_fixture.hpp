// The data windows of a test: a project with its tables, an MDI area that holds the windows
// and leaves and enters them as the main window does, recorded messages, and a count of the
// changes the windows report.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/DataUnit.hpp"
#include "app/forms/DataForm.hpp"
#include "app/forms/Pictures.hpp"
#include "components/widgets/DataEdit.hpp"
#include "components/widgets/TableForm.hpp"
#include "widget_test_support.hpp"

namespace korval::app::testing {

class DataWindowTest : public ::testing::Test {
 protected:
  DataWindowTest() {
    SetPictureFolder(QStringLiteral(KORVAL_BINARY_DIR "/bin/pictures"));
    factory_.PlaceWindow = [this](widgets::TTableForm& form) { area_.addSubWindow(&form)->show(); };
    components::SetTableEditorFactory(&factory_);
    area_.resize(1100, 900);
    area_.show();
    QObject::connect(&area_, &QMdiArea::subWindowActivated, &area_, [this](QMdiSubWindow* w) { Activated(w); });
  }
  ~DataWindowTest() override {
    for (QMdiSubWindow* w : area_.subWindowList()) delete w;
    components::SetTableEditorFactory(nullptr);
    SetPictureFolder(QString());
  }

  TDataContext Context() {
    return {[this]() -> TProgramData& { return *project; }, [this] { ++changes; },
            [this]() -> QString& { return word_processor; }};
  }

  // The window of type W in the area, entered (loaded).
  template <class W>
  W& Open() {
    auto* window = new W(Context());
    QMdiSubWindow* frame = area_.addSubWindow(window);
    frame->show();
    area_.setActiveSubWindow(frame);
    QApplication::processEvents();
    return *window;
  }
  // Makes the frame of `window` the active one, leaving the one before.
  void Enter(QWidget& window) {
    area_.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window.parentWidget()));
    QApplication::processEvents();
  }
  QMdiSubWindow* Active() const { return area_.activeSubWindow(); }

  // Types `text` into `field` as a user does, replacing what it shows.
  static void Type(widgets::TDataEdit& field, const QString& text) {
    field.setFocus();
    field.selectAll();
    field.del();
    QTest::keyClicks(&field, text);
  }

  widgets::testing::RecordingDialogs dialogs;
  TProjectTables tables;
  std::unique_ptr<TProgramData> project = std::make_unique<TProgramData>(tables);
  int changes = 0;
  QString word_processor;

 private:
  // What the main window does: the window left stores its fields, or is brought back when an
  // entry is refused; the window entered loads them. No window: the program lost the focus.
  void Activated(QMdiSubWindow* window) {
    if (!window) return;
    if (previous_ && previous_ != window) {
      auto* left = qobject_cast<TDataForm*>(previous_->widget());
      if (left && !left->StoreFields()) {
        QPointer<QMdiSubWindow> back = previous_;
        QTimer::singleShot(0, &area_, [this, back] {
          if (back) area_.setActiveSubWindow(back);
        });
        return;
      }
    }
    previous_ = window;
    if (auto* entered = qobject_cast<TDataForm*>(window->widget())) entered->LoadFields();
  }

  widgets::TTableFormFactory factory_;
  QMdiArea area_;
  QPointer<QMdiSubWindow> previous_;
};

}  // namespace korval::app::testing
