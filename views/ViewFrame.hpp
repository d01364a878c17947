// What the top view and the two side views share: the extent of the drawing, its fit to a
// window, the mapping between drawing and pixels, the number texts of the mouse read-out, the
// messages of a table cell that cannot be read, and the printer resolution estimate.
#pragma once

#include <cmath>
#include <string>

#include "components/Errors.hpp"

namespace korval::views {

// A rectangle of the drawing in project length units. The top view has its vertical plan
// coordinate growing upward (top > bottom), the side views their depth growing downward
// (top < bottom); the mappings below serve both.
struct TExtent {
  long double left = 0, right = 0, top = 0, bottom = 0;

  // A view whose extent has no width or no height draws nothing and ignores the mouse.
  bool Disabled() const { return right == left || top == bottom; }
};

// The extent widened to the aspect ratio of a client area of w x h pixels, about the drawing's
// origin (not about the extent's centre): a = (w/h) / (width/height); a >= 1 widens left and
// right by a, otherwise top and bottom by 1/a. Then every side is moved `margin` times further
// from the origin. The extent is returned unchanged when it is disabled or the area is empty.
TExtent Fitted(const TExtent& drawing, int w, int h, long double margin = 1);

// The mapping of a shown extent onto a surface of `width` x `height` pixels whose first row is
// `y_offset`: a window's client area, or a band of a printed page.
struct TMapping {
  TExtent shown;
  long double width = 0, height = 0;
  long y_offset = 0;

  long ToX(long double h) const { return std::lround(width * (h - shown.left) / (shown.right - shown.left)); }
  long ToY(long double v) const {
    return std::lround(height * (v - shown.top) / (shown.bottom - shown.top)) + y_offset;
  }
  long double FromX(long double px) const { return px / width * (shown.right - shown.left) + shown.left; }
  long double FromY(long double py) const {
    return (py - y_offset) / height * (shown.bottom - shown.top) + shown.top;
  }
};

// A coordinate of the mouse read-out: fixed notation with one decimal, or with more than six
// digits before the point the general form with six significant digits. Locale independent.
std::string FormatReadout(long double value);

// The number of a layer label: shortest general form with up to 15 significant digits.
std::string FormatLabel(long double value);

// The message shown for a table cell that cannot be read while a view builds its drawing: a
// missing row means a pile (or foundation) without sections; a cell of the wrong kind gives
// its own message.
inline constexpr const char* kMissingSections = "One or more Pile Types does not have any sections";
std::string CellErrorMessage(const components::EListError&);
std::string CellErrorMessage(const components::EInvalidCast& error);

// Runs `read`; a cell that cannot be read gives its message, success gives an empty text.
// Other failures pass on.
template <class Read>
std::string ReadCells(Read&& read) {
  try {
    read();
  } catch (const components::EListError& e) {
    return CellErrorMessage(e);
  } catch (const components::EInvalidCast& e) {
    return CellErrorMessage(e);
  }
  return {};
}

// The printer resolution (dots per inch) guessed from a page of `pixels` along a side that is
// `inches` long on the usual paper, snapped to the nearest standard resolution: below 76 -> 75,
// to 125 -> 100, to 225 -> 150, to 449 -> 300, to 899 -> 600, above -> 1200.
int EstimatedResolution(int pixels, int inches);

}  // namespace korval::views
