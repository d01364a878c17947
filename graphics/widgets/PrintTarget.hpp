// Where a print command of the result graphics prints: the printer chosen in the print dialog,
// or a PDF file when no printer is installed.
#pragma once

class QPrinter;
class QWidget;

namespace korval::graphics {

// Sets `printer` up through the print dialog (over `parent`) when a printer is installed, else
// as a PDF file named in the save dialog (".pdf" added to a name without extension). False when
// the user cancelled. Settings made on `printer` before (the orientation) are the dialog's start.
bool ChoosePrintTarget(QWidget* parent, QPrinter& printer);

}  // namespace korval::graphics
