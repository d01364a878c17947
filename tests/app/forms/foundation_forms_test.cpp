// The shared behaviour of the data windows, and the foundation and soil windows.
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "app/forms/FoundationForms.hpp"
#include "app/forms/LoadingForms.hpp"
#include "data_window_fixture.hpp"

namespace korval::app {
namespace {

using P = TProgramData;
using testing::DataWindowTest;

class FoundationForms : public DataWindowTest {};

// Loading the fields on entry must leave `changes` at 0, while typing into a field raises it
// through the context's change callback.
TEST_F(FoundationForms, EnteringLoadsLeavingStoresAndOnlyTypingIsAChange) {
  project->BelowVs = 150;
  project->BelowPoisson = 0.35L;
  // Open makes the new frame active and processes events, so the fixture's Activated handler has
  // already called LoadFields and the fields show 150 and 0.35 before anything is typed.
  auto& soil = Open<TfrmTipsoil>();
  EXPECT_EQ(soil.windowTitle(), "Soil Below The Footing");
  EXPECT_EQ(soil.Field(1)->text(), "150");
  EXPECT_EQ(soil.Field(1)->EditLabel()->text(), "Shear wave velocity (m/sec)");
  EXPECT_EQ(soil.Field(3)->text(), "0.35");
  EXPECT_EQ(changes, 0);

  // The field takes an expression: "18+0.5" is stored as 18.5, and the field is rewritten as
  // "18.5" when the window is left.
  Type(*soil.Field(2), "18+0.5");
  EXPECT_GT(changes, 0);
  // Leaving for another window validates the entry and stores every field.
  auto& other = Open<TfrmShape>();
  // Opening the shape window activated its frame, so the fixture called StoreFields on the soil
  // window before the shape window loaded; the stored values can be checked as soon as Open
  // returns.
  EXPECT_EQ(project->BelowUnitWeight, 18.5L);
  EXPECT_EQ(project->BelowVs, 150);
  EXPECT_EQ(soil.Field(2)->text(), "18.5");

  // The project changed while the window was not active: entering it again shows the change.
  project->BelowDamping = 0.05L;
  // Reset so that the check after Enter sees only what re-entering adds, which must be nothing
  // because loading is not a change.
  changes = 0;
  Enter(soil);
  EXPECT_EQ(soil.Field(4)->text(), "0.05");
  EXPECT_EQ(changes, 0);
  (void)other;
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FoundationForms, ARefusedEntryKeepsTheWindowActiveAndStoresNothing) {
  project->Radius = 1;
  project->LengthX = 2;
  auto& shape = Open<TfrmShape>();
  shape.RadioButton2().click();
  // With the circular button the radius field counts, and 3e9 is beyond the 32-bit limit of the
  // radius, so leaving this window is refused.
  Type(*shape.Field(1), "3e9");
  auto& soil = Open<TfrmTipsoil>();
  // Open's own event pass is not enough: the refusal posts a zero-delay timer that makes the shape
  // frame active again, and that timer only runs in a later pass. When the frame comes back,
  // previous_ already equals it, so Activated calls the shape window's LoadFields again.
  QApplication::processEvents();
  QApplication::processEvents();
  ASSERT_EQ(dialogs.Take().size(), 1);
  EXPECT_EQ(Active()->widget(), &shape);
  // A refused StoreFields writes nothing, so the radius keeps its old value of 1.
  EXPECT_EQ(project->Radius, 1);
  // Within the limits the window is left and the value stored.
  Type(*shape.Field(1), "2.5");
  // StoreFields now succeeds, so previous_ moves to the soil frame and the soil window loads.
  Enter(soil);
  EXPECT_EQ(Active()->widget(), &soil);
  EXPECT_EQ(project->Radius, 2.5L);
}

TEST_F(FoundationForms, LimitsOfTheFields) {
  struct Case {
    const char* name;
    int field;
    const char* text;
    bool accepted;
  };
  // Radius is confined to the 32-bit range, the length is not.
  const Case cases[] = {
      {"radius 3e9", 1, "3e9", false},
      {"radius 2147483647", 1, "2147483647", true},
      {"length 3e9", 2, "3e9", true},
      {"width not a number", 3, "abc", false},
  };
  auto& shape = Open<TfrmShape>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reloading before each case keeps a refused text from the case before out of this
    // StoreFields.
    shape.LoadFields();
    shape.Field(c.field)->setText(QString::fromLatin1(c.text));
    EXPECT_EQ(shape.StoreFields(), c.accepted);
    // Each refused case reports exactly one message, and an accepted one reports none.
    EXPECT_EQ(dialogs.Take().size(), c.accepted ? 0 : 1);
  }
  // The length of 3e9 was accepted in the third case, and the refused width after it stored
  // nothing, so the length is still 3e9.
  EXPECT_EQ(project->LengthX, 3e9L);
}

TEST_F(FoundationForms, ShapeButtonsShowTheirFieldsAndSwitchAtOnce) {
  // Circular = 1 selects the second button on entry, which shows the radius and hides the length
  // and width together with their labels.
  project->Circular = 1;
  project->LengthX = 4;
  auto& shape = Open<TfrmShape>();
  EXPECT_TRUE(shape.RadioButton2().isChecked());
  EXPECT_TRUE(shape.Field(1)->isVisible());
  EXPECT_TRUE(shape.Field(1)->EditLabel()->isVisible());
  EXPECT_FALSE(shape.Field(2)->isVisible());
  EXPECT_FALSE(shape.Field(3)->EditLabel()->isVisible());

  // The button writes Circular and counts a change at once, without waiting for the window to be
  // left.
  shape.RadioButton1().click();
  EXPECT_EQ(project->Circular, 0);
  EXPECT_GT(changes, 0);
  EXPECT_FALSE(shape.Field(1)->isVisible());
  EXPECT_TRUE(shape.Field(2)->isVisible());
  EXPECT_EQ(shape.Field(2)->EditLabel()->text(), "Length x,  (m)");
  EXPECT_EQ(shape.Field(3)->EditLabel()->text(), "Width y,  (m)");
  // The hidden radius is stored too.
  shape.Field(1)->setText("7");
  ASSERT_TRUE(shape.StoreFields());
  EXPECT_EQ(project->Radius, 7);
  // The length stays 4 because field 2 still holds the value loaded on entry.
  EXPECT_EQ(project->LengthX, 4);
}

TEST_F(FoundationForms, DepthsBelongToAStratum) {
  project->EmbedmentDepth = 1.5L;
  project->BedrockDepth = 12;
  auto& data = Open<TfrmFoundations>();
  // With the foundation kind left at its default, fields 4 and 5 and their labels are hidden.
  EXPECT_FALSE(data.Field(4)->isVisible());
  EXPECT_FALSE(data.Field(5)->EditLabel()->isVisible());
  EXPECT_TRUE(data.Field(3)->isVisible());
  ASSERT_TRUE(data.StoreFields());
  EXPECT_EQ(project->EmbedmentDepth, 1.5L);
  EXPECT_EQ(project->BedrockDepth, 12);

  // The kind is set on the project directly, and LoadFields is called as the main window does, so
  // the stratum fields and their label appear.
  project->FoundationKind = kStratum;
  data.LoadFields();
  EXPECT_TRUE(data.Field(4)->isVisible());
  EXPECT_EQ(data.Field(5)->EditLabel()->text(), "Depth from ground surface to bed rock (rigid underlying layer) (m)");
}

TEST_F(FoundationForms, FoundationKindIsAChangeOnlyWhenItDiffers) {
  auto& layout = Open<TfrmLayout>();
  // A new project starts as a half-space, and its picture is loaded on entry.
  EXPECT_EQ(layout.ComboBox1().currentText(), "HALF-SPACE");
  EXPECT_FALSE(layout.Image1().pixmap().isNull());
  ASSERT_TRUE(layout.StoreFields());
  EXPECT_EQ(changes, 0);

  // The list writes the kind and keyword at once, yet after the following StoreFields only one
  // change has been counted.
  layout.ComboBox1().setCurrentText("PILE");
  EXPECT_EQ(project->FoundationKind, kPile);
  EXPECT_EQ(project->FoundationKeyword, "PILE");
  ASSERT_TRUE(layout.StoreFields());
  EXPECT_EQ(changes, 1);
  // Back and forth before leaving is no change.
  layout.ComboBox1().setCurrentText("STRATUM");
  layout.ComboBox1().setCurrentText("PILE");
  ASSERT_TRUE(layout.StoreFields());
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FoundationForms, AMissingPictureIsReportedWithItsReason) {
  // The window loads its picture on entry, so the missing folder is reported with the file name
  // and the system's error text.
  SetPictureFolder(QStringLiteral(KORVAL_BINARY_DIR "/no-such-folder"));
  auto& layout = Open<TfrmLayout>();
  const QStringList messages = dialogs.Take();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("halfspace.svg")) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains("No such file or directory")) << messages[0].toStdString();
  EXPECT_TRUE(layout.Image1().pixmap().isNull());
  // Switching kinds looks for another picture in the same folder and reports again, but the kind
  // is still set.
  layout.ComboBox1().setCurrentText("MULTILAYER");
  EXPECT_EQ(dialogs.Take().size(), 1);
  EXPECT_EQ(project->FoundationKind, kMultilayer);
}

TEST_F(FoundationForms, MultilayerPropertiesStoreBackOnEntryAndKeepTheShearCoefficient) {
  // Units = 1 is set directly so that the labels read in lbs and ft.
  project->Units = 1;
  project->ShearCoefficient = 1.334L;
  project->StaticLoad = 2147483647000.0L * 2;  // beyond the field's limit: entering clamps it
  auto& properties = Open<TfrmMultimat>();
  EXPECT_EQ(properties.Field(9)->EditLabel()->text(), "Cross-sectional coefficient of rigidity (lbs/ft)");
  EXPECT_EQ(properties.Field(7)->EditLabel()->text(), "&Elastic modulus of the pile  (lbs/ft^2)");
  // Entering wrote the clamped value back into the project at once, before the window was left.
  EXPECT_EQ(project->StaticLoad, 2147483647000.0L);
  // SetUnits followed by LoadFields is what the main window does on a unit switch; the shear
  // coefficient comes back as 1.334 unchanged.
  project->SetUnits(2);
  properties.LoadFields();
  EXPECT_EQ(properties.Field(9)->text(), "1.334");
  EXPECT_EQ(properties.Field(4)->EditLabel()->text(), "Unit weight of pile (kN/m^3)");
}

TEST_F(FoundationForms, AUnitSwitchReloadsWithConvertedValuesAndLabels) {
  project->Radius = 1;
  project->ForceX = 1;
  auto& shape = Open<TfrmShape>();
  auto& harmonic = Open<Tfrmharmonic>();
  // Converted on the switch: a radius of 1 m shows as 3.280839 ft, and 1 kN shows as 224.8089 lbs.
  // Comparing only the first eight characters ignores the digits after those.
  project->SetUnits(1);
  // What the main window does for every open data window.
  shape.LoadFields();
  harmonic.LoadFields();
  EXPECT_EQ(shape.Field(1)->text().left(8), "3.280839");
  EXPECT_EQ(shape.Field(1)->EditLabel()->text(), "Radius (ft)");
  EXPECT_EQ(harmonic.Field(4)->text().left(8), "224.8089");
  EXPECT_EQ(harmonic.Field(4)->EditLabel()->text(), "Force in X-direction (lbs)");
  // Reloading converted values is not a change.
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace korval::app
