/*
 * Constructs the YZ side view: the shared section with its own caption.
 */
#include "views/widgets/PileSideYZ.hpp"

namespace korval::views {

TDlgSideViewYZ::TDlgSideViewYZ(app::TProgramData& project, QWidget* parent)
    : TSideView(project, TPlane::YZ, QStringLiteral("Side View (YZ-Plane)"), parent) {}

}  // namespace korval::views
