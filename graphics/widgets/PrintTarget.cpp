/*
 * Sets up where a print goes: a PDF file named in a save dialog when no printer is installed,
 * otherwise the printer picked in the print dialog.
 */
#include "graphics/widgets/PrintTarget.hpp"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "components/widgets/UserDialogs.hpp"

namespace korval::graphics {

bool ChoosePrintTarget(QWidget* parent, QPrinter& printer) {
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    QString file = widgets::UserDialogs().SaveFileName(parent, QStringLiteral("Print to PDF File"), QDir::currentPath(),
                                                       QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty()) return false;
    // Only a name with no suffix gets ".pdf": "plot" becomes "plot.pdf", while "plot.png" is kept
    // as typed.
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".pdf");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return true;
  }
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace korval::graphics
