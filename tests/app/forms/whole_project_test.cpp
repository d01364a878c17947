// A whole project entered through the data windows only, as a user would, saved and compared
// with the bundled example of the same foundation byte for byte.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/forms/FoundationForms.hpp"
#include "app/forms/LoadingForms.hpp"
#include "app/forms/OptionForms.hpp"
#include "app/forms/PileForms.hpp"
#include "data_window_fixture.hpp"

namespace korval::app {
namespace {

using testing::DataWindowTest;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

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
  // Saves the project under the example's name in the build folder; the written text.
  std::string Save(const char* example) {
    const std::filesystem::path folder = std::filesystem::path(KORVAL_BINARY_DIR) / "tests" / "whole-project";
    std::filesystem::create_directories(folder);
    project->FileName = (folder / example).string();
    project->Write();
    return ReadFile(folder / example);
  }
};

TEST_F(WholeProject, StratumOverRock) {
  auto& title = Open<TdlgTitle>();
  title.TitleMemo().setText("Reciprocating compressor on a stratum over rock");
  auto& options = Open<TDlgOptions>();
  options.CheckBox1().click();
  // The main window's switch to English units reloads the open windows.
  project->SetUnits(1);
  options.LoadFields();

  auto& layout = Open<TfrmLayout>();
  layout.ComboBox1().setCurrentText("STRATUM");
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
  EXPECT_EQ(Save("rectangular-stratum.kvd"), ReadFile(KORVAL_SOURCE_DIR "/examples/rectangular-stratum.kvd"));
}

}  // namespace
}  // namespace korval::app
