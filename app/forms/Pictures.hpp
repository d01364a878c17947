// The pictures of the data windows: drawings in the "pictures" folder beside the program.
#pragma once

#include <QString>

class QLabel;

namespace korval::app {

// The folder of the pictures: "pictures" in the program's own folder unless set.
QString PictureFolder();
void SetPictureFolder(const QString& folder);

// Shows the drawing `file_name` of the picture folder in `label`. A drawing that cannot be read
// leaves the label empty and is reported to the user with the file system's reason.
void ShowPicture(QLabel& label, const QString& file_name);

}  // namespace korval::app
