// Windows of project tables read from the bundled examples, grabbed to PNG files in the build
// folder (tests/*-window.png) so that a person can look at them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <string>

#include "app/DataUnit.hpp"
#include "components/Table.hpp"
#include "components/widgets/TableForm.hpp"
#include "widget_test_support.hpp"

namespace korval::widgets {
namespace {

// Each example is read into the tables, one table's editor window is opened, and the test checks
// that the first header carries its units, that every column fits without horizontal scrolling and
// that the window is wide enough for its Delete button.
TEST(ProjectTableWindows, ExampleTablesShowWholeColumnsWithTheirUnits) {
  // Without a font the offscreen platform draws boxes: the pictures would show nothing.
  ASSERT_FALSE(QFontDatabase::families().isEmpty());
  // Records any message box shown, so the test can require that none appear.
  testing::RecordingDialogs dialogs;
  TTableFormFactory factory;
  // With the factory registered, ShowEditor builds TTableForm windows; it is cleared at the end
  // because the factory is a local object.
  components::SetTableEditorFactory(&factory);
  app::TProjectTables tables;

  struct Case {
    const char* example;
    // Pointer to member that selects which table of the project the case opens.
    components::TGridTable app::TProjectTables::*table;
    const char* picture;
    const char* first_header;
  };
  const Case cases[] = {
      {"pile-group.kvd", &app::TProjectTables::Pilecoord, "pile-coordinates", "X-coord. (m)  \n"},
      {"pile-group.kvd", &app::TProjectTables::D, "soil-properties", "Shear wave\nvelocity,  (m/SEC)  "},
      {"startup-transient.kvd", &app::TProjectTables::TLoadtype, "transient-loading", "Load type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    // The same tables object is reused, so each read replaces what the previous case loaded.
    const app::TProjectRead read =
        app::TProgramData::CreateFromFile(tables, std::string(KORVAL_SOURCE_DIR "/examples/") + c.example);
    ASSERT_TRUE(read.message.empty()) << read.message;
    components::TGridTable& table = tables.*c.table;
    table.ShowEditor();
    auto* form = dynamic_cast<TTableForm*>(table.Editor());
    ASSERT_NE(form, nullptr);
    // Lets the layout settle before widths and scroll bars are measured.
    QCoreApplication::processEvents();

    TGridView& grid = form->Grid();
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), c.first_header);
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    const int last = grid.model()->columnCount() - 1;
    // The right edge of the last column lies inside the viewport, so no column is cut off.
    EXPECT_LE(grid.columnViewportPosition(last) + grid.columnWidth(last), grid.viewport()->width());
    EXPECT_GE(form->width(), form->DeleteButton().geometry().right());
    const QString file = QStringLiteral(KORVAL_BINARY_DIR "/tests/%1-window.png").arg(c.picture);
    EXPECT_TRUE(form->grab().save(file));
    table.CloseEditor();
    EXPECT_TRUE(dialogs.messages.isEmpty());
  }
  components::SetTableEditorFactory(nullptr);
  // Delivers any posted deferred deletions now, before the test returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reading a project into tables whose windows are open redraws them; loading is no change.
TEST(ProjectTableWindows, OpenWindowFollowsAProjectBeingRead) {
  testing::RecordingDialogs dialogs;
  TTableFormFactory factory;
  components::SetTableEditorFactory(&factory);
  {
    // The inner scope destroys the tables and their windows before the factory is cleared below.
    app::TProjectTables tables;
    const app::TProgramData empty(tables);
    tables.D.ShowEditor();
    auto* form = dynamic_cast<TTableForm*>(tables.D.Editor());
    ASSERT_NE(form, nullptr);
    // A fresh project starts the soil table with one row.
    EXPECT_EQ(form->Grid().model()->rowCount(), 1);

    const app::TProjectRead read =
        app::TProgramData::CreateFromFile(tables, KORVAL_SOURCE_DIR "/examples/pile-group.kvd");
    ASSERT_TRUE(read.message.empty()) << read.message;
    QAbstractItemModel& model = *form->Grid().model();
    // The open window sees the three rows read from the example, with 250 in the first column of
    // the third row.
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(2, 0).data().toString(), "250");
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->Grid().verticalScrollBar()->isVisible());  // the window grew to the rows read
    // Reading a project does not count as an edit of the table.
    EXPECT_FALSE(tables.D.IsChanged());
    EXPECT_TRUE(dialogs.messages.isEmpty());
  }
  components::SetTableEditorFactory(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace korval::widgets
