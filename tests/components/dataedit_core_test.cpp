// The rules of the numeric entry field: validation with its messages, the limits, the label.
#include <gtest/gtest.h>

#include <string>

#include "components/DataEditCore.hpp"
#include "components/Errors.hpp"
#include "components/Units.hpp"

namespace korval::components {
namespace {

// Leaving a field: the message shown (empty when accepted) and the text afterwards.
TEST(DataEditCore, ValidationMessagesAndTextAfterwards) {
  // Each case is one field made fresh: the limits to set, the text typed, the message Validate
  // must return (empty means accepted) and the text the field holds afterwards.
  struct Case {
    const char* name;
    bool integer_only;
    long double min, max;
    const char* typed;
    const char* message;
    const char* text_after;
  };
  // The default limits, so cases that use ±kBig test evaluation and integer rules with no range in
  // the way.
  constexpr long double kBig = TDataEditCore::kLargest;
  const Case cases[] = {
      {"expression shown as its value", false, -kBig, kBig, "12/4", "", "3"},
      {"eighteen digits", false, -kBig, kBig, "2/3", "", "0.666666666666666667"},
      {"below the minimum", false, 2, 10, "1", "Entry must be greater than or equal to 2", "2"},
      {"above the maximum", false, 2, 10, "11", "Entry must be less than or equal to 10", "10"},
      {"at the limits", false, 2, 10, "10", "", "10"},
      {"fraction in an integer field", true, -kBig, kBig, "2.5", "Entry must be an integer.", "2.5"},
      {"letters in an integer field", true, -kBig, kBig, "abc", "Entry must be a valid integer.", "abc"},
      {"letters", false, -kBig, kBig, "abc", "Entry could not be evaluated:\ninvalid character(s) in expression", "abc"},
      {"blank", false, -kBig, kBig, "", "Entry could not be evaluated:\nentry cannot be blank", ""},
      {"arithmetic fault", false, -kBig, kBig, "1/0", "Entry could not be evaluated:\ndivision by zero", "1/0"},
  };
  // Setting the maximum before the minimum keeps the lower limit at or below the upper one at
  // every step for the ranges used here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDataEditCore field;
    field.SetIntegerOnly(c.integer_only);
    field.SetMaxVal(c.max);
    field.SetMinVal(c.min);
    field.SetText(c.typed);
    // Validate both returns the message and rewrites the text: an accepted expression becomes its
    // value ("12/4" gives "3"), an out-of-range value becomes the nearest limit ("11" with maximum
    // 10 gives "10"), and evaluation or integer refusals leave the typed text.
    EXPECT_EQ(field.Validate(), c.message);
    EXPECT_EQ(field.Text(), c.text_after);
    // Valid() agrees with the message: true exactly when Validate returned an empty string.
    EXPECT_EQ(field.Valid(), *c.message == '\0');
  }
}

// A fresh field reads "0" with limits ±kLargest; "-1e4933" fails inside the evaluator as an
// overflow, before any comparison with the minimum could give a limit message.
TEST(DataEditCore, DefaultLimitsAreTheLargestExtendedReals) {
  TDataEditCore field;
  EXPECT_EQ(field.Text(), "0");
  EXPECT_EQ(field.MaxVal(), TDataEditCore::kLargest);
  EXPECT_EQ(field.MinVal(), -TDataEditCore::kLargest);
  field.SetText("-1e4933");  // beyond every extended real: the evaluator refuses it
  EXPECT_EQ(field.Validate(), "Entry could not be evaluated:\nnumber too large (overflow)");
}

// Trace: value 8; maximum 5 clamps the value to 5; a minimum of 7 above that maximum puts both
// limits at 5; a maximum of 3 below the minimum leaves the maximum at 5.
TEST(DataEditCore, LimitsMoveTheValueAndEachOther) {
  TDataEditCore field;
  field.SetNumber(8);
  field.SetMaxVal(5);  // below the value: the value follows
  EXPECT_EQ(field.Text(), "5");
  field.SetMinVal(7);  // above the upper limit: both at the old upper limit
  EXPECT_EQ(field.MinVal(), 5);
  EXPECT_EQ(field.MaxVal(), 5);
  field.SetMaxVal(3);  // below the lower limit: stays at it
  EXPECT_EQ(field.MaxVal(), 5);

  // An integer-only field takes the 32-bit signed range as its limits and clamps a larger
  // requested maximum (1e12) to 2147483647.
  TDataEditCore integral;
  integral.SetIntegerOnly(true);
  EXPECT_EQ(integral.MinVal(), -2147483648.0L);
  EXPECT_EQ(integral.MaxVal(), 2147483647.0L);
  integral.SetMaxVal(1e12L);
  EXPECT_EQ(integral.MaxVal(), 2147483647.0L);

  TDataEditCore typing;  // a text being typed has no value yet: the limit is set all the same
  typing.SetText("2*");
  typing.SetMaxVal(1);
  EXPECT_EQ(typing.MaxVal(), 1);
  EXPECT_EQ(typing.Text(), "2*");
  typing.SetNumber(4);
  EXPECT_EQ(typing.Text(), "1");
}

// Hexadecimal text rounds the value to an integer with halves going to even, writes at least four
// hex digits after '$', and falls back to decimal for negative values.
TEST(DataEditCore, HexadecimalValueText) {
  TDataEditCore field;
  field.SetHex(true);
  struct Case {
    long double value;
    const char* text;
    long double read_back;
  };
  const Case cases[] = {
      {255, "$00FF", 255},
      {2.5L, "$0002", 2},  // halves to even
      {3.5L, "$0004", 4},
      {0x123456L, "$123456", 0x123456L},
      {-1, "-1", -1},  // no hexadecimal form reads back as a negative value
  };
  for (const Case& c : cases) {
    field.SetNumber(c.value);
    EXPECT_EQ(field.Text(), c.text) << static_cast<double>(c.value);
    EXPECT_EQ(field.Number(), c.read_back) << static_cast<double>(c.value);
  }
  // "$1F*2" is 31 times 2, that is 62, written back as "$003E".
  field.SetText("$1F*2");
  EXPECT_EQ(field.Validate(), "");
  EXPECT_EQ(field.Text(), "$003E");
}

// The units string resolves through the current unit system: "L2" shows ft by default and m under
// SI; 0 selects English units and 7 selects dimensional units, which show the raw string.
TEST(DataEditCore, LabelShowsTheUnitsOfTheCurrentSystem) {
  TDataEditCore field;
  field.SetCaption("Depth from ground surface to base of foundation");
  EXPECT_EQ(field.LabelText(), "Depth from ground surface to base of foundation");
  field.SetUnitsString("L2");
  EXPECT_EQ(field.LabelText(), "Depth from ground surface to base of foundation (ft)");
  field.SetUnits(kSIUnits);
  EXPECT_EQ(field.LabelText(), "Depth from ground surface to base of foundation (m)");
  field.SetUnits(0);
  EXPECT_EQ(field.Units(), kEnglishUnits);
  field.SetUnits(7);
  EXPECT_EQ(field.Units(), kDimensionalUnits);
  EXPECT_EQ(field.LabelText(), "Depth from ground surface to base of foundation (L2)");
}

TEST(DataEditCore, OperatorKeysExtendTheExpression) {
  for (const char key : std::string("+-/*^=%!")) EXPECT_TRUE(TDataEditCore::ExtendsExpression(key)) << key;
  // The string is built with an explicit length of 6 so the NUL character is one of the keys
  // tested.
  for (const char key : std::string("0.a( \0", 6)) EXPECT_FALSE(TDataEditCore::ExtendsExpression(key)) << key;
}

// Number() has no value to return for an unevaluable text, so it throws EAssignError.
TEST(DataEditCore, NumberOfAnInvalidTextRaises) {
  TDataEditCore field;
  field.SetText("2+");
  EXPECT_THROW(field.Number(), EAssignError);
}

}  // namespace
}  // namespace korval::components
