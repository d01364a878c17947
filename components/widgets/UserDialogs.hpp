// The questions and messages the program puts to the user, behind one small interface so that
// tests answer them: information boxes, the save query, and the file dialogs. Windows never call
// QMessageBox or QFileDialog themselves.
#pragma once

#include <QString>

class QWidget;

namespace korval::widgets {

enum class TAnswer { Yes, No, Cancel };

class TUserDialogs {
 public:
  virtual ~TUserDialogs() = default;
  // An information box with an OK button; the text's '\n' are line breaks.
  virtual void Information(QWidget* parent, const QString& text) = 0;
  // A question answered with Yes, No or Cancel (closing the box is Cancel).
  virtual TAnswer Question(QWidget* parent, const QString& text) = 0;
  // A question answered with Yes or No (closing the box is No).
  virtual bool Confirm(QWidget* parent, const QString& text) = 0;
  // File dialogs; an empty text means the user cancelled. filter is in Qt's form
  // ("Project files (*.kvd);;All files (*)").
  virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter) = 0;
  virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter) = 0;
};

// The dialogs in use: Qt's message boxes and file dialogs unless a test installed its own.
TUserDialogs& UserDialogs();
// Installs `dialogs` (not owned) for every window; nullptr restores Qt's.
void SetUserDialogs(TUserDialogs* dialogs);

}  // namespace korval::widgets
