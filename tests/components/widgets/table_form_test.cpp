// The table window driven as a user would: typing into cells, the row buttons, the drop-down
// lists and sub-table buttons, closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "../table_fixture.hpp"
#include "components/widgets/TableForm.hpp"
#include "components/TableColumn.hpp"
#include "components/Units.hpp"
#include "widget_test_support.hpp"

namespace korval::widgets {
namespace {

using components::TGridTable;
using namespace components::testing;

class TableFormTest : public ::testing::Test {
 protected:
  void SetUp() override { components::SetTableEditorFactory(&factory); }
  void TearDown() override {
    components::SetTableEditorFactory(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Opens the table's window and returns it.
  TTableForm& Open(TGridTable& table) {
    table.ShowEditor();
    auto* form = dynamic_cast<TTableForm*>(table.Editor());
    EXPECT_NE(form, nullptr);
    return *form;
  }

  // The cell editor open in the grid, or null.
  static QLineEdit* CellEditor(TTableForm& form) {
    for (QLineEdit* editor : form.Grid().viewport()->findChildren<QLineEdit*>())
      if (editor->isVisible()) return editor;
    return nullptr;
  }

  // Makes (row, column) the current cell, types `text` over its value and presses `key`.
  static void Type(TTableForm& form, int row, int column, const QString& text, Qt::Key key = Qt::Key_Return) {
    form.Grid().setCurrentIndex(form.Grid().model()->index(row, column));
    QLineEdit* editor = CellEditor(form);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, key);
    QCoreApplication::processEvents();
  }

  // One length column of `rows` rows, the first holding `first`.
  static void LengthColumn(TGridTable& table, int rows, long double first = 0) {
    AddFloat(table, "L2");
    table.SetRowCount(rows);
    table.Cell(0, 0).SetFloat(first);
  }

  static QString CellText(TTableForm& form, int row, int column) {
    return form.Grid().model()->index(row, column).data().toString();
  }

  testing::RecordingDialogs dialogs;
  TTableFormFactory factory;
};

// What a typed cell stores, or the message that refuses it. A refused cell keeps the typed
// text, the selection and its editor, and the table is neither written nor marked changed.
TEST_F(TableFormTest, TypedCellsAreEvaluatedOrRefusedWithTheirMessage) {
  struct Case {
    const char* name;
    int column;  // 0: float column in ft, 1: integer column from 0 to 10
    const char* typed;
    long double stored;  // when accepted
    const char* message;  // empty when accepted
  };
  const Case cases[] = {
      {"expression", 0, "2*3", 6, ""},
      {"function", 0, "sqrt(16)*2", 8, ""},
      {"integer", 1, "4", 4, ""},
      {"integral expression", 1, "9/3", 3, ""},
      {"letters", 0, "abc", 0, "Entry could not be evaluated:\ninvalid character(s) in expression"},
      {"open parenthesis", 0, "(2+3", 0, "Entry could not be evaluated:\ninvalid character(s) in expression"},
      {"blank", 0, "", 0, "Entry could not be evaluated:\nentry cannot be blank"},
      {"division by zero", 0, "1/0", 0, "Entry could not be evaluated:\ndivision by zero"},
      {"fraction in an integer cell", 1, "2.5", 0, "Entry must be an integer."},
      {"above the maximum", 1, "11", 0, "Entry must be between 0 and 10."},
      {"below the minimum", 1, "-1", 0, "Entry must be between 0 and 10."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TGridTable table;
    AddFloat(table, "L2").SetVisible(false);  // the grid's columns are the visible ones
    AddFloat(table, "L2");
    AddInt(table, 0, 10);
    table.SetRowCount(2);
    TTableForm& form = Open(table);
    Type(form, 0, c.column, QString::fromUtf8(c.typed));
    const QStringList shown = dialogs.Take();
    if (*c.message == '\0') {
      EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
      const long double value = c.column == 0 ? table.Cell(1, 0).GetFloat() : table.Cell(2, 0).GetInt();
      EXPECT_EQ(value, c.stored);
      EXPECT_EQ(form.Grid().currentIndex().row(), 1);
      EXPECT_TRUE(table.IsChanged());
    } else {
      EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.message)});
      EXPECT_EQ(form.Grid().currentIndex(), form.Grid().model()->index(0, c.column));
      EXPECT_EQ(CellText(form, 0, c.column), QString::fromUtf8(c.typed));
      ASSERT_TRUE(QTest::qWaitFor([&] { return CellEditor(form) != nullptr; }));
      EXPECT_EQ(CellEditor(form)->text(), QString::fromUtf8(c.typed));
      EXPECT_EQ(table.Cell(1, 0).GetFloat(), 0.0L);
      EXPECT_EQ(table.Cell(2, 0).GetInt(), 0);
      EXPECT_FALSE(table.IsChanged());
    }
  }
}

TEST_F(TableFormTest, RefusedCellKeepsTheSelectionAgainstClicksAndEscapeRestoresTheValue) {
  TGridTable table;
  LengthColumn(table, 3, 1.5L);
  TTableForm& form = Open(table);
  Type(form, 0, 0, "abc");
  ASSERT_EQ(dialogs.Take().size(), 1);

  TGridView& grid = form.Grid();
  const QPoint elsewhere = grid.visualRect(grid.model()->index(2, 0)).center();
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, elsewhere);
  EXPECT_EQ(dialogs.Take().size(), 1);
  EXPECT_EQ(grid.currentIndex().row(), 0);

  ASSERT_TRUE(QTest::qWaitFor([&] { return CellEditor(form) != nullptr; }));
  QTest::keyClick(CellEditor(form), Qt::Key_Escape);
  EXPECT_EQ(CellText(form, 0, 0), "1.5");
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, elsewhere);
  EXPECT_EQ(grid.currentIndex().row(), 2);
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_EQ(table.Cell(0, 0).GetFloat(), 1.5L);
}

// Moving through cells writes nothing: the stored values keep their full precision and the
// table is not marked changed.
TEST_F(TableFormTest, MovingThroughCellsChangesNothing) {
  TGridTable table;
  LengthColumn(table, 2, 1.23456789123L);
  TTableForm& form = Open(table);
  EXPECT_EQ(CellText(form, 0, 0), "1.2345679");
  QTest::keyClick(CellEditor(form), Qt::Key_Return);
  QTest::keyClick(CellEditor(form), Qt::Key_Return);
  EXPECT_EQ(table.Cell(0, 0).GetFloat(), 1.23456789123L);
  EXPECT_FALSE(table.IsChanged());
}

// Enter goes down the column, from the last row to the first row of the next column that can
// be edited (choice columns are passed over), and from the last one back to the first.
TEST_F(TableFormTest, EnterMovesDownThenAcross) {
  TGridTable table;
  AddFloat(table, "L2");
  AddEnum(table, {"a", "b"});
  AddFloat(table, "L2");
  table.SetRowCount(2);
  TTableForm& form = Open(table);
  const std::pair<int, int> expected[] = {{1, 0}, {0, 2}, {1, 2}, {0, 0}};
  for (const auto& [row, column] : expected) {
    QTest::keyClick(&form.Grid(), Qt::Key_Return);
    EXPECT_EQ(form.Grid().currentIndex(), form.Grid().model()->index(row, column));
  }
}

TEST_F(TableFormTest, ClosingIsRefusedWhileACellIsInvalid) {
  TGridTable table;
  LengthColumn(table, 2);
  QPointer<TTableForm> form = &Open(table);
  Type(*form, 0, 0, "2+", Qt::Key_Tab);
  dialogs.Take();
  EXPECT_FALSE(form->close());
  EXPECT_EQ(dialogs.Take(), QStringList{"Entry could not be evaluated:\ninvalid expression"});
  EXPECT_EQ(table.Editor(), form.data());

  ASSERT_TRUE(QTest::qWaitFor([&] { return CellEditor(*form) != nullptr; }));
  CellEditor(*form)->setText("2+5");
  EXPECT_TRUE(form->close());
  EXPECT_EQ(table.Editor(), nullptr);
  EXPECT_EQ(table.Cell(0, 0).GetFloat(), 7.0L);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form.isNull());
}

// The row buttons: shown unless the row count is fixed; Add and Insert while there is room,
// Delete while there are more rows than the least.
TEST_F(TableFormTest, RowButtonsFollowTheRowLimits) {
  struct Case {
    int min_rows, max_rows, rows;
    bool shown, add, remove;
  };
  const Case cases[] = {
      {6, 6, 6, false, false, false},  // fixed row count
      {1, 0, 40, true, true, true},    // no limit
      {1, 3, 3, true, false, true},    // full
      {2, 5, 2, true, true, false},    // at the least
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.min_rows << ".." << c.max_rows << " with " << c.rows);
    TGridTable table;
    AddFloat(table, "L2");
    table.SetMinRows(c.min_rows);
    table.SetMaxRows(c.max_rows);
    table.SetRowCount(c.rows);
    TTableForm& form = Open(table);
    EXPECT_EQ(form.AddButton().isVisible(), c.shown);
    EXPECT_EQ(form.DeleteButton().isVisible(), c.shown);
    EXPECT_EQ(form.AddButton().isEnabled(), c.add);
    EXPECT_EQ(form.InsertButton().isEnabled(), c.add);
    EXPECT_EQ(form.DeleteButton().isEnabled(), c.remove);
  }
}

// Rows are added, inserted and deleted a row group at a time at the current row; the rows of
// a group share their number; every row command marks the table changed.
TEST_F(TableFormTest, RowCommandsWorkOnRowGroups) {
  TGridTable table;
  table.SetRowGroup(2);
  AddFloat(table, "L2");
  table.SetRowCount(2);
  table.Cell(0, 0).SetFloat(1);
  table.Cell(0, 1).SetFloat(2);
  TTableForm& form = Open(table);
  auto row_numbers = [&] {
    QStringList numbers;
    for (int r = 0; r < table.RowCount(); ++r) numbers << form.Grid().model()->headerData(r, Qt::Vertical).toString();
    return numbers.join(' ');
  };

  form.AddButton().click();
  EXPECT_EQ(table.RowCount(), 4);
  EXPECT_EQ(row_numbers(), "1 1 2 2");
  EXPECT_TRUE(table.IsChanged());

  table.SetChanged(false);
  form.Grid().setCurrentIndex(form.Grid().model()->index(1, 0));
  form.InsertButton().click();
  EXPECT_EQ(table.RowCount(), 6);
  EXPECT_EQ(table.Cell(0, 2).GetFloat(), 1.0L);  // the first group moved down
  EXPECT_TRUE(table.IsChanged());

  table.SetChanged(false);
  form.Grid().setCurrentIndex(form.Grid().model()->index(3, 0));
  form.DeleteButton().click();
  EXPECT_EQ(table.RowCount(), 4);
  EXPECT_EQ(table.Cell(0, 0).GetFloat(), 0.0L);
  EXPECT_EQ(table.Cell(0, 2).GetFloat(), 0.0L);  // the group of rows 2 and 3 went
  EXPECT_TRUE(table.IsChanged());
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A window opens on whole columns and at most ten rows; adding rows grows it up to ten.
TEST_F(TableFormTest, OpensOnWholeColumnsAndAtMostTenRows) {
  for (const int rows : {3, 25}) {
    SCOPED_TRACE(rows);
    TGridTable table;
    AddFloat(table, "L2", {"Layer", "depth"});
    AddFloat(table, "F/L2^3", {"Unit weight"});
    table.SetRowCount(rows);
    TTableForm& form = Open(table);
    QCoreApplication::processEvents();
    TGridView& grid = form.Grid();
    const int shown = std::min(rows, 10);
    const int viewport = grid.viewport()->height();
    EXPECT_GE(viewport, grid.rowViewportPosition(shown - 1) + grid.rowHeight(shown - 1));
    if (rows > shown) {
      EXPECT_LT(viewport, grid.rowViewportPosition(shown) + grid.rowHeight(shown));
    }
    EXPECT_EQ(grid.verticalScrollBar()->isVisible(), rows > shown);
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    EXPECT_GE(grid.viewport()->width(), grid.columnViewportPosition(1) + grid.columnWidth(1));
  }
}

// A window that the user makes larger shows more rows, but no empty grid beyond the table.
TEST_F(TableFormTest, EnlargedWindowShowsMoreRowsButNoEmptyGrid) {
  TGridTable table;
  LengthColumn(table, 25);
  TTableForm& form = Open(table);
  QCoreApplication::processEvents();
  form.resize(form.width() + 400, form.height() + 2000);
  QCoreApplication::processEvents();
  TGridView& grid = form.Grid();
  EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
  EXPECT_GE(grid.viewport()->height(), grid.rowViewportPosition(24) + grid.rowHeight(24));
  // Beyond the last row and column: at most the room of the scroll bars that are not needed.
  EXPECT_LE(grid.viewport()->height(), grid.rowViewportPosition(24) + grid.rowHeight(24) + grid.rowHeight(0) / 2);
  EXPECT_LE(grid.viewport()->width(), grid.columnViewportPosition(0) + grid.columnWidth(0) + grid.columnWidth(0) / 2);
}

TEST_F(TableFormTest, AddingRowsGrowsTheWindowToTenRows) {
  TGridTable table;
  LengthColumn(table, 9);
  TTableForm& form = Open(table);
  QCoreApplication::processEvents();
  const int nine = form.Grid().viewport()->height();
  form.AddButton().click();
  QCoreApplication::processEvents();
  const int ten = form.Grid().viewport()->height();
  EXPECT_EQ(ten - nine, form.Grid().rowHeight(0));
  form.AddButton().click();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Grid().viewport()->height(), ten - form.Grid().horizontalScrollBar()->isVisible() * 0);
  EXPECT_TRUE(form.Grid().verticalScrollBar()->isVisible());
}

// A transient-loading kind of table: a load direction per row and its history sub-table.
class ChoiceTableTest : public TableFormTest {
 protected:
  ChoiceTableTest() {
    history.SetCaption("Load Amplitude");
    AddFloat(history, "F");
    table.SetCaption("Transient Loading Data");
    AddEnum(table, LoadDirections());
    auto column = std::make_unique<components::TTableColumn>();
    column->SetHeaderLines({"Load amplitude"});
    for (int i = 0; i < 6; ++i) column->Templates().AddIdentifier(history.Identifier());
    table.AddColumn(std::move(column));
    table.SetRowCount(3);
  }
  TGridTable history;
  TGridTable table;
};

TEST_F(ChoiceTableTest, AnotherChoiceRebuildsTheRowsSubTableEmpty) {
  TGridTable* old_history = table.Cell(1, 1).GetTable();
  old_history->SetRowCount(3);
  old_history->Cell(0, 0).SetFloat(5);
  TTableForm& form = Open(table);
  old_history->ShowEditor();
  QPointer<TTableForm> old_form = dynamic_cast<TTableForm*>(old_history->Editor());
  ASSERT_FALSE(old_form.isNull());

  auto* box = qobject_cast<QComboBox*>(form.CellControl(0, 1));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->count(), 6);
  box->setCurrentIndex(2);
  emit box->activated(2);

  EXPECT_EQ(table.Cell(0, 1).GetInt(), 3);
  TGridTable* new_history = table.Cell(1, 1).GetTable();
  ASSERT_NE(new_history, nullptr);
  EXPECT_EQ(new_history->RowCount(), 1);
  EXPECT_EQ(new_history->Cell(0, 0).GetFloat(), 0.0L);
  EXPECT_TRUE(table.IsChanged());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old_form.isNull());  // the window of the old sub-table went with it
}

// Deleting a row renumbers the sub-tables after it; their open windows follow.
TEST_F(ChoiceTableTest, DeletingARowRetitlesTheFollowingSubTableWindows) {
  TTableForm& form = Open(table);
  TGridTable* third = table.Cell(1, 2).GetTable();
  third->ShowEditor();
  auto* third_form = dynamic_cast<TTableForm*>(third->Editor());
  ASSERT_NE(third_form, nullptr);
  EXPECT_EQ(third_form->windowTitle(), "Load Amplitude  3");
  form.CellControl(0, 1)->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.CurrentRow(), 1);
  form.DeleteButton().click();
  EXPECT_EQ(table.RowCount(), 2);
  EXPECT_EQ(table.Cell(1, 1).GetTable(), third);
  EXPECT_EQ(third_form->windowTitle(), "Load Amplitude  2");
  EXPECT_EQ(qobject_cast<QPushButton*>(form.CellControl(1, 1))->text(), "2: Load Amplitude");
}

TEST_F(ChoiceTableTest, WheelTurnsADropDownListOnlyWhenItHasTheFocus) {
  TTableForm& form = Open(table);
  auto* box = qobject_cast<QComboBox*>(form.CellControl(0, 0));
  ASSERT_NE(box, nullptr);
  QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(box, &wheel);
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_EQ(table.Cell(0, 0).GetInt(), 1);
}

TEST_F(ChoiceTableTest, SubTableButtonOpensTheSubTableWindow) {
  TTableForm& form = Open(table);
  auto* button = qobject_cast<QPushButton*>(form.CellControl(1, 1));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "2: Load Amplitude");
  button->click();
  TGridTable* sub = table.Cell(1, 1).GetTable();
  auto* sub_form = dynamic_cast<TTableForm*>(sub->Editor());
  ASSERT_NE(sub_form, nullptr);
  EXPECT_FALSE(sub_form->IsModal());
  EXPECT_EQ(sub_form->windowTitle(), "Load Amplitude  2");
}

// From a modal window a sub-table opens modally too, and the modal window returns when closed.
TEST_F(ChoiceTableTest, SubTableOfAModalWindowIsModal) {
  bool sub_modal = false;
  QTimer::singleShot(0, [&] {
    auto* form = dynamic_cast<TTableForm*>(table.Editor());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->IsModal());
    QTimer::singleShot(0, [&] {
      auto* sub_form = dynamic_cast<TTableForm*>(table.Cell(1, 0).GetTable()->Editor());
      ASSERT_NE(sub_form, nullptr);
      sub_modal = sub_form->IsModal() && sub_form->isModal();
      sub_form->close();
    });
    qobject_cast<QPushButton*>(form->CellControl(1, 0))->click();  // returns when the sub-table closes
    form->close();
  });
  table.ShowEditorModal();  // returns when the window has closed
  EXPECT_TRUE(sub_modal);
  EXPECT_EQ(table.Editor(), nullptr);
}

// The unit switch redraws an open window: values converted, headers in the new units.
TEST_F(TableFormTest, UnitSwitchReloadsAnOpenWindow) {
  TGridTable table;
  AddFloat(table, "L2", {"Layer", "depth"});
  table.SetRowCount(1);
  table.Cell(0, 0).SetFloat(10);
  TTableForm& form = Open(table);
  QAbstractItemModel& model = *form.Grid().model();
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Layer\ndepth (ft)  ");
  table.SetUnits(components::kSIUnits);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Layer\ndepth (m)  ");
  EXPECT_EQ(CellText(form, 0, 0), "3.048");

  // The program reopens the windows after a switch; the new one shows the same.
  table.ReopenEditor();
  auto* reopened = dynamic_cast<TTableForm*>(table.Editor());
  ASSERT_NE(reopened, nullptr);
  EXPECT_NE(reopened, &form);
  EXPECT_EQ(reopened->Grid().model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Layer\ndepth (m)  ");
  EXPECT_EQ(CellText(*reopened, 0, 0), "3.048");
}

// The comment shows only when there is one; a help picture that cannot be loaded is left out.
TEST_F(TableFormTest, CommentAndHelpPicture) {
  TGridTable table;
  AddFloat(table, "L2");
  TTableForm& form = Open(table);
  EXPECT_FALSE(form.CommentLabel().isVisible());
  EXPECT_FALSE(form.HelpImage().isVisible());

  table.SetComments("A value of 1 indicates no reduction");
  table.SetHelpPicture("/nonexistent/picture.png");
  EXPECT_TRUE(form.CommentLabel().isVisible());
  EXPECT_EQ(form.CommentLabel().text(), "A value of 1 indicates no reduction");
  EXPECT_FALSE(form.HelpImage().isVisible());

  const QString picture = QStringLiteral(KORVAL_BINARY_DIR "/tests/help-picture.png");
  QPixmap drawn(40, 30);
  drawn.fill(Qt::darkBlue);
  ASSERT_TRUE(drawn.save(picture));
  table.SetHelpPicture(picture.toStdString());
  EXPECT_TRUE(form.HelpImage().isVisible());
  EXPECT_GE(form.HelpImage().height(), 30);
  EXPECT_GT(form.height(), form.HelpImage().geometry().bottom());
}

// The main window puts table windows in sub-windows of its MDI area. Typed text is committed
// when another window takes the focus; an invalid cell keeps its sub-window open; a window
// that the table closes takes its sub-window with it.
TEST_F(TableFormTest, InASubWindowOfTheMainWindow) {
  QMdiArea area;
  area.resize(800, 600);
  area.show();
  QApplication::setActiveWindow(&area);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
  factory.PlaceWindow = [&](TTableForm& form) { area.addSubWindow(&form)->show(); };
  TGridTable table;
  table.SetCaption("Pile Coordinations");
  AddFloat(table, "L2");
  table.SetRowCount(2);
  TGridTable other;
  AddFloat(other, "L2");

  TTableForm& form = Open(table);
  auto* sub = qobject_cast<QMdiSubWindow*>(form.parentWidget());
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->windowTitle(), "Pile Coordinations ");
  form.Grid().setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return CellEditor(form) != nullptr; }));
  CellEditor(form)->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return CellEditor(form)->hasFocus(); }));
  QTest::keyClicks(CellEditor(form), "4*2");
  Open(other);
  EXPECT_EQ(table.Cell(0, 0).GetFloat(), 8.0L);
  EXPECT_TRUE(table.IsChanged());

  sub->setFocus();
  area.setActiveSubWindow(sub);
  Type(form, 1, 0, "x", Qt::Key_Tab);
  dialogs.Take();
  EXPECT_FALSE(sub->close());
  EXPECT_EQ(dialogs.Take().size(), 1);
  EXPECT_EQ(area.subWindowList().size(), 2);

  table.CloseEditor();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(area.subWindowList().size(), 1);
  EXPECT_EQ(table.Editor(), nullptr);
  other.CloseEditor();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TableFormTest, EmbeddedInItsFormParent) {
  QWidget host;
  TWidgetControl control(&host);
  TGridTable table;
  AddFloat(table, "L2");
  table.SetFormParent(&control);
  TTableForm& form = Open(table);
  EXPECT_EQ(form.parentWidget(), &host);
  EXPECT_EQ(form.pos(), QPoint(0, 0));
  EXPECT_FALSE(form.isWindow());
}

TEST_F(TableFormTest, ExpressionStoredAndEnterMovesDown) {
  TGridTable table;
  AddFloat(table, "L2");
  table.SetRowCount(3);
  TTableForm& form = Open(table);
  Type(form, 0, 0, "2*3");
  EXPECT_EQ(table.Cell(0, 0).GetFloat(), 6.0L);
  EXPECT_EQ(form.Grid().currentIndex().row(), 1);
  EXPECT_TRUE(table.IsChanged());
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

}  // namespace
}  // namespace korval::widgets
