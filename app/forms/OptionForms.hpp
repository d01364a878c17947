// The small windows of the program: the control options (the text editor and the stiffness
// matrix), the project title, and the About box.
#pragma once

#include <QDialog>

#include "app/forms/DataForm.hpp"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace korval::app {

// Control options: the text editor that shows the input and output files, and whether the
// engine generates the foundation stiffness matrix.
class TDlgOptions final : public TDataForm {
  Q_OBJECT

 public:
  // The editor used when none is set: the desktop's opener of text files.
  static constexpr const char* kDefaultEditor = "xdg-open";

  explicit TDlgOptions(TDataContext context, QWidget* parent = nullptr);
  QLineEdit& EdtWord() const { return *word_; }
  QCheckBox& CheckBox1() const { return *matrix_; }
  void BtnBrowseClick();

 private:
  void Loaded() override;
  void Stored() override;

  QLineEdit* word_;
  QPushButton* browse_;
  QCheckBox* matrix_;
};

// The project title: one line of at most 80 characters.
class TdlgTitle final : public TDataForm {
  Q_OBJECT

 public:
  static constexpr int kMaxLength = 80;

  explicit TdlgTitle(TDataContext context, QWidget* parent = nullptr);
  QLineEdit& TitleMemo() const { return *title_; }

 private:
  void Loaded() override;
  void Stored() override;

  QLineEdit* title_;
};

// The About box: the program, its version and what it does.
class TAboutBox final : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace korval::app
