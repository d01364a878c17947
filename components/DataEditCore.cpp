/*
 * Holds a numeric entry field's text, its limits, its unit label and whether it is valid. The
 * value is never stored: it is always obtained by evaluating the text. SetNumber clamps a value to
 * the limits and writes it back through ValueText, in hexadecimal when hex_ is set. The setters
 * keep min_val_ at or below max_val_, and in integer mode they keep both within the 32-bit range.
 * Validate evaluates the text, rejects non-integers in integer mode, and replaces an out-of-range
 * text with the limit it broke.
 */
#include "components/DataEditCore.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "components/Errors.hpp"
#include "components/Evaluator.hpp"
#include "components/NumberFormat.hpp"
#include "components/Units.hpp"

namespace korval::components {
namespace {

// The range of a 32-bit signed int, used for the limits in integer mode.
constexpr long double kIntMin = -2147483648.0L;
constexpr long double kIntMax = 2147483647.0L;

// The field's own messages.
constexpr const char* kNotValidInteger = "Entry must be a valid integer.";
constexpr const char* kNotInteger = "Entry must be an integer.";
constexpr const char* kBelowMinimum = "Entry must be greater than or equal to ";
constexpr const char* kAboveMaximum = "Entry must be less than or equal to ";

long double ClampToInt(long double value) { return std::clamp(value, kIntMin, kIntMax); }

}  // namespace

// A system outside the known range is clamped to the nearest end.
void TDataEditCore::SetUnits(int system) { units_ = std::clamp(system, kEnglishUnits, kDimensionalUnits); }

std::string TDataEditCore::LabelText() const {
  if (units_string_.empty()) return caption_;
  return caption_ + " (" + FieldUnitsText(units_string_, units_) + ")";
}

void TDataEditCore::SetIntegerOnly(bool integer_only) {
  integer_only_ = integer_only;
  if (!integer_only) return;
  // Reapplying both limits clamps them to the int range and pulls the current text inside them.
  SetMaxVal(max_val_);
  SetMinVal(min_val_);
}

bool TDataEditCore::CurrentValue(long double& value) const {
  try {
    value = Number();
    return true;
  } catch (const EAssignError&) {
    return false;  // a text being typed has no value yet; limits are set all the same
  }
}

void TDataEditCore::SetMaxVal(long double value) {
  value = std::max(value, min_val_);
  if (integer_only_) value = ClampToInt(value);
  long double current;
  if (CurrentValue(current) && current > value) SetNumber(value);
  max_val_ = value;
}

void TDataEditCore::SetMinVal(long double value) {
  value = std::min(value, max_val_);
  if (integer_only_) value = ClampToInt(value);
  min_val_ = value;
  long double current;
  if (CurrentValue(current) && value > current) SetNumber(value);
}

long double TDataEditCore::Number() const { return EvaluateEntry(text_); }

void TDataEditCore::SetNumber(long double value) { text_ = ValueText(std::clamp(value, min_val_, max_val_)); }

std::string TDataEditCore::ValueText(long double value) const {
  // The hexadecimal form reads back only for integers from 0 to 2^64 - 1; other values keep the
  // general format, so that the text always evaluates to the value it shows.
  const long double rounded = std::nearbyint(value);  // halves to even in the default rounding mode
  // The negated test also sends NaN to the general format, because every comparison with NaN is
  // false. For example, 255 gives "$00FF" and -1 gives the general format.
  if (!hex_ || !(rounded >= 0 && rounded < 18446744073709551616.0L)) return FormatGeneral(value, kEntryDigits);
  char buf[24];
  // Upper-case hexadecimal, padded to at least four digits.
  std::snprintf(buf, sizeof buf, "$%04llX", static_cast<unsigned long long>(rounded));
  return buf;
}

std::string TDataEditCore::Validate() {
  valid_ = false;
  long double value;
  try {
    value = Number();
  } catch (const EAssignError& e) {
    return integer_only_ ? kNotValidInteger : e.what();
  }
  // For example, 2.5 fails this test, and the text is left unchanged.
  if (integer_only_ && value != std::trunc(value)) return kNotInteger;
  if (value < min_val_) {
    SetNumber(min_val_);
    return kBelowMinimum + ValueText(min_val_);
  }
  // Written as a negation so that NaN also lands here and is replaced by the maximum.
  if (!(value <= max_val_)) {
    SetNumber(max_val_);
    return kAboveMaximum + ValueText(max_val_);
  }
  // On success, the text is rewritten as the formatted value.
  text_ = ValueText(value);
  valid_ = true;
  return {};
}

bool TDataEditCore::ExtendsExpression(char key) {
  // True only for a key that is one of these operator characters.
  return key != '\0' && std::string_view("+-/*^=%!").find(key) != std::string_view::npos;
}

}  // namespace korval::components
