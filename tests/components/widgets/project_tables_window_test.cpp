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

TEST(ProjectTableWindows, ExampleTablesShowWholeColumnsWithTheirUnits) {
  // Without a font the offscreen platform draws boxes: the pictures would show nothing.
  ASSERT_FALSE(QFontDatabase::families().isEmpty());
  testing::RecordingDialogs dialogs;
  TTableFormFactory factory;
  components::SetTableEditorFactory(&factory);
  app::TProjectTables tables;

  struct Case {
    const char* example;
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
    const app::TProjectRead read =
        app::TProgramData::CreateFromFile(tables, std::string(KORVAL_SOURCE_DIR "/examples/") + c.example);
    ASSERT_TRUE(read.message.empty()) << read.message;
    components::TGridTable& table = tables.*c.table;
    table.ShowEditor();
    auto* form = dynamic_cast<TTableForm*>(table.Editor());
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();

    TGridView& grid = form->Grid();
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), c.first_header);
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    const int last = grid.model()->columnCount() - 1;
    EXPECT_LE(grid.columnViewportPosition(last) + grid.columnWidth(last), grid.viewport()->width());
    EXPECT_GE(form->width(), form->DeleteButton().geometry().right());
    const QString file = QStringLiteral(KORVAL_BINARY_DIR "/tests/%1-window.png").arg(c.picture);
    EXPECT_TRUE(form->grab().save(file));
    table.CloseEditor();
    EXPECT_TRUE(dialogs.messages.isEmpty());
  }
  components::SetTableEditorFactory(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace korval::widgets
