/*
 * Builds five data windows on TDataForm: the foundation kind with its picture, the footing shape,
 * the base coordinates and depths, the pile properties, and the soil below. Most of them are a
 * fixed list of fields bound to TProgramData members. TfrmLayout and TfrmShape add their own
 * controls, write those values into the project themselves and call Changed themselves. The Loaded
 * hooks choose which fields show, from FoundationKind or Circular as read from the project.
 * TfrmLayout recomputes FoundationKind from the keyword on every load, change and store.
 */
#include "app/forms/FoundationForms.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/forms/Pictures.hpp"
#include "components/widgets/DataEdit.hpp"
#include "components/widgets/Guard.hpp"

namespace korval::app {

using P = TProgramData;

// ---- foundation options ----

TfrmLayout::TfrmLayout(TDataContext context, QWidget* parent)
    : TDataForm(std::move(context), QStringLiteral("Foundation Options"), parent),
      combo_(new QComboBox(this)),
      image_(new QLabel(this)) {
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Footing Type"), this);
  label->setBuddy(combo_);
  row->addWidget(label);
  row->addWidget(combo_, 1);
  Column().addLayout(row);
  // Loaded selects among these items by their text.
  combo_->addItems({QStringLiteral("HALF-SPACE"), QStringLiteral("PILE"), QStringLiteral("STRATUM"),
                    QStringLiteral("MULTILAYER")});
  image_->setObjectName(QStringLiteral("Image1"));
  image_->setMinimumSize(320, 240);
  image_->setAlignment(Qt::AlignCenter);
  Column().addWidget(image_, 0, Qt::AlignHCenter);
  // While Loaded sets the combo, Loading() is true, so this handler is skipped.
  connect(combo_, &QComboBox::currentIndexChanged, this, [this] {
    if (!Loading()) widgets::Guarded(this, [this] { ComboBox1Change(); });
  });
}

void TfrmLayout::ShowKind(const QString& keyword) {
  // "HALF-SPACE" loads "halfspace.svg"; "MULTILAYER" loads "multilayer.svg".
  ShowPicture(*image_, keyword.toLower().remove(QLatin1Char('-')) + QStringLiteral(".svg"));
}

void TfrmLayout::Loaded() {
  TProgramData& p = Project();
  combo_->setCurrentText(QString::fromStdString(p.FoundationKeyword));
  // Remembered so that Stored can tell whether the kind changed while the window was active.
  loaded_keyword_ = p.FoundationKeyword;
  // The picture follows the combo's current text after the selection by keyword.
  ShowKind(combo_->currentText());
  p.FoundationKind = FoundationKindOf(p.FoundationKeyword);
}

void TfrmLayout::ComboBox1Change() {
  TProgramData& p = Project();
  // The keyword is written at once, but Changed is not called here; the modified mark waits for
  // Stored.
  p.FoundationKeyword = combo_->currentText().toStdString();
  ShowKind(combo_->currentText());
  p.FoundationKind = FoundationKindOf(p.FoundationKeyword);
}

// The main window enables the pile items of its Data menu by FoundationKind when it opens.
void TfrmLayout::Stored() {
  TProgramData& p = Project();
  p.FoundationKeyword = combo_->currentText().toStdString();
  // Stored runs outside loading, so Changed reaches the modified callback. Updating
  // loaded_keyword_ stops a later store without a new choice from marking the project again.
  if (p.FoundationKeyword != loaded_keyword_) {
    Changed();
    loaded_keyword_ = p.FoundationKeyword;
  }
  p.FoundationKind = FoundationKindOf(p.FoundationKeyword);
}

// ---- foundation shape ----

TfrmShape::TfrmShape(TDataContext context, QWidget* parent)
    : TDataForm(std::move(context), QStringLiteral("Foundation Shape"), parent) {
  auto* shape = new QGroupBox(QStringLiteral("Shape"), this);
  auto* buttons = new QHBoxLayout(shape);
  rectangular_ = new QRadioButton(QStringLiteral("Rectangular"), shape);
  circular_ = new QRadioButton(QStringLiteral("Circular"), shape);
  buttons->addWidget(rectangular_);
  buttons->addWidget(circular_);
  Column().addWidget(shape);
  QGridLayout* grid = AddGroup(QString());
  // Only the radius has 32-bit integer limits; the length and width take any value.
  AddField(grid, Real(1, "Radius", &P::Radius, "L2", kInt32Min, kInt32Max));
  AddField(grid, Real(2, "Length x, ", &P::LengthX, "L2"));
  AddField(grid, Real(3, "Width y, ", &P::WidthY, "L2"));
  connect(rectangular_, &QRadioButton::clicked, this, [this] { ShapeClick(false); });
  connect(circular_, &QRadioButton::clicked, this, [this] { ShapeClick(true); });
}

void TfrmShape::ShowShape(bool circular) {
  (circular ? circular_ : rectangular_)->setChecked(true);
  // These numbers are the ones given to AddField in the constructor; Field returns null for a
  // number that was never added.
  SetFieldVisible(Field(1), circular);
  SetFieldVisible(Field(2), !circular);
  SetFieldVisible(Field(3), !circular);
}

// Any Circular value other than 1 shows the rectangular fields.
void TfrmShape::Loaded() { ShowShape(Project().Circular == 1); }

void TfrmShape::ShapeClick(bool circular) {
  const int value = circular ? 1 : 0;
  // Clicking the button that is already checked marks nothing.
  if (Project().Circular != value) Changed();
  // Written at once, not on store, so the choice stays in the project even when a field later
  // fails to validate.
  Project().Circular = value;
  ShowShape(circular);
}

// ---- foundation data ----

TfrmFoundations::TfrmFoundations(TDataContext context, QWidget* parent)
    : TDataForm(std::move(context), QStringLiteral("Foundation Data"), parent) {
  QGridLayout* base = AddGroup(QStringLiteral("Global Coordinates of Foundation Base"));
  AddField(base, Real(1, "X Coordinate (Xc)", &P::BaseX, "L2", kInt32Min, kInt32Max));
  AddField(base, Real(2, "Y Coordinate (Yc) ", &P::BaseY, "L2"));
  AddField(base, Real(3, "Z Coordinate (Zc) ", &P::BaseZ, "L2"));
  QGridLayout* depths = AddGroup(QString());
  AddField(depths, Real(4, "Depth from ground surface to base of foundation", &P::EmbedmentDepth, "L2"));
  AddField(depths, Real(5, "Depth from ground surface to bed rock (rigid underlying layer)", &P::BedrockDepth, "L2"));
}

// The depths belong to a stratum; other kinds leave them as they are.
void TfrmFoundations::Loaded() {
  const int kind = Project().FoundationKind;
  // A half-space hides both depths and a stratum shows them. For other kinds, the visibility left
  // by an earlier load stays as it was.
  if (kind != kHalfSpace && kind != kStratum) return;
  SetFieldVisible(Field(4), kind == kStratum);
  SetFieldVisible(Field(5), kind == kStratum);
}

// ---- foundation properties ----

TfrmMultimat::TfrmMultimat(TDataContext context, QWidget* parent)
    : TDataForm(std::move(context), QStringLiteral("Foundation Properties"), parent) {
  QGridLayout* grid = AddGroup(QString());
  // Binds the same members as fields 1 to 3 of TfrmFoundations, so either window changes these
  // coordinates.
  AddField(grid, Real(1, "Distance from center of foundation base to center of gravity (Xc) ", &P::BaseX, "L2"));
  AddField(grid, Real(2, "Distance from center of foundation base to center of gravity (Yc)", &P::BaseY, "L2"));
  AddField(grid, Real(3, "Height of center of gravity of foundation from the base (Zc)", &P::BaseZ, "L2"));
  AddField(grid, Real(4, "Unit weight of pile", &P::PileUnitWeight, "F/L2^3"));
  AddField(grid, Real(5, "Poisson's ratio of the pile", &P::PilePoisson, ""));
  AddField(grid, Real(6, "Material damping of the pile", &P::PileDamping, ""));
  AddField(grid, Real(7, "&Elastic modulus of the pile ", &P::PileModulus, "F/L2^2"));
  AddField(grid, Real(8, "Total length of pile", &P::PileLength, "L2", kInt32Min, kInt32Max));
  // The label shows force per length; the coefficient itself is never converted.
  AddField(grid, Real(9, "Cross-sectional coefficient of rigidity", &P::ShearCoefficient, "F/L2", kInt32Min, kInt32Max));
  // Only an upper limit is set here; any negative load is accepted.
  AddField(grid, Real(10, "Static load on foundation", &P::StaticLoad, "F", -kNoLimit, 2147483647000.0L));
}

// ---- soil below ----

TfrmTipsoil::TfrmTipsoil(TDataContext context, QWidget* parent)
    : TDataForm(std::move(context), QStringLiteral("Soil Below The Footing"), parent) {
  QGridLayout* grid = AddGroup(QString());
  // Only the velocity has 32-bit integer limits.
  AddField(grid, Real(1, "Shear wave velocity", &P::BelowVs, "L2/sec", kInt32Min, kInt32Max));
  AddField(grid, Real(2, "Unit weight", &P::BelowUnitWeight, "F/L2^3"));
  AddField(grid, Real(3, "Poisson's ratio", &P::BelowPoisson, ""));
  AddField(grid, Real(4, "Material damping", &P::BelowDamping, ""));
}

}  // namespace korval::app
