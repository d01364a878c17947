// A whole project entered through the data windows only, as a user would, saved and compared
// with the bundled example of the same foundation byte for byte.
#include <QCheckBox>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "app/forms/FoundationForms.hpp"
#include "app/forms/LoadingForms.hpp"
#include "app/forms/OptionForms.hpp"
#include "app/forms/PileForms.hpp"
#include "components/Table.hpp"
#include "data_window_fixture.hpp"
#include "project_fixture.hpp"

namespace korval::app {
namespace {

using testing::DataWindowTest;

class WholeProject : public DataWindowTest {
 protected:
  // Types the texts into the fields DataEdit1, DataEdit2 ... of `window` (null skips one).
  static void Fill(TDataForm& window, std::initializer_list<const char*> texts) {
    int number = 0;
    for (const char* text : texts) {
      ++number;
      if (text) Type(*window.Field(number), QString::fromLatin1(text));
    }
  }
  // Types the rows into the table's window, adding rows as needed; a number in a choice column
  // is the 1-based item picked from its list.
  static void EnterRows(components::TGridTable& table, std::initializer_list<std::initializer_list<const char*>> rows) {
    table.ShowEditor();
    QApplication::processEvents();
    auto* form = dynamic_cast<widgets::TTableForm*>(table.Editor());
    ASSERT_NE(form, nullptr);
    QAbstractItemModel& model = *form->Grid().model();
    while (model.rowCount() < static_cast<int>(rows.size())) form->AddButton().click();
    int row = 0;
    for (const auto& cells : rows) {
      int column = 0;
      for (const char* text : cells) {
        if (auto* list = qobject_cast<QComboBox*>(form->CellControl(column, row))) {
          list->setCurrentIndex(QString::fromLatin1(text).toInt() - 1);
          list->activated(list->currentIndex());
        } else {
          model.setData(model.index(row, column), QString::fromLatin1(text), Qt::EditRole);
          EXPECT_TRUE(form->CommitCell()) << text;
        }
        ++column;
      }
      ++row;
    }
    form->close();
  }
  // The title, and for the English examples the unit switch of the main window (which
  // reloads the open windows) and no stiffness matrix; then the foundation kind.
  TdlgTitle& Start(const char* text, const char* kind, bool english_without_matrix) {
    auto& title = Open<TdlgTitle>();
    title.TitleMemo().setText(QString::fromLatin1(text));
    if (english_without_matrix) {
      auto& options = Open<TDlgOptions>();
      options.CheckBox1().click();
      project->SetUnits(1);
      options.LoadFields();
    }
    auto& layout = Open<TfrmLayout>();
    layout.ComboBox1().setCurrentText(QString::fromLatin1(kind));
    return title;
  }
  // Saves the project under the example's name in the build folder; the written text.
  std::string Save(const char* example) {
    const std::filesystem::path folder = std::filesystem::path(KORVAL_BINARY_DIR) / "tests" / "whole-project";
    std::filesystem::create_directories(folder);
    project->FileName = (folder / example).string();
    project->Write();
    return testing::ReadBytes(folder / example);
  }
};

TEST_F(WholeProject, HalfSpace) {
  auto& title = Start("Compressor block on a half-space", "HALF-SPACE", false);
  auto& shape = Open<TfrmShape>();
  shape.RadioButton2().click();
  Fill(shape, {"2.5"});
  auto& mass = Open<TfrmMassdata>();
  Fill(mass, {"90", "157", "157", "281"});
  auto& data = Open<TfrmFoundations>();
  Fill(data, {nullptr, nullptr, "1"});
  auto& soil = Open<TfrmTipsoil>();
  Fill(soil, {"200", "18", "0.33", "0.05"});
  auto& loading = Open<Tfrmharmonic>();
  Fill(loading, {"50", "1", "0.5", "5", nullptr, "10", nullptr, nullptr, nullptr, nullptr, nullptr, "0.5"});
  Enter(title);
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
  // The example was built without side layers, a state of the writer's own flag that only a
  // project read from such a file has: a new project writes its empty side layer with the
  // weak-zone values.
  std::string expected = testing::ReadBytes(KORVAL_SOURCE_DIR "/examples/circular-halfspace.kvd");
  const std::string side = "SOIL \r\nCONSTANTS=1\r\n1 0 0 0 0 0\r\n";
  ASSERT_NE(expected.find(side), std::string::npos);
  expected.replace(expected.find(side), side.size(), "SOIL \r\nWEAK \r\nCONSTANTS=1\r\n1 0 0 0 0 0 0 0 0 0.1\r\n");
  EXPECT_EQ(Save("circular-halfspace.kvd"), expected);
}

TEST_F(WholeProject, StratumOverRock) {
  auto& title = Start("Reciprocating compressor on a stratum over rock", "STRATUM", true);
  auto& shape = Open<TfrmShape>();
  shape.RadioButton1().click();
  Fill(shape, {nullptr, "20", "12"});
  auto& mass = Open<TfrmMassdata>();
  Fill(mass, {"6832", "96220", "241970", "309720"});
  auto& data = Open<TfrmFoundations>();
  Fill(data, {nullptr, nullptr, "3", "3", "30"});
  auto& soil = Open<TfrmTipsoil>();
  Fill(soil, {"600", "120", "0.35", "0.05"});
  // The Data menu's quadratic harmonic loading.
  project->Quadratic = 1;
  auto& loading = Open<TfrmQuad>();
  Fill(loading, {"60", "5", "0.5", nullptr, "0.5", "0.5", nullptr, nullptr, nullptr, nullptr, nullptr, "2"});
  Enter(title);
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
  EXPECT_EQ(Save("rectangular-stratum.kvd"), testing::ReadBytes(KORVAL_SOURCE_DIR "/examples/rectangular-stratum.kvd"));
}

TEST_F(WholeProject, PileGroup) {
  auto& title = Start("Turbine pedestal on four piles", "PILE", false);
  auto& shape = Open<TfrmShape>();
  Fill(shape, {nullptr, "6", "6"});
  auto& mass = Open<TfrmNCPileProperties>();
  Fill(mass, {nullptr, nullptr, nullptr, nullptr, "250", "900", "900", "1500"});
  auto& piles = Open<TfrmCPileProperties>();
  Fill(piles, {nullptr, nullptr, "1.2", "24", "0.2", "0.05", "3e7", "15", "1.1", "600"});
  auto& soil = Open<TfrmTipsoil>();
  Fill(soil, {"300", "19.5", "0.3", "0.03"});
  auto& loading = Open<Tfrmharmonic>();
  Fill(loading, {"100", "5", "1", "20", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "1.5"});
  Enter(title);
  EnterRows(tables.PileData, {{"4", "0.3", "0.3", "0.2827", "0.006362", "0.006362", "0.012723"},
                              {"5", "0.3", "0.3", "0.2827", "0.006362", "0.006362", "0.012723"},
                              {"6", "0.3", "0.3", "0.2827", "0.006362", "0.006362", "0.012723"}});
  EnterRows(tables.Pilecoord, {{"-1.5", "-1.5", "0", "1"}, {"1.5", "-1.5", "0", "1"},
                               {"-1.5", "1.5", "0", "1"}, {"1.5", "1.5", "0", "1"}});
  EnterRows(tables.D, {{"150", "17", "0.4", "0.05", "1"}, {"200", "18", "0.4", "0.05", "1"},
                       {"250", "19", "0.35", "0.04", "1"}});
  EnterRows(tables.pilecapsoil, {{"1.2", "120", "17", "0.4", "0.05", "0"}});
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
  EXPECT_EQ(Save("pile-group.kvd"), testing::ReadBytes(KORVAL_SOURCE_DIR "/examples/pile-group.kvd"));
}

TEST_F(WholeProject, Multilayer) {
  auto& title = Start("Deep block foundation in a layered site", "MULTILAYER", true);
  auto& shape = Open<TfrmShape>();
  shape.RadioButton2().click();
  Fill(shape, {"8"});
  auto& mass = Open<TfrmMassdata>();
  Fill(mass, {"3000", "40000", "40000", "60000"});
  auto& properties = Open<TfrmMultimat>();
  Fill(properties, {nullptr, nullptr, "4", "150", "0.25", "0.05", "4.5e8", "20", "1"});
  auto& soil = Open<TfrmTipsoil>();
  Fill(soil, {"1000", "125", "0.3", "0.03"});
  auto& loading = Open<Tfrmharmonic>();
  Fill(loading, {"30", "2", "0.5", nullptr, nullptr, "2000"});
  Enter(title);
  EnterRows(tables.MultiElement, {{"4", "8", "8", "201", "3217", "3217", "6434"},
                                  {"4", "8", "8", "201", "3217", "3217", "6434"},
                                  {"6", "8", "8", "201", "3217", "3217", "6434"},
                                  {"6", "8", "8", "201", "3217", "3217", "6434"}});
  EnterRows(tables.D, {{"500", "115", "0.35", "0.05", "1"}, {"600", "120", "0.35", "0.05", "1"}});
  EnterRows(tables.Multisoil, {{"700", "120", "0.33", "0.04", "1", "1"}, {"800", "125", "0.33", "0.04", "1", "1"}});
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
  EXPECT_EQ(Save("multilayer.kvd"), testing::ReadBytes(KORVAL_SOURCE_DIR "/examples/multilayer.kvd"));
}

}  // namespace
}  // namespace korval::app
