// The side view in the YZ plane: the section of PileSide with Y as its horizontal axis.
#pragma once

#include "views/widgets/PileSide.hpp"

namespace korval::views {

class TDlgSideViewYZ : public TSideView {
 public:
  explicit TDlgSideViewYZ(app::TProgramData& project, QWidget* parent = nullptr);
};

}  // namespace korval::views
