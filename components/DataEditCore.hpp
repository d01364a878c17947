// The rules of the numeric entry field, without a window: the text typed, its limits, the
// caption label in the current unit system, the validation with its messages, and the keys
// that extend an expression. The widget (widgets/DataEdit) binds these to a line edit.
//
// The text is an expression (see Evaluator.hpp). Leaving the field evaluates it, checks it
// against the limits and replaces it by the plain value; a failed check gives the message the
// field shows, and the field keeps the focus.
#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace korval::components {

class TDataEditCore {
 public:
  // Default limits: the largest finite extended real and its negative.
  static constexpr long double kLargest = std::numeric_limits<long double>::max();

  // The text as typed or as set; a new field holds "0".
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  // Unit tokens of the quantity (`L2`, `F/L2^3`); empty for a dimensionless one.
  const std::string& UnitsString() const { return units_string_; }
  void SetUnitsString(std::string units) { units_string_ = std::move(units); }
  int Units() const { return units_; }
  void SetUnits(int system);  // clamped to 1..3

  // Caption, then the units of the current system in parentheses when there are any.
  std::string LabelText() const;

  bool IntegerOnly() const { return integer_only_; }
  // true confines both limits to the 32-bit signed range.
  void SetIntegerOnly(bool integer_only);
  // Values are shown as "$" and at least four upper-case hexadecimal digits.
  bool Hex() const { return hex_; }
  void SetHex(bool hex) { hex_ = hex; }

  long double MinVal() const { return min_val_; }
  long double MaxVal() const { return max_val_; }
  // A lower limit above MaxVal becomes MaxVal; a current value below the new limit is raised.
  void SetMinVal(long double value);
  // An upper limit below MinVal becomes MinVal; a current value above the new limit is lowered.
  void SetMaxVal(long double value);

  // The value of the text; raises EAssignError (or EMathError) when it cannot be evaluated.
  long double Number() const;
  // Sets the text to the value, clamped into the limits.
  void SetNumber(long double value);
  // The text that shows `value` (general format with 18 digits, or hexadecimal).
  std::string ValueText(long double value) const;

  // Evaluates the text, checks it against IntegerOnly and the limits and, when it passes,
  // replaces the text by the value. Returns the message to show, empty on success; a value
  // beyond a limit sets the text to that limit.
  std::string Validate();
  // Whether the last validation succeeded.
  bool Valid() const { return valid_; }

  // Whether typing `key` while the whole text is selected should append to the expression
  // (the caret moves to the end first) instead of replacing the value.
  static bool ExtendsExpression(char key);

 private:
  // The current value, or false when the text does not evaluate.
  bool CurrentValue(long double& value) const;

  std::string text_ = "0";
  std::string caption_;
  std::string units_string_;
  int units_ = 1;
  bool integer_only_ = false;
  bool hex_ = false;
  long double min_val_ = -kLargest;
  long double max_val_ = kLargest;
  bool valid_ = false;
};

}  // namespace korval::components
