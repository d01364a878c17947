// An analysis run from the program's menu with the real engine library beside the program, the
// Graphics menu it enables and the plot windows it opens; a new project clears them again.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <fstream>
#include <string>

#include "graphics/widgets/PlotForm.hpp"
#include "window_fixture.hpp"

namespace korval::app::testing {
namespace {

using P = graphics::TResultPlot;

TEST_F(MainWindowTest, RunFromTheMenuOpensItsPlotsAndNewClosesThem) {
  form->OpenFile(CopyExample("circular-halfspace.kvd"));
  const QStringList graphics_items = {"&Translational Stiffness (Kxx, Kyy, Kww)", "Rotational Stiffness (Kppx, Kppy, Kzt)",
                                      "Translational Damping (Cxx, Cyy, Cww)", "Rotational Damping (Cppx, Cppy, Czt)",
                                      "Footing Response Amplitude (Displacement)", "Footing Response Amplitude (Rotation)"};
  // Before any run, no results are loaded, so every plot item is disabled.
  for (const QString& item : graphics_items) EXPECT_FALSE(Item({"&Graphics", item})->isEnabled());

  Item({"&Computation", "&Run Analysis"})->trigger();
  // The fake dialogs collect the completion message, and exactly one message is expected, so an
  // error box would fail here.
  ASSERT_EQ(dialogs.messages,
            QStringList{"Computations are completed. Please, check output file for results or error messages."});
  EXPECT_TRUE(Item({"&Computation", "Edit &Output Text"})->isEnabled());

  std::ifstream kvp(Path("circular-halfspace.kvp"));
  int count = 0;
  // The first number in the .kvp file is the number of frequency points, and every plot curve must
  // have that many points.
  kvp >> count;
  ASSERT_GT(count, 1);
  for (const QString& item : graphics_items) {
    QAction* action = Item({"&Graphics", item});
    ASSERT_TRUE(action->isEnabled()) << item.toStdString();
    action->trigger();
  }
  const QList<QMdiSubWindow*> windows = form->MdiArea().subWindowList();
  // Each item opens its own subwindow, so six items give six windows.
  ASSERT_EQ(windows.size(), 6);
  for (QMdiSubWindow* window : windows) {
    auto* plot = dynamic_cast<graphics::TPlotForm*>(window->widget());
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->Plot().LineCount(), 3);
    EXPECT_EQ(plot->Plot().PointCount(), count);
  }
  EXPECT_EQ(form->Results().Plots()[P::pltRealKXX].CurveName(2), "Kww");

  form->FileNewClick();
  // Subwindows close after the event loop runs, so this polls.
  EXPECT_TRUE(Eventually([&] { return form->MdiArea().subWindowList().isEmpty(); }));
  // New empties the loaded plots, and the items are disabled again.
  EXPECT_EQ(form->Results().Plots()[P::pltRealKXX].LineCount(), 0);
  for (const QString& item : graphics_items) EXPECT_FALSE(Item({"&Graphics", item})->isEnabled());
}

}  // namespace
}  // namespace korval::app::testing
