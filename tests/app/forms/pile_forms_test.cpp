// The pile properties window and the two mass-properties windows.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/forms/PileForms.hpp"
#include "components/Table.hpp"
#include "data_window_fixture.hpp"

namespace korval::app {
namespace {

using P = TProgramData;
using testing::DataWindowTest;

class PileForms : public DataWindowTest {
 protected:
  // One component of mass 10 at (1, 2, 3), a box 2 x 4 x 6.
  void OneBox() {
    // The columns, in order: mass, x, y and z of the component, then the three box sizes.
    const long double row[] = {10, 1, 2, 3, 2, 4, 6};
    // Seven columns of row 0 in the mass table; other rows are left empty.
    for (int column = 0; column < 7; ++column) tables.MassCal.Cell(column, 0).SetFloat(row[column]);
  }
};

TEST_F(PileForms, ListsShowAndSetTheSwitches) {
  project->HeadFixed = 1;
  project->EndBearing = 1;
  project->Interaction = 1;
  auto& piles = Open<TfrmCPileProperties>();
  // The lists show the project's switches on entry, and HeadText follows HeadFixed as soon as the
  // window loads.
  EXPECT_EQ(piles.ComboBox1().currentText(), "FIXED");
  EXPECT_EQ(piles.ComboBox2().currentText(), "End-Bearing Piles");
  EXPECT_EQ(piles.ComboBox3().currentText(), "Yes");
  EXPECT_EQ(project->HeadText, "FIXED");
  EXPECT_EQ(changes, 0);

  piles.ComboBox1().setCurrentText("PINNED");
  piles.ComboBox3().setCurrentText("No");
  // The switches follow at once, before the window is left.
  EXPECT_EQ(project->HeadFixed, 0);
  EXPECT_EQ(project->HeadText, "PINNED");
  EXPECT_EQ(project->Interaction, 0);
  EXPECT_EQ(project->EndBearing, 1);
  // Each of the two selections counts one change; the end-bearing list was not touched, so its
  // switch is still 1.
  EXPECT_EQ(changes, 2);
  ASSERT_TRUE(piles.StoreFields());
  EXPECT_EQ(project->HeadFixed, 0);
  EXPECT_EQ(piles.Field(9)->EditLabel()->text(), "Cross-sectional coefficient of rigidity for the effect of shear");
  EXPECT_EQ(piles.Field(8)->EditLabel()->text(), "Total length of pile (m)");
}

TEST_F(PileForms, CalculationFillsTheFieldsAndLeavingMovesTheBase) {
  OneBox();
  project->CbX = 1;
  project->CbY = 2;
  project->BaseX = 9;
  auto& footing = Open<TfrmMassdata>();
  EXPECT_EQ(footing.CalculateButton().objectName(), "Button1");
  // Before a calculation, the centre-of-gravity field is disabled.
  EXPECT_FALSE(footing.FieldOf(&P::CgX)->isEnabled());
  footing.CalculateButton().click();
  EXPECT_TRUE(footing.Calculated());
  EXPECT_GT(changes, 0);
  EXPECT_EQ(footing.Field(1)->text(), "10");
  // For one box of mass 10 and sides 2, 4 and 6: 10/12 × (4² + 6²) = 43.333 about X, 10/12 × (2² +
  // 6²) = 33.333 about Y, and 10/12 × (2² + 4²) = 16.666 about Z.
  EXPECT_EQ(footing.Field(2)->text().left(7), "43.3333");
  EXPECT_EQ(footing.Field(3)->text().left(7), "33.3333");
  EXPECT_EQ(footing.Field(4)->text().left(7), "16.6666");
  EXPECT_EQ(footing.Field(10)->text(), "3");  // z of the C.G.
  EXPECT_EQ(footing.Field(16)->text(), "3");  // Z of the C.B., global
  // The values reach the project when the window is left.
  EXPECT_EQ(project->Mass, 0);
  ASSERT_TRUE(footing.StoreFields());
  EXPECT_EQ(project->Mass, 10);
  EXPECT_EQ(project->CgZ, 3);
  EXPECT_EQ(project->BaseX, 0);
  EXPECT_EQ(project->BaseZ, 3);
  // Every later leaving moves the base again.
  project->BaseZ = 5;
  ASSERT_TRUE(footing.StoreFields());
  EXPECT_EQ(project->BaseZ, 3);
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PileForms, WithoutCalculationTheBaseStaysAndTheCapShowsTheStoredCentre) {
  project->CbGlobalX = 4;
  project->CbGlobalZ = -1.5L;
  project->BaseX = 7;
  auto& cap = Open<TfrmNCPileProperties>();
  EXPECT_EQ(cap.windowTitle(), "Pile Cap Properties");
  EXPECT_EQ(cap.CalculateButton().objectName(), "Button2");
  EXPECT_EQ(cap.Field(14)->text(), "4");
  EXPECT_EQ(cap.Field(16)->text(), "-1.5");
  EXPECT_EQ(cap.Field(5)->EditLabel()->text(), "Total mass (including equipment) of footing (Mg)");
  EXPECT_EQ(cap.Field(6)->EditLabel()->text(), "Mass moment of inertia about X-axis (Mg-m^2)");
  ASSERT_TRUE(cap.StoreFields());
  // Without a calculation, StoreFields leaves the base where the project had it, and storing the
  // loaded values counts no change.
  EXPECT_EQ(project->BaseX, 7);
  EXPECT_EQ(project->CbGlobalX, 4);
  EXPECT_EQ(changes, 0);
}

TEST_F(PileForms, ACalculationWithoutMassChangesNothing) {
  project->Mass = 12;
  project->CgX = 0.5L;
  project->CbGlobalX = 2;
  project->BaseX = 3;
  auto& cap = Open<TfrmNCPileProperties>();
  // The only row in the mass table has mass 0, so the calculation is refused with a "zero or
  // negative" message, and Calculated stays false.
  cap.CalculateButton().click();  // the mass table holds one empty row
  const QStringList messages = dialogs.Take();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("zero or negative"));
  EXPECT_FALSE(cap.Calculated());
  EXPECT_EQ(cap.FieldOf(&P::Mass)->text(), "12");
  ASSERT_TRUE(cap.StoreFields());
  // Because nothing was calculated, the base and the centre of gravity keep their earlier values
  // after storing.
  EXPECT_EQ(project->BaseX, 3);
  EXPECT_EQ(project->CgX, 0.5L);
}

TEST_F(PileForms, TheComponentsButtonOpensTheMassTable) {
  auto& footing = Open<TfrmMassdata>();
  footing.ComponentsButton().click();
  // The event pass lets the factory place the table window before its visibility is checked.
  QApplication::processEvents();
  auto* form = dynamic_cast<widgets::TTableForm*>(tables.MassCal.Editor());
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
}

}  // namespace
}  // namespace korval::app
