/*
 * Implements the frame of the geometry views. A subclass's FormActivate sets drawing_ and calls
 * FormResize, which fits shown_ to the window; painting and the mouse read-out then map through
 * shown_, and printing hands the page to the subclass's DrawPage. CloseAfterError sets closing_,
 * which stops LoadFields from rebuilding a view that is on its way out.
 */
#include "views/widgets/GeometryView.hpp"

#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>

#include "components/widgets/Guard.hpp"
#include "components/widgets/UserDialogs.hpp"

namespace korval::views {

namespace {
// The title of every print job of the views.
const char* const kPrintTitle = "Soil-Pile Profile";
}  // namespace

TGeometryView::TGeometryView(app::TProgramData& project, const QString& caption, const TExtent& initial,
                             QWidget* parent)
    : TDataWindow(parent), project_(project), drawing_(initial), shown_(initial), caption_(caption) {
  // The widget is deleted when it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(caption);
  // Mouse moves arrive without a pressed button, so the caption follows the pointer.
  setMouseTracking(true);
  setMinimumSize(200, 150);
  resize(sizeHint());
  Button1 = new QPushButton(QStringLiteral("Print"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  connect(Button1, &QPushButton::clicked, this, [this] { widgets::Guarded(this, [this] { Button1Click(); }); });
}

void TGeometryView::FormResize() {
  // With a disabled drawing or an empty window shown_ keeps its previous value.
  if (Disabled() || width() <= 0 || height() <= 0) return;
  shown_ = Fitted(drawing_, width(), height(), Margin());
  update();
}

TMapping TGeometryView::WindowMapping() const {
  // y_offset stays 0 because the client area starts at its first row.
  return {shown_, static_cast<long double>(width()), static_cast<long double>(height())};
}

bool TGeometryView::CloseAfterError(const std::string& message) {
  if (message.empty()) return false;
  // Set before the dialog opens so that the view is not rebuilt when it is entered again while
  // closing.
  closing_ = true;
  widgets::UserDialogs().Information(this, QString::fromStdString(message));
  // The view lives in a sub-window of the main window, or stands alone.
  QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
  // The close is queued for after the current event, so the caller returns before the window goes
  // away.
  QTimer::singleShot(0, frame, &QWidget::close);
  return true;
}

void TGeometryView::paintEvent(QPaintEvent*) {
  // A disabled view paints nothing, not even its background.
  if (Disabled()) return;
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Text));
  try {
    DrawWindow(painter, WindowMapping());
  } catch (const components::Exception&) {
    // Drawn up to a cell that cannot be read, which the next activation names. Nothing may
    // escape a paint event.
  }
}

void TGeometryView::resizeEvent(QResizeEvent*) {
  // Keeps the button 8 pixels in from the top right corner before the extent is refitted.
  Button1->move(width() - Button1->width() - 8, 8);
  FormResize();
}

void TGeometryView::mouseMoveEvent(QMouseEvent* event) {
  if (Disabled() || width() <= 0 || height() <= 0) return;
  const TMapping m = WindowMapping();
  const QPointF p = event->position();
  // The pointer's pixel position is turned into drawing coordinates of the displayed extent.
  setWindowTitle(Readout(m.FromX(p.x()), m.FromY(p.y())));
}

void TGeometryView::Button1Click() {
  // With an installed printer the page goes to the default printer without a dialog.
  QPrinter printer(QPrinter::HighResolution);
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    // Without a printer the page goes into a PDF file beside the project.
    const QFileInfo project(QString::fromStdString(project_.FileName));
    const QString suggestion =
        QDir(project.absolutePath()).filePath(project.completeBaseName() + QStringLiteral(" ") + caption_ + ".pdf");
    const QString file = widgets::UserDialogs().SaveFileName(this, QStringLiteral("Print to PDF file"), suggestion,
                                                             QStringLiteral("PDF files (*.pdf)"));
    // An empty name means the user cancelled, and nothing is printed.
    if (file.isEmpty()) return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
  }
  PrintTo(printer);
}

void TGeometryView::PrintTo(QPrinter& printer) {
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QString::fromLatin1(kPrintTitle));
  QPainter painter;
  // A printer that cannot be started raises an exception out of PrintTo instead of drawing.
  if (!painter.begin(&printer)) throw components::Exception("The printer could not be started");
  // The page rectangle is measured in the printer's device pixels.
  DrawPage(painter, QRect(0, 0, printer.width(), printer.height()));
  painter.end();
}

}  // namespace korval::views
