// The project tables in their windows inside the main window: opened from the Data menu,
// reloaded by a unit switch, committed by the commands, and closed with the project.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "window_fixture.hpp"

namespace korval::app::testing {
namespace {

// Returns null when no subwindow is current or when its widget is not a TTableForm, such as a fake
// data window.
widgets::TTableForm* TableWindow(TMainForm& form) {
  QMdiSubWindow* window = form.MdiArea().currentSubWindow();
  return window ? dynamic_cast<widgets::TTableForm*>(window->widget()) : nullptr;
}

QString CellText(widgets::TTableForm& window, int row, int column) {
  // Reads the text the grid's model displays rather than the project table, so it shows what the
  // user sees.
  return window.Grid().model()->index(row, column).data().toString();
}

TEST_F(MainWindowTest, DataMenuOpensEachTableOfTheFoundationInItsWindow) {
  struct Case {
    const char* example;
    const char* item;
    const char* caption;
  };
  // Each case is an example project, a Data item and the window caption, compared after trimming.
  // The same caption may belong to different items, as "Soil Properties" does.
  const Case cases[] = {
      {"pile-group.kvd", "Pile Coordinates", "Pile Coordinations"},
      {"pile-group.kvd", "Pile Elements", "Pile Data"},
      {"pile-group.kvd", "Soil &Layer Data", "Soil Properties"},
      {"pile-group.kvd", "Side Soil of Pile Cap", "Side Weakened Soil Parameters"},
      {"multilayer.kvd", "Foundation Layer", "Multi-Layer Foundation"},
      {"multilayer.kvd", "Soil Column Layer", "Soil Column Layer"},
      {"multilayer.kvd", "Side Soil of Fondation", "Soil Properties"},
      {"circular-halfspace.kvd", "Side Soil of Fondation", "Soil Layer Data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Each example is opened afresh. The single-subwindow check relies on opening a project
    // closing the windows of the previous one.
    form->OpenFile(CopyExample(c.example));
    Item({"&Data", c.item})->trigger();
    widgets::TTableForm* window = TableWindow(*form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().trimmed(), c.caption);
    Item({"&Data", c.item})->trigger();  // once only
    EXPECT_EQ(form->MdiArea().subWindowList().size(), 1);
  }
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
}

TEST_F(MainWindowTest, UnitSwitchReloadsAnOpenTableWindow) {
  form->OpenFile(CopyExample("pile-group.kvd"));  // SI units
  Item({"&Data", "Pile Coordinates"})->trigger();
  widgets::TTableForm* window = TableWindow(*form);
  ASSERT_NE(window, nullptr);
  // The first pile's coordinate in metres must be nonzero, so that a conversion that did nothing
  // would not pass.
  const long double x_m = form->Tables().Pilecoord.Cell(0, 1).GetFloat();
  ASSERT_NE(x_m, 0);
  EXPECT_TRUE(window->Grid().model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().contains("(m)"));
  Item({"&Data", "&Units", "&English Units (lbs, slug, ft)"})->trigger();
  const long double x_ft = form->Tables().Pilecoord.Cell(0, 1).GetFloat();
  EXPECT_NEAR(static_cast<double>(x_ft), static_cast<double>(x_m * 3.280839895L), 1e-9);
  // Table cell (0, 1) is shown at grid row 1, column 0, and is compared after rounding to 8
  // significant digits.
  EXPECT_DOUBLE_EQ(CellText(*window, 1, 0).toDouble(), QString::number(static_cast<double>(x_ft), 'g', 8).toDouble());
  EXPECT_TRUE(window->Grid().model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().contains("(ft)"));
  EXPECT_TRUE(form->IsModified());
}

TEST_F(MainWindowTest, TableWindowCommitsBeforeSavingAndRefusesToLetAnInvalidCellGo) {
  form->OpenFile(CopyExample("pile-group.kvd"));
  Item({"&Data", "Pile Coordinates"})->trigger();
  widgets::TTableForm* window = TableWindow(*form);
  ASSERT_NE(window, nullptr);
  // Selects cell (0, 0) and waits for its line editor to become visible, because the editor
  // appears only once events run. It then replaces the text by key clicks without confirming it.
  auto type = [&](const char* text) {
    window->Grid().setCurrentIndex(window->Grid().model()->index(0, 0));
    ASSERT_TRUE(Eventually([&] {
      for (QLineEdit* e : window->Grid().viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return true;
      return false;
    }));
    for (QLineEdit* editor : window->Grid().viewport()->findChildren<QLineEdit*>())
      if (editor->isVisible()) {
        editor->selectAll();
        QTest::keyClicks(editor, text);
      }
  };

  // A typed value that was never confirmed is saved: Save commits the cell first.
  type("2*6");
  // Committing evaluates "2*6" to 12 before the save writes the file, after which the project is
  // no longer modified.
  EXPECT_TRUE(form->FileSaveClick());
  EXPECT_EQ(form->Tables().Pilecoord.Cell(0, 0).GetFloat(), 12.0L);
  EXPECT_FALSE(form->IsModified());

  // An invalid cell stops New; the project and the window stay.
  type("x");
  // The cell holds "x", so committing fails and New stops before anything is replaced, leaving a
  // message.
  form->FileNewClick();
  EXPECT_EQ(form->Project().FoundationKind, kPile);
  EXPECT_EQ(form->MdiArea().subWindowList().size(), 1);
  EXPECT_FALSE(dialogs.messages.isEmpty());

  type("3");
  // With a valid value, New asks one question. The prepared No lets it continue to a new
  // half-space project, whose windows close later.
  dialogs.answers = {widgets::TAnswer::No};
  form->FileNewClick();
  EXPECT_EQ(form->Project().FoundationKind, kHalfSpace);
  EXPECT_TRUE(Eventually([&] { return form->MdiArea().subWindowList().isEmpty(); }));
}

}  // namespace
}  // namespace korval::app::testing
