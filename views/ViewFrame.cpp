/*
 * Implements the helpers shared by the views: fitting an extent to a window's shape, the number
 * texts of the read-out and labels, the messages of unreadable cells, and the printer resolution
 * guess.
 */
#include "views/ViewFrame.hpp"

#include <charconv>

#include "components/NumberFormat.hpp"

namespace korval::views {

TExtent Fitted(const TExtent& drawing, int w, int h, long double margin) {
  if (drawing.Disabled() || w <= 0 || h <= 0) return drawing;
  TExtent shown = drawing;
  // Example: a 400 x 200 window over an extent 10 wide and 10 high gives a = 2, so left and right
  // double; a 200 x 400 window gives a = 0.5, so top and bottom double. fabs serves both the
  // upward and downward vertical orientations.
  const long double a = (static_cast<long double>(w) / h) /
                        ((drawing.right - drawing.left) / std::fabs(drawing.top - drawing.bottom));
  if (a >= 1) {
    shown.left *= a;
    shown.right *= a;
  } else {
    shown.top /= a;
    shown.bottom /= a;
  }
  shown.left *= margin;
  shown.right *= margin;
  shown.top *= margin;
  shown.bottom *= margin;
  return shown;
}

std::string FormatReadout(long double value) {
  // From 999999.95 on, rounding to tenths would give seven digits before the point.
  if (std::fabs(value) >= 999999.95L) return components::FormatGeneral(value, 6);
  // Halves round away from zero (1.25 reads 1.3).
  const double tenths = static_cast<double>(std::round(value * 10) / 10);
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, tenths, std::chars_format::fixed, 1);
  std::string result(text, end.ptr);
  // A small negative such as -0.04 rounds to -0.0, which is shown as 0.0.
  if (result == "-0.0") result = "0.0";
  return result;
}

std::string FormatLabel(long double value) { return components::FormatGeneral(value, 15); }

std::string CellErrorMessage(const components::EListError&) { return kMissingSections; }
std::string CellErrorMessage(const components::EInvalidCast& error) { return error.what(); }

int EstimatedResolution(int pixels, int inches) {
  // Integer division: 2550 pixels over 10 inches gives 255, which snaps to 300.
  const int estimate = pixels / inches;
  if (estimate < 76) return 75;
  if (estimate <= 125) return 100;
  if (estimate <= 225) return 150;
  if (estimate <= 449) return 300;
  if (estimate <= 899) return 600;
  return 1200;
}

}  // namespace korval::views
