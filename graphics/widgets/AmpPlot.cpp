/*
 * Shows the footing amplitude curves on a chart with three line series, one per direction (x, y,
 * z) against frequency, beside a panel of reference-point fields, type and unit radios, direction
 * check boxes, and print and export buttons. Changes to the reference fields, type, units and
 * direction controls all end in Recompute. Recompute reads the three coordinates, asks
 * CombineAmplitudes for curves from the response plots and the centre of gravity, replaces the
 * series points and refits the axes. The initialising_ flag keeps Recompute and UnitsClick from
 * running while code sets several controls in a row, so a single recomputation follows. The
 * viewport's mouse events pass through eventFilter, which drives the read-out and records the
 * press that SeriesClicked uses to pick a point.
 */
#include "graphics/widgets/AmpPlot.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>
#include <QVBoxLayout>
#include <cmath>
#include <fstream>
#include <limits>

#include "components/Errors.hpp"
#include "components/widgets/DataEdit.hpp"
#include "components/widgets/Guard.hpp"
#include "components/widgets/UserDialogs.hpp"
#include "graphics/widgets/PrintTarget.hpp"

namespace korval::graphics {
namespace {

using widgets::Guarded;
using widgets::UserDialogs;

// Marker side in pixels, and how far from a point a click still hits it.
constexpr int kMarkerSize = 5;
// The reach is compared with distances in chart coordinates, as mapToPosition returns them.
constexpr qreal kClickReach = 8;

// One shape per series, in series order: rectangle for x, triangle for y, star for z, as
// CreateChart pairs them.
enum class TMarker { Rectangle, Triangle, Star };

// A marker picture of the series colour: a filled rectangle, an upward triangle or a star of
// four strokes (+ and ×).
QImage MarkerImage(TMarker shape, QColor colour) {
  const int s = kMarkerSize;
  QImage image(s, s, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  // The rectangle's edges lie on whole pixels, so antialiasing would only blur them; the slanted
  // triangle and star edges need it.
  p.setRenderHint(QPainter::Antialiasing, shape != TMarker::Rectangle);
  p.setPen(QPen(colour, 1));
  p.setBrush(colour);
  // Drawing up to s - 1 (4 for a side of 5) keeps a one-pixel pen inside the image, whose last
  // pixel column is 4.
  const qreal e = s - 1;
  switch (shape) {
    case TMarker::Rectangle: p.drawRect(QRectF(0, 0, e, e)); break;
    case TMarker::Triangle: p.drawPolygon(QPolygonF({QPointF(e / 2, 0), QPointF(e, e), QPointF(0, e)})); break;
    case TMarker::Star:
      p.drawLine(QPointF(e / 2, 0), QPointF(e / 2, e));
      p.drawLine(QPointF(0, e / 2), QPointF(e, e / 2));
      p.drawLine(QPointF(0, 0), QPointF(e, e));
      p.drawLine(QPointF(0, e), QPointF(e, 0));
      break;
  }
  return image;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The group box `title` holding `layout`.
QGroupBox* Group(const QString& title, QLayout* layout) {
  // The box takes the layout. The box has no parent until the caller adds it to a layout.
  auto* box = new QGroupBox(title);
  box->setLayout(layout);
  return box;
}

// The group box `title` with the radio buttons `first` and `second` one below the other.
QGroupBox* RadioGroup(const QString& title, const QString& first_caption, const QString& second_caption,
                      QRadioButton*& first, QRadioButton*& second) {
  // Once the layout is set, both buttons have the box as parent, so Qt's auto-exclusivity makes
  // them one exclusive pair. They are handed back through the references so the caller can check
  // and connect them.
  auto* layout = new QVBoxLayout;
  first = new QRadioButton(first_caption);
  second = new QRadioButton(second_caption);
  layout->addWidget(first);
  layout->addWidget(second);
  return Group(title, layout);
}

}  // namespace

// The chart is built first because its view goes into the left column. FormShow runs last because
// it ends in a recomputation that needs the series, axes and every control.
TDlgAmpPlot::TDlgAmpPlot(const TResultPlots& plots, int project_units, QWidget* parent)
    : QDialog(parent), plots_(plots) {
  setWindowTitle(QStringLiteral("Footing Amplitude Plot"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  CreateChart();
  auto* left = new QVBoxLayout;
  left->addWidget(view_, 1);
  readout_ = new QLabel;
  readout_->setObjectName(QStringLiteral("LabelReadout"));
  left->addWidget(readout_);
  auto* layout = new QHBoxLayout(this);
  // Stretch 1 gives the chart column all width the control panel does not need.
  layout->addLayout(left, 1);
  layout->addWidget(CreateControls());
  resize(960, 640);
  FormShow(project_units);
}

void TDlgAmpPlot::CreateChart() {
  chart_ = new QChart;
  chart_->legend()->setAlignment(Qt::AlignRight);
  // Legend entries take their marker shape from each series, so the legend shows the series'
  // markers.
  chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  axis_x_ = new QValueAxis;
  axis_x_->setTitleText(QStringLiteral("Frequency (Hz)"));
  axis_y_ = new QValueAxis;
  // Up to eight decimals without trailing zeros; very small amplitudes switch to an exponent.
  axis_y_->setLabelFormat(QStringLiteral("%.8g"));
  chart_->addAxis(axis_x_, Qt::AlignBottom);
  chart_->addAxis(axis_y_, Qt::AlignLeft);
  // Index k is the same for colours, shapes, kAmpSeriesTitles, curves_.value and directions_: 0 x,
  // 1 y, 2 z.
  const std::array<QColor, 3> colours = {Qt::black, Qt::red, QColor(0, 128, 192)};
  const std::array<TMarker, 3> shapes = {TMarker::Rectangle, TMarker::Triangle, TMarker::Star};
  for (int k = 0; k < 3; ++k) {
    auto* series = new QLineSeries;
    series->setName(QString::fromLatin1(kAmpSeriesTitles[k]));
    chart_->addSeries(series);  // the chart's theme colours the series: the own colour follows
    series->setPen(QPen(colours[k], 1));
    series->setLightMarker(MarkerImage(shapes[k], colours[k]));
    series->setMarkerSize(kMarkerSize);
    series->attachAxis(axis_x_);
    series->attachAxis(axis_y_);
    // The lambda captures k, so each series reports its own index to SeriesClicked.
    connect(series, &QLineSeries::clicked, this, [this, k](const QPointF& value) { SeriesClicked(k, value); });
    series_[k] = series;
  }
  view_ = new QChartView(chart_);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMinimumSize(480, 360);
  // Without mouse tracking the viewport sends MouseMove only while a button is held, and the
  // read-out would not follow the cursor.
  view_->viewport()->setMouseTracking(true);
  // Routes the viewport's mouse and leave events to eventFilter.
  view_->viewport()->installEventFilter(this);
}

QWidget* TDlgAmpPlot::CreateControls() {
  auto* panel = new QWidget;
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);

  auto* reference = new QGridLayout;
  const char* captions[3] = {"&X", "&Y", "&Z"};
  for (int k = 0; k < 3; ++k) {
    auto* label = new QLabel;
    fields_[k] = new widgets::TDataEdit;
    fields_[k]->setObjectName(QStringLiteral("DataEdit%1").arg(k + 1));
    fields_[k]->SetCaption(QString::fromLatin1(captions[k]));
    fields_[k]->SetUnitsString(QStringLiteral("L2"));
    fields_[k]->SetEditLabel(label);
    reference->addWidget(label, k, 0);
    reference->addWidget(fields_[k], k, 1);
    // textChanged fires on every keystroke. Recompute returns early while the text does not
    // evaluate, so typing part of an expression leaves the curves as they are.
    connect(fields_[k], &QLineEdit::textChanged, this, [this] { Recompute(); });
  }
  default_ = new QPushButton(QStringLiteral("Default (&C.G.)"));
  // With auto-default off, Enter in a field does not press this button. The same holds for the
  // other buttons.
  default_->setAutoDefault(false);
  reference->addWidget(default_, 3, 0, 1, 2);
  // Handlers that can throw run through Guarded.
  connect(default_, &QPushButton::clicked, this, [this] { Guarded(this, [&] { DefaultClick(); }); });
  column->addWidget(Group(QStringLiteral("Reference Point"), reference));

  column->addWidget(RadioGroup(QStringLiteral("Type"), QStringLiteral("&Displacement"), QStringLiteral("&Rotation"),
                               displacement_, rotation_));
  displacement_->setChecked(true);
  // Switching between the two type buttons toggles displacement_ either way, so this one
  // connection gives one recomputation per switch.
  connect(displacement_, &QRadioButton::toggled, this, [this] { Recompute(); });
  column->addWidget(RadioGroup(QStringLiteral("Units"), QStringLiteral("&English Units (ft)"),
                               QStringLiteral("&SI Units (m)"), feet_, metres_));
  // Both buttons run the same handler, once per change of the selection.
  connect(metres_, &QRadioButton::toggled, this, [this] { Guarded(this, [&] { UnitsClick(); }); });

  auto* view = new QGridLayout;
  const char* directions[3] = {"X dir", "Y dir", "Z dir"};
  for (int k = 0; k < 3; ++k) {
    directions_[k] = new QCheckBox(QString::fromLatin1(directions[k]));
    directions_[k]->setChecked(true);
    only_[k] = new QPushButton(QStringLiteral("Only"));
    only_[k]->setAutoDefault(false);
    view->addWidget(directions_[k], k, 0);
    view->addWidget(only_[k], k, 1);
    connect(directions_[k], &QCheckBox::toggled, this, [this] { Recompute(); });
    connect(only_[k], &QPushButton::clicked, this, [this, k] { ShowDirections(k); });
  }
  all_ = new QPushButton(QStringLiteral("&All"));
  all_->setAutoDefault(false);
  view->addWidget(all_, 3, 0, 1, 2);
  connect(all_, &QPushButton::clicked, this, [this] { ShowDirections(-1); });
  column->addWidget(Group(QStringLiteral("View Options"), view));

  auto* printing = new QGridLayout;
  go_ = new QPushButton(QStringLiteral("&Go"));
  go_->setAutoDefault(false);
  portrait_ = new QRadioButton(QStringLiteral("&Portrait"));
  landscape_ = new QRadioButton(QStringLiteral("&LandScape"));
  portrait_->setChecked(true);
  // Go spans both rows, beside the two orientation buttons.
  printing->addWidget(go_, 0, 0, 2, 1);
  printing->addWidget(portrait_, 0, 1);
  printing->addWidget(landscape_, 1, 1);
  connect(go_, &QPushButton::clicked, this, [this] { Guarded(this, [&] { BtnGoClick(); }); });
  column->addWidget(Group(QStringLiteral("Printing"), printing));

  column->addStretch(1);
  export_ = new QPushButton(QStringLiteral("Export Da&ta"));
  export_->setAutoDefault(false);
  connect(export_, &QPushButton::clicked, this, [this] { Guarded(this, [&] { BtnExportClick(); }); });
  column->addWidget(export_);
  auto* close = new QPushButton(QStringLiteral("CL&OSE"));
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  column->addWidget(close);
  return panel;
}

// Any state other than metres checked counts as feet.
int TDlgAmpPlot::ShownUnits() const { return metres_->isChecked() ? kAmpMetres : kAmpFeet; }

// Any project unit code other than kAmpMetres opens in feet. field_units_ is set before the radio
// is checked, and initialising_ makes the toggle's UnitsClick return at once. Together they keep
// the fields from being converted on opening.
void TDlgAmpPlot::FormShow(int project_units) {
  initialising_ = true;
  const int shown = project_units == kAmpMetres ? kAmpMetres : kAmpFeet;
  field_units_ = shown;
  (shown == kAmpMetres ? metres_ : feet_)->setChecked(true);
  for (widgets::TDataEdit* field : fields_) field->SetUnits(shown);
  initialising_ = false;
  DefaultClick();
}

// h converts from the response plots' unit system, in which the centre of gravity is held, to the
// shown unit. For example, an h of 0.3048 turns a coordinate of 10 into 3.048. The three fields
// are set under initialising_, so their textChanged signals do not recompute with a point that is
// only partly updated.
void TDlgAmpPlot::DefaultClick() {
  const long double h = LengthFactor(plots_[TResultPlot::pltDxyzR].Units(), ShownUnits());
  const TPoint3& g = plots_.CentreOfGravity();
  initialising_ = true;
  fields_[0]->SetNumber(g.x * h);
  fields_[1]->SetNumber(g.y * h);
  fields_[2]->SetNumber(g.z * h);
  initialising_ = false;
  Recompute();
}

// Conversion happens only when the shown unit differs from field_units_, the unit the numbers are
// in. Without that check a second call would convert numbers that are already converted.
// field_units_ is updated only after every field has been converted.
void TDlgAmpPlot::UnitsClick() {
  if (initialising_) return;
  const int shown = ShownUnits();
  for (widgets::TDataEdit* field : fields_) field->SetUnits(shown);
  if (shown != field_units_) {
    initialising_ = true;
    for (widgets::TDataEdit* field : fields_) {
      // A field whose text does not evaluate keeps it as typed.
      try {
        field->SetNumber(ConvertLength(field->Number(), field_units_, shown));
      } catch (const components::EAssignError&) {
      }
    }
    initialising_ = false;
    field_units_ = shown;
  }
  Recompute();
}

// Example: only = 1 leaves only Y ticked, and -1 ticks all three. The check boxes change under
// initialising_, so their toggled signals do not trigger three recomputations; one follows at the
// end.
void TDlgAmpPlot::ShowDirections(int only) {
  initialising_ = true;
  for (int k = 0; k < 3; ++k) directions_[k]->setChecked(only < 0 || k == only);
  initialising_ = false;
  Recompute();
}

// The y-axis title is set before the fields are read, so it follows the type and unit even when a
// field's text does not evaluate.
void TDlgAmpPlot::Recompute() {
  if (initialising_) return;
  const TAmpType type = rotation_->isChecked() ? TAmpType::Rotation : TAmpType::Displacement;
  axis_y_->setTitleText(Text(AmplitudeAxisTitle(type, ShownUnits())));
  TPoint3 point;
  try {
    point = {fields_[0]->Number(), fields_[1]->Number(), fields_[2]->Number()};
  } catch (const components::EAssignError&) {
    // An expression half typed: the curves stay as they were until the text evaluates.
    return;
  }
  curves_ = CombineAmplitudes(plots_[TResultPlot::pltDxyzR], plots_[TResultPlot::pltMxyzR], plots_.CentreOfGravity(),
                              point, ShownUnits(), type);
  for (int k = 0; k < 3; ++k) {
    QList<QPointF> points;
    points.reserve(curves_.Count());
    for (int i = 0; i < curves_.Count(); ++i)
      points.append(QPointF(static_cast<double>(curves_.frequency[i]), static_cast<double>(curves_.value[k][i])));
    series_[k]->replace(points);
    series_[k]->setVisible(directions_[k]->isChecked());
  }
  FitAxes();
}

// The y range starts at 0 and only widens, so zero is always on the axis. Example: visible values
// from 0.002 to 0.01 give the range 0 to 0.01 before nice numbers. Hidden series do not count.
void TDlgAmpPlot::FitAxes() {
  double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = 0, y1 = 0;
  for (int k = 0; k < 3; ++k) {
    if (!series_[k]->isVisible()) continue;
    for (const QPointF& p : series_[k]->points()) {
      x0 = std::min(x0, p.x());
      x1 = std::max(x1, p.x());
      y0 = std::min(y0, p.y());
      y1 = std::max(y1, p.y());
    }
  }
  if (!(x0 < x1)) return;  // nothing shown: the axes stay
  // When every shown value is zero, y1 = 1 keeps the axis range from collapsing.
  if (y0 == y1) y1 = 1;
  axis_x_->setRange(x0, x1);
  axis_x_->applyNiceNumbers();
  axis_y_->setRange(y0, y1);
  axis_y_->applyNiceNumbers();
}

QPointF TDlgAmpPlot::ChartPosition(QPointF position) const {
  // Viewport position to scene to chart item coordinates, the space of mapToValue and
  // mapToPosition. toPoint rounds to whole pixels.
  return chart_->mapFromScene(view_->mapToScene(position.toPoint()));
}

// Events are watched but handed on to QDialog::eventFilter. The filter runs before the viewport
// handles a press, so pressed_ holds the press before the chart acts on it.
bool TDlgAmpPlot::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->viewport()) {
    switch (event->type()) {
      case QEvent::MouseMove: MouseMoved(static_cast<QMouseEvent*>(event)->position()); break;
      case QEvent::MouseButtonPress: pressed_ = ChartPosition(static_cast<QMouseEvent*>(event)->position()); break;
      case QEvent::Leave: readout_->clear(); break;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TDlgAmpPlot::MouseMoved(QPointF position) {
  // All three series share the same axes, so mapping through series 0 gives the value for any of
  // them.
  const QPointF value = chart_->mapToValue(ChartPosition(position), series_[0]);
  // Outside the axis ranges, such as over the legend or margins, the read-out is blank.
  const bool inside = value.x() >= axis_x_->min() && value.x() <= axis_x_->max() && value.y() >= axis_y_->min() &&
                      value.y() <= axis_y_->max();
  readout_->setText(inside ? Text(MouseReadout(value.x(), value.y())) : QString());
}

void TDlgAmpPlot::SeriesClicked(int series, QPointF value) {
  // The series reports a point of its own near the click; the point nearest to where the mouse
  // was pressed is the one meant when markers overlap.
  const QPointF at = pressed_ ? *pressed_ : chart_->mapToPosition(value, series_[series]);
  // Every point within kClickReach is compared. Because the test uses <=, the later of two equally
  // near points wins. Example: points at 3 and 6 pixels from the press pick the one at 3. With
  // none within 8, nothing happens.
  const QList<QPointF> points = series_[series]->points();
  int nearest = -1;
  qreal best = kClickReach;
  for (int i = 0; i < points.size(); ++i) {
    const qreal d = QLineF(at, chart_->mapToPosition(points[i], series_[series])).length();
    if (d <= best) {
      best = d;
      nearest = i;
    }
  }
  if (nearest >= 0) Guarded(this, [&] { SeriesPointClicked(series, nearest); });
}

void TDlgAmpPlot::SeriesPointClicked(int series, int index) {
  // This method is public, so an index beyond the last curves is ignored. ClickedHint and
  // ClickedMessage take the point number counted from 1.
  if (index < 0 || index >= curves_.Count()) return;
  view_->setToolTip(Text(ClickedHint(series, index + 1)));
  // The message's carriage returns are its line breaks.
  QString text = Text(ClickedMessage(curves_, series, index + 1));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  UserDialogs().Information(this, text);
}

void TDlgAmpPlot::BtnExportClick() {
  QString file = UserDialogs().SaveFileName(this, QStringLiteral("Export Data"), QDir::currentPath(),
                                            QStringLiteral("Text files (*.txt *.TXT)"));
  if (file.isEmpty()) return;
  // A name without a suffix gets .txt before the existence check, so the overwrite question is
  // about the file actually written.
  if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".txt");
  if (QFileInfo::exists(file) &&
      !UserDialogs().Confirm(this, QStringLiteral("File already exists, do you want to overwrite it?")))
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool written = false;
  {
    // Binary mode writes the text's line ends unchanged.
    std::ofstream out(file.toStdString(), std::ios::binary | std::ios::trunc);
    out << ExportText(curves_);
    // The stream's state after flush reflects a failed open as well as a failed write.
    written = static_cast<bool>(out.flush());
  }
  // The wait cursor is restored before the error is thrown, so the message does not appear under
  // it.
  QApplication::restoreOverrideCursor();
  if (!written) throw components::EInOutError("The data could not be written to \"" + file.toStdString() + "\".");
}

void TDlgAmpPlot::BtnGoClick() {
  QPrinter printer(QPrinter::HighResolution);
  // The radio's orientation is applied before ChoosePrintTarget, and PrintTo prints only when that
  // returns true.
  printer.setPageOrientation(landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
  if (ChoosePrintTarget(this, printer)) PrintTo(printer);
}

void TDlgAmpPlot::PrintTo(QPrinter& printer) {
  // PrintTo sets the orientation itself so that it can also be called without BtnGoClick.
  printer.setPageOrientation(landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(windowTitle());
  QPainter painter;
  if (!painter.begin(&printer)) throw components::Exception("The chart could not be printed.");
  // The page rectangle is the printable area in device pixels, placed at the painter's origin.
  DrawPage(painter, QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()));
  painter.end();
}

// Example: a chart of 800 by 600 on a page of 4800 by 6000 gives a scale of min(6, 10) = 6. It is
// laid out at 800 by 1000 and drawn six times larger over the page. The chart is then resized back
// to 800 by 600 for the screen.
void TDlgAmpPlot::DrawPage(QPainter& painter, QRect page) {
  // The chart is laid out again at the page's proportions with the screen's text sizes, drawn
  // scaled over the whole page, and laid out back for the screen.
  const QSizeF screen = chart_->size();
  const qreal scale = std::min(page.width() / screen.width(), page.height() / screen.height());
  const QSizeF laid(page.width() / scale, page.height() / scale);
  chart_->resize(laid);
  chart_->scene()->render(&painter, QRectF(page), QRectF(chart_->pos(), laid));
  chart_->resize(screen);
}

}  // namespace korval::graphics
