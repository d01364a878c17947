/*
 * Builds the control-options window, the project-title window and the About dialog. The first two
 * derive from TDataForm: Loaded copies the project's values into their widgets, Stored copies them
 * back, and their handlers call Changed on each edit. The options window works on two values: the
 * text-editor path held by the data context, which is shared with the main window, and the
 * project's StiffnessMatrix switch, which its checkbox writes at once. The About dialog only shows
 * fixed texts and closes with its OK button.
 */
#include "app/forms/OptionForms.hpp"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "components/widgets/Guard.hpp"
#include "components/widgets/UserDialogs.hpp"
#include "korval/version.hpp"

namespace korval::app {

// ---- control options ----

TDlgOptions::TDlgOptions(TDataContext context, QWidget* parent)
    : TDataForm(std::move(context), QStringLiteral("Control Options"), parent),
      word_(new QLineEdit(this)),
      browse_(new QPushButton(QStringLiteral("&Browse..."), this)),
      matrix_(new QCheckBox(QStringLiteral("Generate Foundation Stiffness Matrix"), this)) {
  auto* label = new QLabel(QStringLiteral("&Text Editor:"), this);
  label->setBuddy(word_);
  // The field is at least as wide as 40 letters x in its own font, so the width follows the font
  // rather than a pixel count.
  word_->setMinimumWidth(word_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
  auto* row = new QHBoxLayout;
  row->addWidget(word_, 1);
  row->addWidget(browse_);
  Column().addWidget(label);
  Column().addLayout(row);
  Column().addWidget(matrix_);
  // Only typing counts as a change: textEdited is not emitted by setText, so Loaded filling the
  // field marks nothing.
  connect(word_, &QLineEdit::textEdited, this, [this] { Changed(); });
  connect(browse_, &QPushButton::clicked, this, [this] { widgets::Guarded(this, [this] { BtnBrowseClick(); }); });
  // CheckBox1Click: the switch follows the box at once.
  connect(matrix_, &QCheckBox::toggled, this, [this](bool checked) {
    // A toggle made while Loading() reports true writes nothing back and marks no change.
    if (Loading()) return;
    Project().StiffnessMatrix = checked ? 1 : 0;
    Changed();
  });
}

// Any executable file may be the editor; the dialog cannot filter on that, so a choice that is
// not executable is explained and not taken.
void TDlgOptions::BtnBrowseClick() {
  const QString chosen = widgets::UserDialogs().OpenFileName(this, QStringLiteral("Text Editor"), word_->text(),
                                                            QStringLiteral("All Files (*)"));
  // An empty result, such as from cancelling, leaves the field as it was.
  if (chosen.isEmpty()) return;
  const QFileInfo file(chosen);
  // Directories and files without execute permission are both turned away here.
  if (!file.isFile() || !file.isExecutable()) {
    widgets::UserDialogs().Information(this, QStringLiteral("\"%1\" is not a program that can be run.").arg(chosen));
    return;
  }
  // absoluteFilePath resolves a relative choice against the current directory, so the field always
  // holds a full path.
  word_->setText(file.absoluteFilePath());
  Changed();
}

void TDlgOptions::Loaded() {
  // path is a reference to the context's value. Filling in kDefaultEditor here therefore changes
  // the shared setting itself, even if the window is never stored, and it does not call Changed.
  QString& path = Context().word_processor();
  if (path.isEmpty()) path = QString::fromLatin1(kDefaultEditor);
  word_->setText(path);
  // Any value other than 1 shows an unchecked box.
  matrix_->setChecked(Project().StiffnessMatrix == 1);
}

void TDlgOptions::Stored() {
  // The text is written as it stands, an empty one included; the next Loaded turns an empty path
  // back into kDefaultEditor.
  Context().word_processor() = word_->text();
  Project().StiffnessMatrix = matrix_->isChecked() ? 1 : 0;
}

// ---- project title ----

TdlgTitle::TdlgTitle(TDataContext context, QWidget* parent)
    : TDataForm(std::move(context), QStringLiteral("Project Title"), parent), title_(new QLineEdit(this)) {
  auto* label = new QLabel(QStringLiteral("Enter text line for project description:"), this);
  label->setBuddy(title_);
  title_->setMaxLength(kMaxLength);
  // The field is at least as wide as 60 letters x in its own font.
  title_->setMinimumWidth(title_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
  Column().addWidget(label);
  Column().addWidget(title_);
  // The title is one line of the project file: a pasted line break becomes a blank.
  connect(title_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Setting the cleaned text below emits textChanged again. That second call finds no break and
    // returns here, so the replacement runs once.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) return;
    const int cursor = title_->cursorPosition();
    QString line = text;
    // "\r\n" is replaced first so that a two-character break becomes one blank: "a\r\nb" gives "a
    // b", not "a  b".
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    title_->setText(line.left(kMaxLength));
    // setText moves the cursor to the end, so its former place is put back.
    title_->setCursorPosition(cursor);
  });
}

// fromStdString reads the project's std::string as UTF-8.
void TdlgTitle::Loaded() { title_->setText(QString::fromStdString(Project().Title)); }

void TdlgTitle::Stored() {
  const std::string text = title_->text().toStdString();
  // An unchanged title is neither written nor marked as a change, so opening and leaving the
  // window leaves the project unmodified.
  if (text == Project().Title) return;
  Project().Title = text;
  Changed();
}

// ---- About box ----

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About KORVAL"));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
  top->addWidget(icon, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  auto* product = new QLabel(QStringLiteral("KORVAL"), this);
  QFont bold = product->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.5);
  product->setFont(bold);
  // KORVAL_VERSION is joined to the literal at compile time, so it has to expand to a string
  // literal.
  auto* version = new QLabel(QStringLiteral("Version " KORVAL_VERSION), this);
  version->setObjectName(QStringLiteral("Version"));
  auto* description = new QLabel(QStringLiteral("A program for Dynamic Analysis of Both Shallow and Deep Foundations "
                                                "Under Harmonic, Transient and Random Loading"),
                                 this);
  description->setWordWrap(true);
  auto* notice = new QLabel(QStringLiteral("KORVAL is provided to engineers as an aid; the engineer remains "
                                           "responsible for checking every result before it is used in design."),
                            this);
  notice->setWordWrap(true);
  auto* contact = new QLabel(QStringLiteral("Questions and reports of faults: the KORVAL development team."), this);
  contact->setWordWrap(true);
  // The labels stack in this order: name, version, description, notice, contact.
  for (QLabel* label : {product, version, description, notice, contact}) texts->addWidget(label);
  top->addLayout(texts, 1);
  column->addLayout(top);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // OK is the default button, so Enter closes the box.
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  column->addWidget(buttons);
  setMinimumWidth(420);
}

}  // namespace korval::app
