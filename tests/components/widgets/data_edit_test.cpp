// The numeric entry field driven with keys and focus changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "components/Units.hpp"
#include "components/widgets/DataEdit.hpp"
#include "widget_test_support.hpp"

namespace korval::widgets {
namespace {

// A window with two fields and a label for the first, active and focused on the first field.
class DataEditTest : public ::testing::Test {
 protected:
  DataEditTest() : field(new TDataEdit), next(new TDataEdit), label(new QLabel) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(next);
    field->SetEditLabel(label);
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus(Qt::OtherFocusReason);
  }

  // Types `text` over the field's text and leaves the field by Tab.
  void TypeAndTab(const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
  }

  testing::RecordingDialogs dialogs;
  QWidget window;
  TDataEdit* field;
  TDataEdit* next;
  QLabel* label;
};

// Leaving by Tab: an accepted text shows its value and the focus moves on; a refused one is
// explained and the field takes the focus back.
TEST_F(DataEditTest, LeavingByTabValidates) {
  struct Case {
    const char* name;
    const char* typed;
    const char* message;
    const char* text_after;
  };
  const Case cases[] = {
      {"expression", "12/4", "", "3"},
      {"below the minimum", "1", "Entry must be greater than or equal to 2", "2"},
      {"above the maximum", "11", "Entry must be less than or equal to 10", "10"},
      {"letters", "abc", "Entry could not be evaluated:\ninvalid character(s) in expression", "abc"},
  };
  field->SetMinVal(2);
  field->SetMaxVal(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
    TypeAndTab(QString::fromUtf8(c.typed));
    const bool accepted = *c.message == '\0';
    EXPECT_EQ(dialogs.Take(), accepted ? QStringList() : QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(field->text(), QString::fromUtf8(c.text_after));
    if (accepted) {
      EXPECT_TRUE(next->hasFocus());
    } else {
      EXPECT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
    }
  }
}

TEST_F(DataEditTest, IntegerFieldMessages) {
  field->SetIntegerOnly(true);
  TypeAndTab("2.5");
  EXPECT_EQ(dialogs.Take(), QStringList{"Entry must be an integer."});
  ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
  TypeAndTab("abc");
  EXPECT_EQ(dialogs.Take(), QStringList{"Entry must be a valid integer."});
}

// A message box, a popup or another window taking the focus validates nothing.
TEST_F(DataEditTest, PassingFocusLossesDoNotValidate) {
  field->setText("abc");
  for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::OtherFocusReason}) {
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(field, &out);
  }
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_EQ(field->text(), "abc");
  EXPECT_FALSE(field->Validate());
  EXPECT_EQ(dialogs.Take().size(), 1);
}

// Enter validates and selects the value: an operator then extends the expression, a digit
// replaces the value. Enter presses no default button.
TEST_F(DataEditTest, EnterSelectsTheValueAndOperatorsExtendIt) {
  field->setText("12/4");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(field->text(), "3");
  EXPECT_EQ(field->selectedText(), "3");
  QTest::keyClicks(field, "*2");
  EXPECT_EQ(field->text(), "3*2");
  QTest::keyClick(field, Qt::Key_Enter);
  EXPECT_EQ(field->text(), "6");
  QTest::keyClicks(field, "5");
  EXPECT_EQ(field->text(), "5");
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DataEditTest, ExitFiresBeforeValidationWithTheTypedText) {
  QString seen;
  QObject::connect(field, &TDataEdit::Exited, [&] { seen = field->text(); });
  TypeAndTab("2*3");
  EXPECT_EQ(seen, "2*3");
  EXPECT_EQ(field->text(), "6");
  EXPECT_EQ(field->Number(), 6.0L);
}

TEST_F(DataEditTest, LabelFollowsCaptionUnitsAndEnabledState) {
  field->SetCaption("Depth from ground surface to base of foundation");
  EXPECT_EQ(label->text(), "Depth from ground surface to base of foundation");
  field->SetUnitsString("L2");
  EXPECT_EQ(label->text(), "Depth from ground surface to base of foundation (ft)");
  field->SetUnits(components::kSIUnits);
  EXPECT_EQ(label->text(), "Depth from ground surface to base of foundation (m)");
  field->setEnabled(false);
  EXPECT_FALSE(label->isEnabled());
  EXPECT_EQ(label->buddy(), field);
}

}  // namespace
}  // namespace korval::widgets
