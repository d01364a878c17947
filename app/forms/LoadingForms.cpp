/*
 * Builds the loading data windows: harmonic loading in a quadratic or a non-quadratic form,
 * transient loading and random loading. Each window binds its numeric fields to TProgramData
 * members through TDataForm. The transient and random windows also get a Data button that opens
 * the editor of one of the project's grid tables. Both of those windows bind PointCount and
 * LoadCount, so a count entered in one shows in the other.
 */
#include "app/forms/LoadingForms.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/Table.hpp"
#include "components/widgets/Guard.hpp"

namespace korval::app {

using P = TProgramData;

namespace {

// The random window's caption is the system's own, spelling included.
constexpr const char* kRandomCaption = "Tansient Loading Data";

// A label and the Data button that opens the window of `table`, added to the window's column.
QPushButton* AddDataButton(QWidget* window, QVBoxLayout& column, const QString& text,
                           components::TGridTable& (*table)(TProgramData&), std::function<TProgramData&()> project) {
  // The label takes the spare width and wraps, so the button keeps its own width at the right.
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(text, window);
  label->setWordWrap(true);
  auto* button = new QPushButton(QStringLiteral("Data Button"), window);
  // Both windows name their button Button1; the name is unique only within each window.
  button->setObjectName(QStringLiteral("Button1"));
  row->addWidget(label, 1);
  row->addWidget(button);
  column.addLayout(row);
  // The project getter is copied into the handler and called on each click, so the table opened
  // always belongs to the project that is current at the click.
  QObject::connect(button, &QPushButton::clicked, window, [window, table, project] {
    widgets::Guarded(window, [&] { table(project()).ShowEditor(); });
  });
  return button;
}

}  // namespace

THarmonicForm::THarmonicForm(TDataContext context, bool quadratic, QWidget* parent)
    : TDataForm(std::move(context),
                quadratic ? QStringLiteral("Harmonic Loading Data, Quadratic")
                          : QStringLiteral("Harmonic Loading Data, NonQuadratic"),
                parent) {
  // The quadratic form labels the force and moment fields as coefficients and gives them their own
  // unit strings; the frequency fields keep Hz in both forms.
  const char* force = quadratic ? "F6-L2" : "F";
  const char* moment = quadratic ? "F6-L2^2" : "F-L2";
  QGridLayout* grid = AddGroup(QString());
  AddField(grid, Real(1, "Maximum Frequency", &P::FreqMax, "Hz"));
  AddField(grid, Real(2, "Minimum Frequency", &P::FreqMin, "Hz"));
  AddField(grid, Real(3, "Step frequency (incremental frequency)", &P::FreqStep, "Hz"));
  AddField(grid, Real(4, quadratic ? "Force Coefficient in X-direction" : "Force in X-direction", &P::ForceX, force));
  AddField(grid, Real(5, quadratic ? "Force Coefficient in Y-direction" : "Force in Y-direction", &P::ForceY, force));
  AddField(grid, Real(6, quadratic ? "Force Coefficient in Z-direction" : "Force in Z-direction", &P::ForceZ, force));
  AddField(grid, Real(7, quadratic ? "Moment Coefficient about X-axis " : "Moment about X-axis ", &P::MomentX, moment));
  // Only the moments about Y and Z have 32-bit integer limits; the other fields take any value.
  AddField(grid, Real(8, quadratic ? "Moment Coefficient about Y-axis" : "Moment about Y-axis", &P::MomentY, moment,
                      kInt32Min, kInt32Max));
  AddField(grid, Real(9, quadratic ? "Moment Coefficient about Z-axis" : "Moment about Z-axis", &P::MomentZ, moment,
                      kInt32Min, kInt32Max));
  QGridLayout* point = AddGroup(QStringLiteral("Point of Application of Load"));
  AddField(point, Real(10, "X-coordinate", &P::LoadPointX, "L2"));
  AddField(point, Real(11, "Y-coordinate", &P::LoadPointY, "L2"));
  AddField(point, Real(12, "Z-coordinate", &P::LoadPointZ, "L2"));
  // Only the quadratic form explains its coefficients, in a note below the fields.
  if (quadratic) {
    Column().addWidget(new QLabel(QStringLiteral("Note: Force (or Moment) is equal to the  Force (Moment)  Coefficient \n"
                                                 "times the square of the frequency."),
                                  this));
  }
}

Tfrmtransient::Tfrmtransient(TDataContext context, QWidget* parent)
    : TDataForm(std::move(context), QStringLiteral("Transient Loading Data"), parent) {
  QGridLayout* grid = AddGroup(QString());
  // Whole fields are stored rounded to int, and these limits keep the entered value within int's
  // range.
  AddField(grid, Whole(1, "Number of points ", &P::PointCount, kInt32Min, kInt32Max));
  AddField(grid, Real(2, "Time interval between points", &P::TimeStep, "sec"));
  AddField(grid, Whole(3, "Number of load type to be input", &P::LoadCount, kInt32Min, kInt32Max));
  // The captureless lambda converts to the plain function pointer that AddDataButton takes, and it
  // picks the table this button opens.
  data_ = AddDataButton(this, Column(), QStringLiteral("Enter load type and load amplitude by clicking the right button"),
                        [](TProgramData& p) -> components::TGridTable& { return p.Tables().TLoadtype; }, Context().project);
}

Tfrmrandom::Tfrmrandom(TDataContext context, QWidget* parent)
    : TDataForm(std::move(context), QString::fromUtf8(kRandomCaption), parent) {
  QGridLayout* grid = AddGroup(QString());
  AddField(grid, Real(1, "Maximum frequency", &P::RandomFreqMax, "Hz"));
  AddField(grid, Real(2, "Minimum frequency", &P::RandomFreqMin, "Hz"));
  // There is no lower limit here, unlike the same count in the transient window; both write
  // PointCount.
  AddField(grid, Whole(3, "Number of points to be read", &P::PointCount, -kNoLimit, kInt32Max));
  AddField(grid, Real(4, "Observation period", &P::ObservationPeriod, "sec"));
  // The spectrum count has a lower limit of 1.
  AddField(grid, Whole(5, "Number of spectrum", &P::LoadCount, 1, kInt32Max));
  data_ = AddDataButton(this, Column(),
                        QStringLiteral("Enter spectrum coordinates and spectrum amplitude by clicking the right button "),
                        [](TProgramData& p) -> components::TGridTable& { return p.Tables().Trandom; }, Context().project);
}

}  // namespace korval::app
