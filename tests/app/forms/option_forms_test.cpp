// The control options, the project title and the About box.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "app/forms/OptionForms.hpp"
#include "data_window_fixture.hpp"
#include "korval/version.hpp"

namespace korval::app {
namespace {

using testing::DataWindowTest;

class OptionForms : public DataWindowTest {};

// Dialogs whose file dialog chooses `chosen`.
class ChoosingDialogs : public widgets::testing::RecordingDialogs {
 public:
  QString OpenFileName(QWidget*, const QString&, const QString& folder, const QString&) override {
    started_with = folder;
    return chosen;
  }
  QString chosen;
  QString started_with;
};

TEST_F(OptionForms, TextEditorAndStiffnessMatrix) {
  auto& options = Open<TDlgOptions>();
  // No editor yet: the desktop's opener.
  EXPECT_EQ(options.EdtWord().text(), "xdg-open");
  EXPECT_EQ(word_processor, "xdg-open");
  EXPECT_TRUE(options.CheckBox1().isChecked());
  // The box sets the switch at once, so that a run started from here sees it.
  options.CheckBox1().click();
  EXPECT_EQ(project->StiffnessMatrix, 0);
  EXPECT_GT(changes, 0);

  ChoosingDialogs chooser;
  chooser.chosen = QStringLiteral("/bin/sh");
  options.EdtWord().setText("/usr/bin/editor");
  options.BtnBrowseClick();
  EXPECT_EQ(chooser.started_with, "/usr/bin/editor");
  EXPECT_EQ(options.EdtWord().text(), "/bin/sh");
  // A file that is no program is not taken.
  chooser.chosen = QStringLiteral(KORVAL_SOURCE_DIR "/README.md");
  options.BtnBrowseClick();
  EXPECT_EQ(chooser.Take().size(), 1);
  EXPECT_EQ(options.EdtWord().text(), "/bin/sh");
  ASSERT_TRUE(options.StoreFields());
  EXPECT_EQ(word_processor, "/bin/sh");
}

TEST_F(OptionForms, TitleOfOneLineOfEightyCharacters) {
  auto& title = Open<TdlgTitle>();
  EXPECT_EQ(title.TitleMemo().text(), "New Pile");
  ASSERT_TRUE(title.StoreFields());
  EXPECT_EQ(changes, 0);
  title.TitleMemo().setFocus();
  title.TitleMemo().selectAll();
  QTest::keyClicks(&title.TitleMemo(), QString(100, QLatin1Char('a')));
  QTest::keyClick(&title.TitleMemo(), Qt::Key_Return);
  ASSERT_TRUE(title.StoreFields());
  EXPECT_EQ(project->Title, std::string(80, 'a'));
  EXPECT_EQ(changes, 1);
  // A pasted line break does not reach the title.
  title.TitleMemo().clear();
  QGuiApplication::clipboard()->setText("Line one\nline two");
  title.TitleMemo().paste();
  ASSERT_TRUE(title.StoreFields());
  EXPECT_EQ(project->Title.find('\n'), std::string::npos) << project->Title;
}

TEST(AboutBox, NamesTheProgramAndItsVersion) {
  TAboutBox about;
  EXPECT_EQ(about.windowTitle(), "About KORVAL");
  EXPECT_TRUE(about.isModal());
  auto* version = about.findChild<QLabel*>("Version");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), "Version " KORVAL_VERSION);
}

}  // namespace
}  // namespace korval::app
