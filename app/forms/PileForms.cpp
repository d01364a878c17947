/*
 * Builds the pile-properties window and the two mass-property windows. Each of the pile window's
 * three lists stands for an integer switch of the project, held as a text field and a switch. A
 * table of TSwitchText entries keeps the two in step when a list changes, in Loaded and in Stored.
 * One class serves the footing and the pile cap, showing the same sixteen model fields under
 * different numbers and order. Calculate fills those fields from the table of mass components, and
 * after a calculation Stored moves the project's base to the computed centre of the base.
 */
#include "app/forms/PileForms.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/MassProperties.hpp"
#include "app/forms/Pictures.hpp"
#include "components/Table.hpp"
#include "components/widgets/DataEdit.hpp"
#include "components/widgets/Guard.hpp"
#include "components/widgets/UserDialogs.hpp"

namespace korval::app {

using P = TProgramData;
using widgets::TDataEdit;

// ---- pile properties ----

namespace {

// The item texts of the three lists and the switch value each one stands for.
struct TSwitchText {
  // Member pointers let one helper read and write any of the three text/switch pairs of a
  // TProgramData.
  std::string TProgramData::*text;
  int TProgramData::*value;
  const char* one;   // the text of value 1
  const char* zero;  // the text of value 0
};
// The same texts fill the lists, so a list item and a switch text compare equal character for
// character.
constexpr TSwitchText kHead{&P::HeadText, &P::HeadFixed, "FIXED", "PINNED"};
constexpr TSwitchText kTip{&P::TipText, &P::EndBearing, "End-Bearing Piles", "Floating Piles"};
constexpr TSwitchText kInteraction{&P::InteractionText, &P::Interaction, "Yes", "No"};

// Any switch value other than 1 gives the zero text: HeadFixed 1 gives "FIXED", while 0 or 7 gives
// "PINNED".
void TextFromSwitch(P& p, const TSwitchText& s) { p.*s.text = p.*s.value == 1 ? s.one : s.zero; }

void SwitchFromText(P& p, const TSwitchText& s) {
  // The comparison is exact; a text that matches neither item leaves the switch as it was.
  if (p.*s.text == s.one) p.*s.value = 1;
  else if (p.*s.text == s.zero) p.*s.value = 0;
}

}  // namespace

TfrmCPileProperties::TfrmCPileProperties(TDataContext context, QWidget* parent)
    : TDataForm(std::move(context), QStringLiteral("Pile Properties"), parent) {
  QGridLayout* base = AddGroup(QStringLiteral("Global Coordinates of Center of Pile Cap Base "));
  AddField(base, Real(1, "X Coordinate (Xc) ", &P::BaseX, "L2"));
  AddField(base, Real(2, "Y Coordinate (Yc)", &P::BaseY, "L2"));
  AddField(base, Real(3, "Z Coordinate (Zc)", &P::BaseZ, "L2"));
  QGridLayout* pile = AddGroup(QString());
  AddField(pile, Real(4, "Unit weight of pile", &P::PileUnitWeight, "F/L2^3"));
  AddField(pile, Real(5, "Poisson's ratio of the pile", &P::PilePoisson, ""));
  AddField(pile, Real(6, "Material damping of the pile", &P::PileDamping, ""));
  AddField(pile, Real(7, "&Elastic modulus of the pile ", &P::PileModulus, "F/L2^2"));
  // Only PileLength and ShearCoefficient pass explicit limits of kInt32Min to kInt32Max; the
  // earlier fields pass no limit arguments.
  AddField(pile, Real(8, "Total length of pile", &P::PileLength, "L2", kInt32Min, kInt32Max));
  AddField(pile, Real(9, "Cross-sectional coefficient of rigidity for the effect of shear", &P::ShearCoefficient,
                      "", kInt32Min, kInt32Max));
  auto* hint = new QLabel(QStringLiteral("(use 1.334 for solid circular sections; use 1.52 for rectangular sections)"), this);
  // The hint spans both columns of the next free grid row, directly under the shear coefficient.
  pile->addWidget(hint, pile->rowCount(), 0, 1, 2);
  AddField(pile, Real(10, "Static load on foundation", &P::StaticLoad, "F", -kNoLimit, 2147483647000.0L));
  // The head list puts value 1 first and the tip list puts value 0 first. An item's position
  // carries no meaning, because the handler goes by the item's text.
  head_ = AddList(QStringLiteral("The connection between the pile cap and pile head"), {kHead.one, kHead.zero});
  tip_ = AddList(QStringLiteral("Select either floating piles or  end-bearing piles"), {kTip.zero, kTip.one});
  interaction_ = AddList(QStringLiteral("Consider the interaction of pile-soil-pile "), {kInteraction.one, kInteraction.zero});
}

// A list whose choice goes into its text field and switch at once (ComboBox1Change and its
// siblings).
QComboBox* TfrmCPileProperties::AddList(const QString& label, const QStringList& items) {
  auto* row = new QHBoxLayout;
  auto* caption = new QLabel(label, this);
  auto* list = new QComboBox(this);
  // The items are added before the connect, so filling the list does not run the handler.
  list->addItems(items);
  caption->setBuddy(list);
  row->addWidget(caption, 1);
  row->addWidget(list);
  Column().addLayout(row);
  // The handler finds its pair by comparing with head_ and tip_, which hold the lists only after
  // AddList returns; by the time a user changes a list, all three are set. Any list that is
  // neither counts as the interaction list.
  connect(list, &QComboBox::currentIndexChanged, this, [this, list] {
    if (Loading()) return;
    const TSwitchText& s = list == head_ ? kHead : list == tip_ ? kTip : kInteraction;
    P& p = Project();
    // The chosen text is stored first and then turned into the switch, so text and switch agree.
    p.*s.text = list->currentText().toStdString();
    SwitchFromText(p, s);
    Changed();
  });
  return list;
}

void TfrmCPileProperties::Loaded() {
  StoreValues();
  P& p = Project();
  // The texts are rebuilt from the switches before the lists are set, so each setCurrentText names
  // one of its list's items whatever text the project held before.
  for (const TSwitchText* s : {&kHead, &kTip, &kInteraction}) TextFromSwitch(p, *s);
  head_->setCurrentText(QString::fromStdString(p.HeadText));
  tip_->setCurrentText(QString::fromStdString(p.TipText));
  interaction_->setCurrentText(QString::fromStdString(p.InteractionText));
}

void TfrmCPileProperties::Stored() {
  P& p = Project();
  // Only the switches are derived here, from whatever texts the lists last wrote.
  for (const TSwitchText* s : {&kHead, &kTip, &kInteraction}) SwitchFromText(p, *s);
}

// ---- mass properties ----

namespace {

constexpr const char* kMassNote =
    "The mass moments of inertia should include the masses of all the equipment and the mass of "
    "the concrete footing or pile cap.\n\n"
    "Known values may be typed into the boxes directly.\n\n"
    "Otherwise enter every mass component with \"Input all the mass components\" and compute them "
    "with \"Calculate mass moment of inertia\", which fills the boxes; the base of the foundation "
    "moves to the computed centre of the base when the window is left.";

}  // namespace

TMassForm::TMassForm(TDataContext context, bool cap, QWidget* parent)
    : TDataForm(std::move(context), cap ? QStringLiteral("Pile Cap Properties") : QStringLiteral("Mass Data"), parent) {
  // The field numbers of the two windows, in the order of the model fields below.
  const int footing[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  // Trace: the pile-cap window numbers its C.G. fields 1 to 3 (n[7] to n[9]), the local C.B. x
  // field 4 (n[10]) and the total mass 5 (n[0]). The footing window numbers all sixteen in model
  // order.
  const int pile_cap[16] = {5, 6, 7, 8, 9, 10, 11, 1, 2, 3, 4, 12, 13, 14, 15, 16};
  const int* n = cap ? pile_cap : footing;

  auto* top = new QHBoxLayout;
  Column().addLayout(top);
  auto* left = new QVBoxLayout;
  top->addLayout(left, 1);
  // Every group goes into the left column, beside the picture, note and buttons on the right.
  auto group = [&](const QString& title) { return AddGroup(title, left); };
  auto combined = [&] {
    QGridLayout* grid = group(cap ? QStringLiteral("Combined Mass (including Self-Weight of Pile Cap)")
                                  : QStringLiteral("Combined Mass (including self-weight) on Foundation  "));
    AddField(grid, Real(n[0],
                        cap ? "Total mass (including equipment) of footing"
                            : "Total mass (self weight only) of the foundation",
                        &P::Mass, "F6", kInt32Min, kInt32Max));
    AddField(grid, Real(n[1], "Mass moment of inertia about X-axis", &P::InertiaX, "F6-L2^2"));
    AddField(grid, Real(n[2], "Mass moment of inertia about Y-axis", &P::InertiaY, "F6-L2^2"));
    AddField(grid, Real(n[3], "Mass moment of inertia about Z-axis", &P::InertiaZ, "F6-L2^2"));
    AddField(grid, Real(n[4], "Cross product X-Y (product of inertia)", &P::ProductXY, "F6-L2^2"));
    AddField(grid, Real(n[5], "Cross product X-Z (product of inertia)", &P::ProductXZ, "F6-L2^2"));
    AddField(grid, Real(n[6], "Cross product Y-Z (product of inertia)", &P::ProductYZ, "F6-L2^2"));
  };
  auto computed_cg = [&] {
    QGridLayout* grid = group(QStringLiteral("Computed Coordinates of C.G. in local coordinates"));
    // The computed C.G. fields are disabled for typing; only Calculate fills them.
    AddField(grid, Real(n[7], "x-coord. of C.G.", &P::CgX, "L2"))->setEnabled(false);
    AddField(grid, Real(n[8], "y-coord. of C.G.", &P::CgY, "L2"))->setEnabled(false);
    AddField(grid, Real(n[9], "z-coord. of C.G.", &P::CgZ, "L2"))->setEnabled(false);
  };
  auto local_cb = [&] {
    QGridLayout* grid = group(QStringLiteral("Local coordinates of C.B."));
    AddField(grid, Real(n[10], "x-coord. of C.B.", &P::CbX, "L2"));
    AddField(grid, Real(n[11], "y-coord. of C.B.", &P::CbY, "L2"));
    AddField(grid, Real(n[12], "z-coord. of C.B.", &P::CbZ, "L2"));
  };
  // The pile-cap window shows the centre of gravity first.
  if (cap) computed_cg();
  // The groups are laid out as computed C.G. (pile cap only), combined mass, local C.B., computed
  // C.G. (footing only), then global C.B.
  combined();
  local_cb();
  if (!cap) computed_cg();
  QGridLayout* global = group(QStringLiteral("Computed Coordinates of C.B. in global coordinates"));
  AddField(global, Real(n[13], "X-coord. of C.B.", &P::CbGlobalX, "L2"))->setEnabled(false);
  AddField(global, Real(n[14], "Y-coord. of C.B.", &P::CbGlobalY, "L2"))->setEnabled(false);
  AddField(global, Real(n[15], "Z-coord. of C.B.", &P::CbGlobalZ, "L2"))->setEnabled(false);

  auto* right = new QVBoxLayout;
  top->addLayout(right);
  auto* picture = new QLabel(this);
  picture->setAlignment(Qt::AlignCenter);
  right->addWidget(picture);
  auto* note = new QLabel(QString::fromUtf8(kMassNote), this);
  note->setObjectName(QStringLiteral("Note"));
  note->setWordWrap(true);
  note->setFrameShape(QFrame::StyledPanel);
  note->setMargin(6);
  // The note is fixed at 40 letters x wide and wraps within that width.
  note->setFixedWidth(note->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
  right->addWidget(note);
  components_ = new QPushButton(QStringLiteral("Input all the mass components"), this);
  calculate_ = new QPushButton(QStringLiteral("Calculate mass moment of inertia"), this);
  (cap ? components_ : calculate_)->setObjectName(QStringLiteral("Button1"));
  (cap ? calculate_ : components_)->setObjectName(QStringLiteral("Button2"));
  right->addWidget(components_);
  right->addWidget(calculate_);
  right->addStretch(1);
  connect(components_, &QPushButton::clicked, this, [this] { widgets::Guarded(this, [this] { ShowComponents(); }); });
  connect(calculate_, &QPushButton::clicked, this, [this] { widgets::Guarded(this, [this] { Calculate(); }); });
  // Each window shows its own drawing; a file that cannot be read is reported by ShowPicture and
  // leaves the picture empty.
  ShowPicture(*picture, cap ? QStringLiteral("pilecap-mass.svg") : QStringLiteral("footing-mass.svg"));
}

// Opens the editor of the project's MassCal table.
void TMassForm::ShowComponents() { Project().Tables().MassCal.ShowEditor(); }

void TMassForm::Calculate() {
  // The three local C.B. entries are checked before they are read. The first one refused stops the
  // calculation with nothing changed.
  for (auto field : {&P::CbX, &P::CbY, &P::CbZ})
    if (!FieldOf(field)->Validate()) return;
  // The C.B. numbers come from the edit fields, so entries typed but not yet stored are used.
  const std::optional<TMassProperties> r = ComputeMassProperties(
      MassComponents(Project().Tables().MassCal), FieldOf(&P::CbX)->Number(), FieldOf(&P::CbY)->Number(),
      FieldOf(&P::CbZ)->Number());
  if (!r) {
    widgets::UserDialogs().Information(
        this, QStringLiteral("The total mass of the mass components is zero or negative: the centre of gravity "
                             "cannot be computed.\nEnter the masses with \"Input all the mass components\"."));
    return;
  }
  // Each computed value is paired with the field it fills: thirteen fields, which is every field
  // except the three local C.B. entries that served as input.
  const std::pair<long double TProgramData::*, long double> shown[] = {
      {&P::Mass, r->mass},       {&P::InertiaX, r->ixx},  {&P::InertiaY, r->iyy},  {&P::InertiaZ, r->izz},
      {&P::ProductXY, r->pxy},   {&P::ProductXZ, r->pxz}, {&P::ProductYZ, r->pyz}, {&P::CgX, r->cg_x},
      {&P::CgY, r->cg_y},        {&P::CgZ, r->cg_z},      {&P::CbGlobalX, r->cb_x}, {&P::CbGlobalY, r->cb_y},
      {&P::CbGlobalZ, r->cb_z}};
  // The results go into the fields shown, the disabled ones included.
  for (const auto& [field, value] : shown) FieldOf(field)->SetNumber(value);
  // calculated_ never returns to false, so every later Stored of this window moves the base again.
  calculated_ = true;
  Changed();
}

void TMassForm::Stored() {
  // Without a calculation, the base keeps its entered coordinates.
  if (!calculated_) return;
  P& p = Project();
  // Example: a computed global C.B. of (2, 3, −1) makes BaseX, BaseY and BaseZ 2, 3 and −1.
  p.BaseX = p.CbGlobalX;
  p.BaseY = p.CbGlobalY;
  p.BaseZ = p.CbGlobalZ;
}

}  // namespace korval::app
