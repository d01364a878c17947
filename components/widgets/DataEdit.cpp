/*
 * Qt wrapper around TDataEditCore: the line edit's text is copied into the core on every change,
 * and after each core operation that can rewrite the text ShowCoreText copies it back. Leaving the
 * field by user navigation, or pressing Enter, runs Validate, which shows the core's message and
 * queues the focus back to the field; the label set with SetEditLabel is kept in step with
 * caption, units and enabled state.
 */
#include "components/widgets/DataEdit.hpp"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "components/widgets/Guard.hpp"
#include "components/widgets/UserDialogs.hpp"

namespace korval::widgets {

TDataEdit::TDataEdit(QWidget* parent) : QLineEdit(parent) {
  // Puts the core's initial "0" into the line edit.
  ShowCoreText();
  // Keeps the core's text equal to what is typed, so Number and Validate always work on the
  // current text.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { core_.SetText(text.toStdString()); });
}

void TDataEdit::SetCaption(const QString& caption) {
  core_.SetCaption(caption.toStdString());
  RefreshLabel();
}

void TDataEdit::SetEditLabel(QLabel* label) {
  label_ = label;
  if (label) label->setBuddy(this);
  RefreshLabel();
}

void TDataEdit::SetUnitsString(const QString& units) {
  core_.SetUnitsString(units.toStdString());
  RefreshLabel();
}

void TDataEdit::SetUnits(int system) {
  core_.SetUnits(system);
  RefreshLabel();
}

void TDataEdit::SetIntegerOnly(bool integer_only) {
  core_.SetIntegerOnly(integer_only);
  ShowCoreText();
}

void TDataEdit::SetMinVal(long double value) {
  core_.SetMinVal(value);
  ShowCoreText();
}

void TDataEdit::SetMaxVal(long double value) {
  core_.SetMaxVal(value);
  ShowCoreText();
}

long double TDataEdit::Number() const { return core_.Number(); }

void TDataEdit::SetNumber(long double value) {
  core_.SetNumber(value);
  ShowCoreText();
}

bool TDataEdit::Validate() {
  // Emitted before the core rewrites the text, so listeners still see the expression as typed.
  emit Exited();
  const std::string message = core_.Validate();
  // Shows the plain value, or the limit the text was set to when the value lay beyond it.
  ShowCoreText();
  if (message.empty()) return true;
  UserDialogs().Information(this, QString::fromStdString(message));
  // Back to the refused field, once the focus change that led here is over.
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) setFocus(Qt::OtherFocusReason);
  });
  return false;
}

void TDataEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  emit Entered();
}

void TDataEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
      break;
    default:
      return;  // a message box, popup or window switch takes the focus only for a while
  }
  // While a validation is already running, from Enter or an earlier focus loss, a further focus
  // loss starts no second one.
  if (validating_) return;
  validating_ = true;
  // Guarded turns an exception from evaluation into an information box instead of letting it reach
  // Qt's event loop.
  Guarded(this, [this] { Validate(); });
  validating_ = false;
}

void TDataEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter validates and stays in the field; it presses no default button.
    validating_ = true;
    Guarded(this, [this] { Validate(); });
    validating_ = false;
    // With everything selected the next digit replaces the value, while an operator extends it
    // (see below).
    selectAll();
    event->accept();
    return;
  }
  const QString typed = event->text();
  // Only a single typed character counts, and the whole non-empty text must be selected; toLatin1
  // gives 0 for characters outside Latin-1.
  if (typed.size() == 1 && components::TDataEditCore::ExtendsExpression(typed.front().toLatin1()) &&
      !text().isEmpty() && selectedText() == text()) {
    end(false);  // the operator goes after the value instead of replacing it
  }
  QLineEdit::keyPressEvent(event);
}

void TDataEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  // The label is enabled and disabled together with the field.
  if (event->type() == QEvent::EnabledChange) RefreshLabel();
}

void TDataEdit::ShowCoreText() {
  const QString shown = QString::fromStdString(core_.Text());
  // Setting only differing text avoids resetting the caret and a needless textChanged round trip
  // into the core.
  if (text() != shown) setText(shown);
}

void TDataEdit::RefreshLabel() {
  // label_ is a QPointer, so a label that has been deleted reads as null and is skipped.
  if (!label_) return;
  label_->setEnabled(isEnabled());
  label_->setText(QString::fromStdString(core_.LabelText()));
}

}  // namespace korval::widgets
