// The harmonic, transient and random loading windows.
#include <QLabel>
#include <QPushButton>

#include "app/forms/LoadingForms.hpp"
#include "components/Table.hpp"
#include "data_window_fixture.hpp"

namespace korval::app {
namespace {

using P = TProgramData;
using testing::DataWindowTest;

class LoadingForms : public DataWindowTest {};

// Both windows edit the same project fields, and only their labels differ: kN and kN-m for the
// plain window, Mg-m and Mg-m^2 for the quadratic one.
TEST_F(LoadingForms, BothHarmonicKindsShowTheSameNumbersWithTheirOwnUnits) {
  auto& plain = Open<Tfrmharmonic>();
  Type(*plain.Field(4), "1000");
  Type(*plain.Field(7), "25");
  // Opening the quadratic window stores the plain one, so the ForceX of 1000 is already in the
  // project and shown there.
  auto& quadratic = Open<TfrmQuad>();
  EXPECT_EQ(project->ForceX, 1000);
  EXPECT_EQ(quadratic.windowTitle(), "Harmonic Loading Data, Quadratic");
  EXPECT_EQ(quadratic.Field(4)->text(), "1000");
  EXPECT_EQ(quadratic.Field(4)->EditLabel()->text(), "Force Coefficient in X-direction (Mg-m)");
  EXPECT_EQ(quadratic.Field(7)->EditLabel()->text(), "Moment Coefficient about X-axis  (Mg-m^2)");
  EXPECT_EQ(plain.Field(4)->EditLabel()->text(), "Force in X-direction (kN)");
  EXPECT_EQ(plain.Field(7)->EditLabel()->text(), "Moment about X-axis  (kN-m)");
  EXPECT_EQ(plain.Field(1)->EditLabel()->text(), "Maximum Frequency (Hz)");
  // Typing in the quadratic window is a change like any other.
  changes = 0;
  Type(*quadratic.Field(12), "0.5");
  EXPECT_GT(changes, 0);
  // Entering the plain window stores the quadratic one first, then reloads the plain window, which
  // then shows the 0.5.
  Enter(plain);
  EXPECT_EQ(project->LoadPointZ, 0.5L);
  EXPECT_EQ(plain.Field(12)->text(), "0.5");
}

TEST_F(LoadingForms, LimitsOfTheLoadingFields) {
  auto& harmonic = Open<Tfrmharmonic>();
  auto& random = Open<Tfrmrandom>();
  auto& transient = Open<Tfrmtransient>();
  struct Case {
    const char* name;
    TDataForm* window;
    int field;
    const char* text;
    bool accepted;
  };
  // The cases run in order against three windows, each reloaded first. Moment X takes 3e9 while Y
  // and Z refuse it; the spectrum count must be whole and at least 1; a negative point count is
  // accepted; the history point count must be whole.
  const Case cases[] = {
      {"moment X beyond 32 bits", &harmonic, 7, "3e9", true},
      {"moment Y beyond 32 bits", &harmonic, 8, "3e9", false},
      {"moment Z beyond 32 bits", &harmonic, 9, "-3e9", false},
      {"no spectrum", &random, 5, "0", false},
      {"half a spectrum", &random, 5, "2.5", false},
      {"two spectra", &random, 5, "2", true},
      {"points of a spectrum", &random, 3, "-7", true},
      {"points of a history not whole", &transient, 1, "10.5", false},
      {"load types", &transient, 3, "3", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.window->LoadFields();
    c.window->Field(c.field)->setText(QString::fromLatin1(c.text));
    EXPECT_EQ(c.window->StoreFields(), c.accepted);
    EXPECT_EQ(dialogs.Take().size(), c.accepted ? 0 : 1);
  }
  // Only accepted cases reach the project: the 3e9 moment and the load-type count of 3.
  EXPECT_EQ(project->MomentX, 3e9L);
  EXPECT_EQ(project->LoadCount, 3);
}

TEST_F(LoadingForms, CountsAreWholeNumbersAndTheDataButtonsOpenTheTables) {
  project->PointCount = 200;
  project->TimeStep = 0.005L;
  auto& transient = Open<Tfrmtransient>();
  EXPECT_EQ(transient.Field(1)->text(), "200");
  EXPECT_EQ(transient.Field(2)->text(), "0.005");
  // "4/2" evaluates to 2, a whole number, so the count is accepted.
  Type(*transient.Field(3), "4/2");
  ASSERT_TRUE(transient.StoreFields());
  EXPECT_EQ(project->LoadCount, 2);
  // The button opens the table through the factory the fixture installed; the event pass lets the
  // table window be placed before its editor is checked.
  transient.Button1().click();
  QApplication::processEvents();
  EXPECT_NE(tables.TLoadtype.Editor(), nullptr);

  auto& random = Open<Tfrmrandom>();
  // The title is compared exactly as the window sets it.
  EXPECT_EQ(random.windowTitle(), "Tansient Loading Data");
  random.Button1().click();
  QApplication::processEvents();
  EXPECT_NE(tables.Trandom.Editor(), nullptr);
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

}  // namespace
}  // namespace korval::app
