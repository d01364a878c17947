// The views opened from the main window's View Geometry menu on the current project.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "tests/app/widgets/window_fixture.hpp"
#include "views/widgets/PileSideYZ.hpp"
#include "views/widgets/PileTop.hpp"

namespace korval::views {
namespace {

using app::TWindowKind;

// Registers the geometry view factories for each test. The destructor resets the factories of all
// three view kinds to nullptr, so the registration does not outlast the fixture.
class ViewsInMainWindow : public app::testing::MainWindowTest {
 protected:
  ViewsInMainWindow() { RegisterGeometryViews(); }
  ~ViewsInMainWindow() override {
    for (TWindowKind kind : {TWindowKind::TopView, TWindowKind::SideViewXZ, TWindowKind::SideViewYZ})
      app::SetDataWindowFactory(kind, nullptr);
  }
};

TEST_F(ViewsInMainWindow, EachViewOpensOnceOnTheCurrentProject) {
  form->OpenFile(CopyExample("pile-group-battered.kvd"));
  Item({"&View Geometry", "Top View"})->trigger();
  Item({"&View Geometry", "Side View (XZ-Plane)"})->trigger();
  Item({"&View Geometry", "Side View (YZ-Plane)"})->trigger();
  // A second trigger of an open view activates the existing window, which is why three windows
  // remain and Top View ends up active.
  Item({"&View Geometry", "Top View"})->trigger();  // brought to the front, not made again
  EXPECT_EQ(form->MdiArea().subWindowList().size(), 3);
  auto* top = dynamic_cast<TDlgTopView*>(form->DataWindow(TWindowKind::TopView));
  auto* xz = dynamic_cast<TDlgSideViewXZ*>(form->DataWindow(TWindowKind::SideViewXZ));
  auto* yz = dynamic_cast<TDlgSideViewYZ*>(form->DataWindow(TWindowKind::SideViewYZ));
  ASSERT_TRUE(top && xz && yz);
  // The battered example holds six piles, so the top view has six circles and the XZ view six
  // bodies.
  EXPECT_EQ(top->Circles().size(), 6u);
  EXPECT_EQ(xz->Bodies().size(), 6u);
  EXPECT_EQ(form->MdiArea().activeSubWindow()->widget(), top);
  EXPECT_EQ(form->MdiArea().activeSubWindow()->windowTitle(), "Top View");
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ViewsInMainWindow, AViewOfPilesWithoutSectionsSaysSoAndCloses) {
  form->OpenFile(CopyExample("pile-group.kvd"));
  // With the pile section table emptied, opening a side view shows kMissingSections.
  form->Tables().PileData.SetRowCount(0);
  Item({"&View Geometry", "Side View (XZ-Plane)"})->trigger();
  EXPECT_EQ(dialogs.messages, QStringList{kMissingSections});
  // Entered again before it has closed (as when the message box goes away): no second message.
  form->DataWindow(TWindowKind::SideViewXZ)->LoadFields();
  EXPECT_EQ(dialogs.messages.size(), 1);
  // Closing happens later, so the test polls until the window list is empty and the main window no
  // longer knows the view.
  EXPECT_TRUE(Eventually([&] { return form->MdiArea().subWindowList().isEmpty(); }));
  EXPECT_EQ(form->DataWindow(TWindowKind::SideViewXZ), nullptr);
}

}  // namespace
}  // namespace korval::views
