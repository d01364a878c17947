// The main window's menus: their items, the enabling rules of each foundation kind, the unit
// and loading-kind switches and the windows that the commands open.
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSet>
#include <fstream>

#include "window_fixture.hpp"

namespace korval::app::testing {
namespace {

// Captions keep their ampersand mnemonic markers, because Menu and Item compare the action text
// exactly.
const QString kData = QStringLiteral("&Data");
const QString kGraphics = QStringLiteral("&Graphics");

// Titles are read from the menu bar in order. The File list then skips separators and hidden
// actions, so only the visible commands count.
TEST_F(MainWindowTest, MenusInOrderWithOneActionPerShortcut) {
  QStringList titles;
  for (QAction* action : form->menuBar()->actions()) titles << action->text();
  EXPECT_EQ(titles, QStringList({"&File", "&Data", "&Computation", "&Graphics", "&View Geometry", "&Window", "&Help"}));

  QStringList file;
  for (QAction* action : Menu("&File")->actions())
    if (!action->isSeparator() && action->isVisible()) file << action->text();
  EXPECT_EQ(file, QStringList({"&New", "&Open...", "&Save", "Save &As...", "E&xit"}));

  // Every QAction child of the window that has a shortcut is collected, and a second action on the
  // same key sequence fails at its own entry. The set must then equal exactly the three file
  // shortcuts, so a new shortcut anywhere has to be added here.
  QSet<QKeySequence> seen;
  for (QAction* action : form->findChildren<QAction*>()) {
    if (action->shortcut().isEmpty()) continue;
    EXPECT_FALSE(seen.contains(action->shortcut())) << action->shortcut().toString().toStdString();
    seen.insert(action->shortcut());
  }
  EXPECT_EQ(seen, QSet<QKeySequence>({QKeySequence("Ctrl+N"), QKeySequence("Ctrl+O"), QKeySequence("Ctrl+S")}));
}

TEST_F(MainWindowTest, DataMenuFollowsTheFoundationKind) {
  // Each case gives a foundation kind and whether each group of Data items is enabled for it.
  // side_caption is also the caption the side-soil item must carry for that kind, such as "Side
  // Soil of Pile Cap" for piles.
  struct Case {
    const char* name;
    int kind;
    bool pile, footing, foundation_layer, soil_layer, side_soil;
    const char* side_caption;
    bool soil_column;
  };
  const Case cases[] = {
      {"HALF-SPACE", kHalfSpace, false, true, false, false, true, "Side Soil of Fondation", false},
      {"PILE", kPile, true, false, false, true, true, "Side Soil of Pile Cap", false},
      {"STRATUM", kStratum, false, true, false, false, false, "Side Soil", false},
      {"MULTILAYER", kMultilayer, false, true, true, false, true, "Side Soil of Fondation", true},
  };
  const QStringList pile_items = {"&Pile Properties", "Pile Elements", "Pile Coordinates", "Pile Cap Mass Properties",
                                  "Pile Cap Shape/Dimension"};
  const QStringList footing_items = {"Foundation Dimension and Constants", "Footing Mass Parameters",
                                     "Option of Foundation Shape"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The kind is set directly on the project, and emitting aboutToShow is what brings the items
    // up to date before they are read.
    form->Project().FoundationKind = c.kind;
    emit Menu(kData)->aboutToShow();
    // A caption missing from the map gives a null action. For that reason the side-soil caption,
    // which changes with the kind, is asserted present before it is used.
    QMap<QString, QAction*> items;
    for (QAction* action : Menu(kData)->actions()) items[action->text()] = action;
    for (const QString& item : pile_items) EXPECT_EQ(items[item]->isEnabled(), c.pile) << item.toStdString();
    for (const QString& item : footing_items) EXPECT_EQ(items[item]->isEnabled(), c.footing) << item.toStdString();
    EXPECT_EQ(items["Foundation Layer"]->isEnabled(), c.foundation_layer);
    EXPECT_EQ(items["Soil &Layer Data"]->isEnabled(), c.soil_layer);
    // Soil below the footing or pile tip applies to every kind, so it is enabled in all four
    // cases.
    EXPECT_TRUE(items["Soil Data Below Footing/PileTip"]->isEnabled());
    ASSERT_TRUE(items.contains(c.side_caption));
    EXPECT_EQ(items[c.side_caption]->isEnabled(), c.side_soil);
    EXPECT_EQ(items["Soil Column Layer"]->isEnabled(), c.soil_column);
  }
}

TEST_F(MainWindowTest, MultilayerSoilColumnTakesTheLayersBelowTheSideSoil) {
  // With 5 foundation-element rows and 2 side-soil rows in D, opening the menu leaves 5 − 2 = 3
  // rows in Multisoil.
  form->Project().FoundationKind = kMultilayer;
  form->Tables().MultiElement.SetRowCount(5);
  form->Tables().D.SetRowCount(2);
  emit Menu(kData)->aboutToShow();
  EXPECT_EQ(form->Tables().Multisoil.RowCount(), 3);
}

// Without plot data of the project nothing in the Graphics menu is offered, whatever the project
// asks for; which plots a run's results offer is checked with real runs in amp_plot_run_test.cpp.
TEST_F(MainWindowTest, GraphicsMenuNeedsLoadedPlotDataOfTheProject) {
  struct Case {
    const char* name;
    bool loaded, file;
  };
  // The project is named, asks for a stiffness matrix and uses harmonic loading, so only the
  // plot-data state decides. The three cases are: the file exists but nothing is loaded, the flag
  // is set but the .kvp file is gone, and both are present but no plots were loaded.
  form->Project().FileName = Path("job.kvd").string();
  form->Project().StiffnessMatrix = 1;
  form->Project().LoadType = kHarmonicLoad;
  for (const Case& c : {Case{"nothing loaded", false, true}, Case{"plot-data file gone", true, false},
                        Case{"flag without loaded plots", true, true}}) {
    SCOPED_TRACE(c.name);
    // The plot-data file is removed before each case so that one written by an earlier case cannot
    // carry over.
    std::filesystem::remove(Path("job.kvp"));
    if (c.file) std::ofstream(Path("job.kvp")) << "\n";
    form->SetPlotDataLoaded(c.loaded);
    emit Menu(kGraphics)->aboutToShow();
    const QList<QAction*> items = Menu(kGraphics)->actions();
    ASSERT_EQ(items.size(), 7);
    for (QAction* item : items) EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
  }
}

TEST_F(MainWindowTest, ComputationItemsFollowTheFilesOfTheProject) {
  form->Project().FileName = Path("job.kvd").string();
  // At first only job.kvo exists. Run and the output text are enabled, but the input text is not
  // enabled until job.kvd is written, and no file for the notes is written at all.
  std::ofstream(Path("job.kvo")) << "\n";
  EXPECT_TRUE(Item({"&Computation", "&Run Analysis"})->isEnabled());
  EXPECT_FALSE(Item({"&Computation", "Edit I&nput Text"})->isEnabled());
  EXPECT_FALSE(Item({"&Computation", "Edit &Processor-Run Notes"})->isEnabled());
  EXPECT_TRUE(Item({"&Computation", "Edit &Output Text"})->isEnabled());
  std::ofstream(Path("job.kvd")) << "\n";
  EXPECT_TRUE(Item({"&Computation", "Edit I&nput Text"})->isEnabled());
}

TEST_F(MainWindowTest, UnitSwitchConvertsOnceMarksAndReloadsOpenWindows) {
  Fake(TWindowKind::Title);
  Item({kData, "&Title"})->trigger();
  TFakeWindow* window = FakeWindow(TWindowKind::Title);
  ASSERT_TRUE(window);
  // The worked numbers: switching to SI while already in SI changes nothing and leaves the project
  // unmodified. English then multiplies each length once by 3.280839895 feet per metre, so 10
  // becomes 32.80839895 and the D1 cell 3 becomes 9.842519685.
  form->Project().LengthX = 10;  // m
  form->Tables().D1.Cell(0, 0).SetFloat(3);
  // The load count is taken after the window opened, so that only the reload caused by the unit
  // switch is measured.
  const int loads = window->loads;

  Item({kData, "&Units", "&SI Units (kN, Mg, m)"})->trigger();  // already SI
  EXPECT_FALSE(form->IsModified());
  EXPECT_DOUBLE_EQ(static_cast<double>(form->Project().LengthX), 10.0);

  Item({kData, "&Units", "&English Units (lbs, slug, ft)"})->trigger();
  EXPECT_EQ(form->Project().Units, 1);
  EXPECT_NEAR(static_cast<double>(form->Project().LengthX), 32.80839895, 1e-9);
  EXPECT_NEAR(static_cast<double>(form->Tables().D1.Cell(0, 0).GetFloat()), 3 * 3.280839895, 1e-9);
  EXPECT_TRUE(form->IsModified());
  EXPECT_GT(window->loads, loads);
  EXPECT_TRUE(Item({kData, "&Units", "&English Units (lbs, slug, ft)"})->isChecked());
}

TEST_F(MainWindowTest, LoadingKindMarksEnablesItsDataAndClosesOtherLoadingWindows) {
  Fake(TWindowKind::Harmonic);
  Item({kData, "Harmonic Loading Data", "NonQuadratic"})->trigger();
  ASSERT_TRUE(FakeWindow(TWindowKind::Harmonic));
  // Non-quadratic was already the project's harmonic setting, so choosing it marks nothing.
  EXPECT_FALSE(form->IsModified());  // it was non-quadratic already

  // A loading window that refuses its entry keeps its kind of loading.
  FakeWindow(TWindowKind::Harmonic)->refuse = true;
  // The open Harmonic window fails to store, so the switch is abandoned: the load type, the
  // modified flag and the checked item all stay harmonic.
  Item({kData, "Option of Loading", "Transient Loading"})->trigger();
  EXPECT_EQ(form->Project().LoadType, kHarmonicLoad);
  EXPECT_FALSE(form->IsModified());
  EXPECT_TRUE(Item({kData, "Option of Loading", "Harmonic Loading"})->isChecked());
  FakeWindow(TWindowKind::Harmonic)->refuse = false;

  // Once the window accepts, only Transient Loading Data is enabled. The harmonic window is closed
  // later, not at once, hence Eventually.
  Item({kData, "Option of Loading", "Transient Loading"})->trigger();
  EXPECT_EQ(form->Project().LoadType, kTransientLoad);
  EXPECT_TRUE(form->IsModified());
  EXPECT_TRUE(Item({kData, "Option of Loading", "Transient Loading"})->isChecked());
  EXPECT_FALSE(Item({kData, "Harmonic Loading Data"})->isEnabled());
  EXPECT_TRUE(Item({kData, "Transient Loading Data"})->isEnabled());
  EXPECT_FALSE(Item({kData, "Random Loading Data"})->isEnabled());
  EXPECT_TRUE(Eventually([&] { return form->DataWindow(TWindowKind::Harmonic) == nullptr; }));

  form->SetModified(false);
  // Returning to harmonic enables its data submenu again, so Quadratic can be chosen; it sets the
  // project flag to 1 and becomes the checked item.
  Item({kData, "Option of Loading", "Harmonic Loading"})->trigger();
  Item({kData, "Harmonic Loading Data", "Quadratic"})->trigger();
  EXPECT_EQ(form->Project().Quadratic, 1);
  EXPECT_TRUE(form->IsModified());
  EXPECT_TRUE(Item({kData, "Harmonic Loading Data", "Quadratic"})->isChecked());
}

TEST_F(MainWindowTest, DataWindowsExistOnceAndStoreWhenLeft) {
  Fake(TWindowKind::Title);
  Fake(TWindowKind::Options);
  Item({kData, "&Title"})->trigger();
  // The second trigger must reuse the Title window, leaving one subwindow. Opening Options then
  // makes Title store its fields as it is left, and adds a second subwindow.
  Item({kData, "&Title"})->trigger();
  EXPECT_EQ(form->MdiArea().subWindowList().size(), 1);
  TFakeWindow* title = FakeWindow(TWindowKind::Title);
  const int stores = title->stores;
  Item({kData, "Control &Options..."})->trigger();
  EXPECT_GT(title->stores, stores);
  EXPECT_EQ(form->MdiArea().subWindowList().size(), 2);

  // A window that refuses its entry stays open.
  FakeWindow(TWindowKind::Options)->refuse = true;
  // Options was opened last, so it is the current subwindow. close() returns false while it
  // refuses, and once accepted the data window is removed after a deferred delete.
  EXPECT_FALSE(form->MdiArea().currentSubWindow()->close());
  FakeWindow(TWindowKind::Options)->refuse = false;
  EXPECT_TRUE(form->MdiArea().currentSubWindow()->close());
  EXPECT_TRUE(Eventually([&] { return form->DataWindow(TWindowKind::Options) == nullptr; }));
}

TEST_F(MainWindowTest, CommandsOfLaterWindowsSayTheyAreNotAvailable) {
  // A command whose window does not exist yet reports this through Information and opens no
  // subwindow.
  Item({"&View Geometry", "Top View"})->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0], "\"Top View\" is not available yet in this version of KORVAL.");
  EXPECT_TRUE(form->MdiArea().subWindowList().isEmpty());
}

// The manual is not shipped beside the test programs: the command says so instead of doing
// nothing.
TEST_F(MainWindowTest, AManualThatIsNotInstalledIsSaidToBeMissing) {
  Item({"&Help", "&User's Manual"})->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0], "\"Korval v3 Manual.pdf\" is not installed beside the program.");
}

TEST_F(MainWindowTest, DataCommandsOpenTheirWindowsOnceEach) {
  // Triggering Footing Mass Parameters again activates its existing "Mass Data" window instead of
  // adding one, so it ends up active. An empty message list shows that neither item reported being
  // unavailable.
  Item({kData, "Footing Mass Parameters"})->trigger();
  Item({kData, "Soil Data Below Footing/PileTip"})->trigger();
  Item({kData, "Footing Mass Parameters"})->trigger();
  QStringList titles;
  for (QMdiSubWindow* window : form->MdiArea().subWindowList()) titles << window->widget()->windowTitle();
  EXPECT_EQ(titles, (QStringList{"Mass Data", "Soil Below The Footing"}));
  EXPECT_EQ(form->MdiArea().activeSubWindow()->widget()->windowTitle(), "Mass Data");
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
}

TEST_F(MainWindowTest, ArrangeIconsLinesUpMinimisedWindowsAlongTheBottom) {
  // Three fake windows are minimised, and the first is moved to (300, 10) so that Arrange Icons
  // must move it back. Afterwards they lie along the viewport bottom, left to right in
  // subWindowList order from x 0, each one starting where the previous one ends.
  for (TWindowKind kind : {TWindowKind::Title, TWindowKind::Options, TWindowKind::SoilBelow}) {
    Fake(kind);
    form->ShowDataWindow(kind);
  }
  const QList<QMdiSubWindow*> windows = form->MdiArea().subWindowList();
  for (QMdiSubWindow* window : windows) window->showMinimized();
  windows[0]->move(300, 10);
  Item({"&Window", "&Arrange Icons"})->trigger();
  const int bottom = form->MdiArea().viewport()->height();
  int x = 0;
  for (QMdiSubWindow* window : windows) {
    // geometry().bottom() is the last pixel row, so a window flush with the viewport bottom gives
    // bottom() + 1 equal to its height.
    EXPECT_EQ(window->geometry().bottom() + 1, bottom);
    EXPECT_EQ(window->x(), x);
    x += window->width();
  }
  // The window list names every child window.
  QStringList listed;
  // The checkable actions of the Window menu are the window-list entries, one for each child
  // window.
  for (QAction* action : Menu("&Window")->actions())
    if (action->isCheckable()) listed << action->text();
  EXPECT_EQ(listed.size(), 3);
}

}  // namespace
}  // namespace korval::app::testing
