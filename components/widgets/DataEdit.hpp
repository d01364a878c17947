// The numeric entry field: a line edit whose text is an expression, with limits, an integer
// switch, a unit string and a caption label that shows the units of the current system.
//
// Leaving the field by Tab, Backtab, the mouse or a shortcut validates it (see
// DataEditCore.hpp): the text becomes the plain value, or an information box explains the
// refusal and the field takes the focus back. A message box or popup taking the focus for a
// moment validates nothing. Enter validates and selects the whole text; an operator typed
// over the selected value extends the expression instead of replacing it.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "components/DataEditCore.hpp"

namespace korval::widgets {

class TDataEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TDataEdit(QWidget* parent = nullptr);

  QString Caption() const { return QString::fromStdString(core_.Caption()); }
  void SetCaption(const QString& caption);
  // The label that shows the caption and units; its buddy becomes this field.
  QLabel* EditLabel() const { return label_; }
  void SetEditLabel(QLabel* label);
  QString UnitsString() const { return QString::fromStdString(core_.UnitsString()); }
  void SetUnitsString(const QString& units);
  int Units() const { return core_.Units(); }
  void SetUnits(int system);  // clamped to 1..3

  bool IntegerOnly() const { return core_.IntegerOnly(); }
  void SetIntegerOnly(bool integer_only);
  bool Hex() const { return core_.Hex(); }
  void SetHex(bool hex) { core_.SetHex(hex); }
  long double MinVal() const { return core_.MinVal(); }
  void SetMinVal(long double value);
  long double MaxVal() const { return core_.MaxVal(); }
  void SetMaxVal(long double value);

  // The value of the text; raises components::EAssignError when it cannot be evaluated.
  long double Number() const;
  // Shows `value`, clamped into the limits.
  void SetNumber(long double value);

  // Validates the text as leaving the field does; false after the message when it is refused.
  bool Validate();
  bool Valid() const { return core_.Valid(); }

 signals:
  // The field took the focus.
  void Entered();
  // The field is being validated; the text is still as typed.
  void Exited();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The core's text, in the line edit.
  void ShowCoreText();
  void RefreshLabel();

  components::TDataEditCore core_;
  QPointer<QLabel> label_;
  bool validating_ = false;
};

}  // namespace korval::widgets
