// The main window's file commands as a user meets them: the save query with each answer, Open
// and the recent files, a dropped file, a file that cannot be read, a save that fails, the
// close query and the start-up with a project named on the command line.
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QUrl>
#include <fstream>

#include "window_fixture.hpp"

namespace korval::app::testing {
namespace {

using widgets::TAnswer;

const QString kQuery = QStringLiteral("Do you want to save any changes?");

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(MainWindowTest, NewThroughTheSaveQuery) {
  // Shortcuts reach the active window only.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  struct Case {
    const char* name;
    bool named;  // the project already has a file
    std::vector<TAnswer> answers;
    QString save_as;  // the Save As dialog's answer, if it opens
    bool replaced, written;
  };
  const Case cases[] = {
      {"Cancel keeps the project", true, {TAnswer::Cancel}, {}, false, false},
      {"No discards the changes", true, {TAnswer::No}, {}, true, false},
      {"Yes saves, then starts anew", true, {TAnswer::Yes}, {}, true, true},
      {"Yes on a new project asks for a name", false, {TAnswer::Yes}, "asked", true, true},
      {"Yes, then cancelling Save As keeps it", false, {TAnswer::Yes}, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(Path("job.kvd"));
    std::filesystem::remove(Path("asked.kvd"));
    form->SetModified(false);
    form->FileNewClick();
    if (c.named) form->Project().FileName = Path("job.kvd").string();
    form->Project().Title = "Pump block";
    form->SetModified(true);
    dialogs.answers.assign(c.answers.begin(), c.answers.end());
    if (!c.named) dialogs.save_names.push_back(c.save_as.isEmpty() ? QString() : QPath("asked"));
    QDir::setCurrent(QPath(""));

    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);

    EXPECT_EQ(form->Project().Title == "New Pile", c.replaced);
    EXPECT_EQ(form->IsModified(), !c.replaced);
    const auto file = Path(c.named ? "job.kvd" : "asked.kvd");
    EXPECT_EQ(std::filesystem::exists(file), c.written);
    if (c.written) {
      EXPECT_NE(Bytes(file).find("TITLE=Pump block"), std::string::npos);
    }
    EXPECT_TRUE(dialogs.save_names.empty());
  }
}

TEST_F(MainWindowTest, OpenReadsTheFileAndPutsItAtTheHeadOfTheRecentFiles) {
  const QString random = CopyExample("random-halfspace.kvd");
  const QString pile = CopyExample("pile-group.kvd");
  dialogs.open_names = {random};
  form->FileOpenClick();
  EXPECT_EQ(dialogs.dialogs, QStringList({"Open"}));
  EXPECT_EQ(dialogs.last_filter, "KORVAL 3.0.8 (*.kvd);;All Files (*)");
  EXPECT_EQ(form->windowTitle(), "KORVAL 3.0.8 - Random-halfspace");
  EXPECT_EQ(QDir::currentPath(), QPath("").chopped(1));
  EXPECT_FALSE(form->IsModified());
  // The loading kind of the file is the checked one, and only its data item is enabled.
  EXPECT_TRUE(Item({"&Data", "Option of Loading", "Random Loading"})->isChecked());
  EXPECT_TRUE(Item({"&Data", "Random Loading Data"})->isEnabled());
  EXPECT_FALSE(Item({"&Data", "Harmonic Loading Data"})->isEnabled());

  form->OpenFile(pile);
  form->OpenFile(random);
  ASSERT_EQ(form->RecentFiles().Count(), 2);
  EXPECT_EQ(form->RecentFiles().Entry(0), random.toStdString());
  EXPECT_EQ(form->RecentFiles().Entry(1), pile.toStdString());
  emit Menu("&File")->aboutToShow();
  QStringList shown;
  for (QAction* action : Menu("&File")->actions())
    if (action->isVisible() && !action->isSeparator()) shown << action->text();
  EXPECT_EQ(shown, QStringList({"&New", "&Open...", "&Save", "Save &As...", "1 random-halfspace.kvd",
                                "2 pile-group.kvd", "E&xit"}));

  // The list is in the settings at once, for the next run of the program.
  QSettings settings("Haldrex", "KORVAL");
  settings.beginGroup("3.0.8");
  EXPECT_EQ(settings.value("File1").toString(), random);
  EXPECT_EQ(settings.value("File2").toString(), pile);

  // A recent-file item opens its project.
  form->FileNewClick();
  Item({"&File", "2 pile-group.kvd"})->trigger();
  EXPECT_EQ(form->Project().FoundationKind, kPile);
  EXPECT_EQ(form->RecentFiles().Entry(0), pile.toStdString());
}

TEST_F(MainWindowTest, UnreadableFileLeavesAnUnnamedProjectOutOfTheRecentFiles) {
  std::ofstream(Path("picture.kvd")) << "\x89PNG\r\n\x1a\n";
  form->OpenFile(QPath("picture.kvd"));
  EXPECT_EQ(form->Project().FileName, kDefaultFileName);
  EXPECT_EQ(form->windowTitle(), "KORVAL 3.0.8 - NewData");
  EXPECT_EQ(form->RecentFiles().Count(), 0);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith("Cannot read file \"" + QPath("picture.kvd") + "\":\n"))
      << dialogs.messages[0].toStdString();
  // Saving now asks for a name instead of overwriting the file it came from.
  dialogs.save_names = {QString()};
  EXPECT_FALSE(form->FileSaveClick());
  EXPECT_EQ(Bytes(Path("picture.kvd")), "\x89PNG\r\n\x1a\n");
}

TEST_F(MainWindowTest, FailedSaveKeepsTheProjectAndItsModifiedMark) {
  // A folder that cannot hold files whoever runs the test: its path goes through a plain file.
  std::ofstream(Path("plain")) << "\n";
  const std::string unwritable = (Path("plain") / "job.kvd").string();
  form->Project().FileName = unwritable;
  form->Project().Title = "Turbine";
  form->SetModified(true);

  EXPECT_FALSE(form->FileSaveClick());
  EXPECT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(form->IsModified());

  // New and Exit go on only after a save that worked.
  dialogs.answers = {TAnswer::Yes};
  form->FileNewClick();
  EXPECT_EQ(form->Project().Title, "Turbine");
  EXPECT_TRUE(form->IsModified());
  dialogs.answers = {TAnswer::Yes};
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());

  // Save As to a folder that fails keeps the name the project had.
  dialogs.save_names = {QPath("plain") + "/other.kvd"};
  EXPECT_FALSE(form->FileSaveAsClick());
  EXPECT_EQ(form->Project().FileName, unwritable);
  EXPECT_EQ(form->RecentFiles().Count(), 0);
  EXPECT_TRUE(form->IsModified());
  EXPECT_EQ(dialogs.messages.size(), 4);  // one for each failed write
}

TEST_F(MainWindowTest, SaveAsNamesTheProjectAndAddsTheExtension) {
  QDir::setCurrent(QPath(""));
  form->Project().Title = "Fan";
  dialogs.save_names = {"fan"};
  EXPECT_TRUE(form->FileSaveAsClick());
  EXPECT_EQ(dialogs.dialogs, QStringList({"Save NewData As"}));
  EXPECT_EQ(form->Project().FileName, Path("fan.kvd").string());
  EXPECT_EQ(form->windowTitle(), "KORVAL 3.0.8 - Fan");
  EXPECT_EQ(form->RecentFiles().Entry(0), Path("fan.kvd").string());
  EXPECT_NE(Bytes(Path("fan.kvd")).find("TITLE=Fan"), std::string::npos);
}

TEST_F(MainWindowTest, ACommandStopsWhenTheActiveWindowRefusesItsEntry) {
  Fake(TWindowKind::Title);
  form->ShowDataWindow(TWindowKind::Title);
  FakeWindow(TWindowKind::Title)->refuse = true;
  form->Project().Title = "Kept";
  form->FileNewClick();
  form->OpenFile(CopyExample("pile-group.kvd"));
  EXPECT_EQ(form->Project().Title, "Kept");
  EXPECT_FALSE(form->close());
  FakeWindow(TWindowKind::Title)->refuse = false;
  form->FileNewClick();
  EXPECT_EQ(form->Project().Title, "New Pile");
  EXPECT_TRUE(Eventually([&] { return form->MdiArea().subWindowList().isEmpty(); }));
}

TEST_F(MainWindowTest, DroppedFileReplacesTheProjectAfterTheSaveQuery) {
  const QString pile = CopyExample("pile-group.kvd");
  auto drop = [&](QWidget* target, const QString& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    EXPECT_TRUE(dropped.isAccepted());
  };
  form->SetModified(true);
  dialogs.answers = {TAnswer::Cancel};
  drop(form->MdiArea().viewport(), pile);
  QTest::qWait(20);
  EXPECT_EQ(form->Project().FoundationKind, kHalfSpace);
  EXPECT_TRUE(dialogs.answers.empty());

  dialogs.answers = {TAnswer::No};
  drop(form->menuBar(), pile);
  EXPECT_TRUE(Eventually([&] { return form->Project().FoundationKind == kPile; }));
  EXPECT_EQ(form->windowTitle(), "KORVAL 3.0.8 - Pile-group");
  EXPECT_EQ(form->RecentFiles().Count(), 0);  // a dropped file does not enter the list

  // A cell editor of a table window does not take the file as text: the window closes and
  // the dropped project replaces the one it showed.
  Item({"&Data", "Pile Coordinates"})->trigger();
  QLineEdit* cell = nullptr;
  ASSERT_TRUE(Eventually([&] {
    for (QLineEdit* editor : form->MdiArea().findChildren<QLineEdit*>())
      if (editor->isVisible()) cell = editor;
    return cell != nullptr;
  }));
  const QString text = cell->text();
  drop(cell, CopyExample("circular-halfspace.kvd"));
  EXPECT_EQ(cell->text(), text);
  EXPECT_TRUE(Eventually([&] { return form->Project().FoundationKind == kHalfSpace; }));
  EXPECT_TRUE(form->MdiArea().subWindowList().isEmpty());
}

TEST_F(MainWindowTest, StartUpReadsTheSettingsAndTheProjectOfTheCommandLine) {
  CopyExample("pile-group.kvd");
  {
    QSettings settings("Haldrex", "KORVAL");
    settings.beginGroup("3.0.8");
    settings.setValue("File1", "/jobs/a.kvd");
    settings.setValue("File3", "/jobs/b.kvd");
  }
  QDir::setCurrent(QPath(""));
  form->Start("pile-group");
  EXPECT_EQ(form->Project().FileName, Path("pile-group.kvd").string());
  EXPECT_EQ(form->Project().FoundationKind, kPile);
  EXPECT_EQ(form->windowTitle(), "KORVAL 3.0.8 - Pile-group");
  EXPECT_EQ(form->RecentFiles().Count(), 2);
  EXPECT_EQ(form->WordProcessor(), "xdg-open");

  // Closing writes the settings back.
  form->close();
  QSettings settings("Haldrex", "KORVAL");
  settings.beginGroup("3.0.8");
  EXPECT_EQ(settings.value("File2").toString(), "/jobs/b.kvd");
  EXPECT_EQ(settings.value("Word Processor").toString(), "xdg-open");
}

TEST_F(MainWindowTest, StartUpWithAMissingFileStartsANewProject) {
  QDir::setCurrent(QPath(""));
  form->Start("absent");
  EXPECT_EQ(form->Project().FileName, kDefaultFileName);
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

}  // namespace
}  // namespace korval::app::testing
