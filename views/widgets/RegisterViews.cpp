/*
 * Registers one factory per geometry window kind (the top view and the XZ and YZ side views), each
 * building its view over the main form's project data.
 */
#include "app/widgets/Main.hpp"
#include "views/widgets/PileSideYZ.hpp"
#include "views/widgets/PileTop.hpp"

namespace korval::views {

void RegisterGeometryViews() {
  // Registration builds no view; each lambda creates a new view only when the factory is later
  // called with a main form.
  app::SetDataWindowFactory(app::TWindowKind::TopView,
                            [](app::TMainForm& form) { return new TDlgTopView(form.Project()); });
  app::SetDataWindowFactory(app::TWindowKind::SideViewXZ,
                            [](app::TMainForm& form) { return new TDlgSideViewXZ(form.Project()); });
  app::SetDataWindowFactory(app::TWindowKind::SideViewYZ,
                            [](app::TMainForm& form) { return new TDlgSideViewYZ(form.Project()); });
}

}  // namespace korval::views
