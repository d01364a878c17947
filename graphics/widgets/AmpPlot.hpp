// The footing amplitude plot: the translational amplitudes of a point of the footing or pile cap
// that the user types (or the rotational amplitudes) versus frequency, on a chart, from the
// response plots of the last harmonic run. The arithmetic and the texts are those of
// graphics/AmpPlot.hpp; this window reads the fields, draws the curves and wires the controls.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "graphics/AmpPlot.hpp"
#include "graphics/ResultPlots.hpp"

class QAbstractButton;
class QCheckBox;
class QChart;
class QChartView;
class QLabel;
class QPainter;
class QLineSeries;
class QPointF;
class QPrinter;
class QPushButton;
class QRadioButton;
class QValueAxis;

namespace korval::widgets {
class TDataEdit;
}

namespace korval::graphics {

class TDlgAmpPlot : public QDialog {
 public:
  // The plot of the response plots in `plots` (which must outlive it), initialised for a project
  // in unit system `project_units`: see FormShow.
  TDlgAmpPlot(const TResultPlots& plots, int project_units, QWidget* parent = nullptr);

  // Opening: the units of the project are selected, the fields take them and the centre of
  // gravity, and the curves are computed. Only opening does this: a dialog that becomes active
  // again (after one of its own messages) keeps what the user typed.
  void FormShow(int project_units);

  // The curves of the last recomputation (kept while a field's text does not evaluate).
  const TAmpCurves& Curves() const { return curves_; }
  // The shown length unit, kAmpFeet or kAmpMetres.
  int ShownUnits() const;

  widgets::TDataEdit* Field(int k) const { return fields_[k]; }
  QCheckBox* Direction(int k) const { return directions_[k]; }
  QPushButton* OnlyButton(int k) const { return only_[k]; }
  QPushButton* AllButton() const { return all_; }
  QPushButton* DefaultButton() const { return default_; }
  QRadioButton* DisplacementButton() const { return displacement_; }
  QRadioButton* RotationButton() const { return rotation_; }
  QRadioButton* FeetButton() const { return feet_; }
  QRadioButton* MetresButton() const { return metres_; }
  QRadioButton* LandscapeButton() const { return landscape_; }
  QPushButton* ExportButton() const { return export_; }
  QPushButton* GoButton() const { return go_; }
  QChartView* ChartView() const { return view_; }
  QChart* Chart() const { return chart_; }
  QLineSeries* Series(int k) const { return series_[k]; }
  QValueAxis* AxisY() const { return axis_y_; }
  QLabel* Readout() const { return readout_; }

  // A click on point `index` (0-based) of series `series` (0 x, 1 y, 2 z): the hint and the
  // information message.
  void SeriesPointClicked(int series, int index);
  // "Export Data": asks for the file, and for overwriting an existing one, then writes it.
  void BtnExportClick();
  // "Go": prints the chart, through the print dialog, or into a PDF file without a printer.
  void BtnGoClick();
  // Draws the chart on one page of `printer` in the selected orientation.
  void PrintTo(QPrinter& printer);
  // Draws the chart over `page` of `painter`'s device, as printed.
  void DrawPage(QPainter& painter, QRect page);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* CreateControls();
  void CreateChart();
  // Reads the fields and redraws the curves; does nothing while a field's text does not
  // evaluate (an expression half typed), so the curves keep their previous values.
  void Recompute();
  void UnitsClick();
  void DefaultClick();
  // Ticks direction `only` and clears the other two ("Only"), or ticks all three for -1 ("All").
  void ShowDirections(int only);
  // Axis ranges over the shown series.
  void FitAxes();
  // A position of the chart view's viewport in the chart's coordinates.
  QPointF ChartPosition(QPointF position) const;
  // The mouse read-out for a position in the chart view's viewport.
  void MouseMoved(QPointF position);
  // The series point nearest to a click on series `series` at value `value`, within a few pixels.
  void SeriesClicked(int series, QPointF value);

  const TResultPlots& plots_;
  TAmpCurves curves_;
  int field_units_ = kAmpFeet;  // the unit code last applied to the reference fields
  bool initialising_ = false;

  std::array<widgets::TDataEdit*, 3> fields_{};
  std::array<QCheckBox*, 3> directions_{};
  std::array<QPushButton*, 3> only_{};
  std::array<QLineSeries*, 3> series_{};
  QPushButton* default_ = nullptr;
  QPushButton* all_ = nullptr;
  QPushButton* go_ = nullptr;
  QPushButton* export_ = nullptr;
  QRadioButton* displacement_ = nullptr;
  QRadioButton* rotation_ = nullptr;
  QRadioButton* feet_ = nullptr;
  QRadioButton* metres_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  QChart* chart_ = nullptr;
  QChartView* view_ = nullptr;
  QValueAxis* axis_x_ = nullptr;
  QValueAxis* axis_y_ = nullptr;
  QLabel* readout_ = nullptr;
  std::optional<QPointF> pressed_;  // where the mouse was last pressed on the chart
};

}  // namespace korval::graphics
