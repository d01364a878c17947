/*
 * Shows the default message boxes and file dialogs using Qt's static QMessageBox and QFileDialog
 * calls. A file-scope pointer selects the implementation in use: SetUserDialogs installs another
 * one, and UserDialogs returns whichever is current.
 */
#include "components/widgets/UserDialogs.hpp"

#include <QFileDialog>
#include <QMessageBox>

namespace korval::widgets {
namespace {

class TQtDialogs final : public TUserDialogs {
 public:
  void Information(QWidget* parent, const QString& text) override {
    QMessageBox::information(parent, QStringLiteral("Information"), text);
  }
  TAnswer Question(QWidget* parent, const QString& text) override {
    const auto button = QMessageBox::question(
        parent, QStringLiteral("Confirm"), text,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Every result other than Yes or No, such as closing the box with Escape, is taken as Cancel.
    if (button == QMessageBox::Yes) return TAnswer::Yes;
    if (button == QMessageBox::No) return TAnswer::No;
    return TAnswer::Cancel;
  }
  bool Confirm(QWidget* parent, const QString& text) override {
    // No is the default button, so pressing Enter without a choice declines.
    return QMessageBox::question(parent, QStringLiteral("Confirm"), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
  }
  QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
  }
  QString SaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override {
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
  }
};

TQtDialogs qt_dialogs;
// `current` always points at an object: it starts at the Qt dialogs, and SetUserDialogs puts them
// back instead of storing null. An installed object is not owned and must outlive its use.
TUserDialogs* current = &qt_dialogs;

}  // namespace

TUserDialogs& UserDialogs() { return *current; }

void SetUserDialogs(TUserDialogs* dialogs) { current = dialogs ? dialogs : &qt_dialogs; }

}  // namespace korval::widgets
