// The interactive program: the main window, opened on the project file named on the command
// line, if any.
#include <QApplication>

#include "app/widgets/Main.hpp"
#include "views/widgets/GeometryView.hpp"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  korval::views::RegisterGeometryViews();
  korval::app::TMainForm form;
  form.show();
  const QStringList arguments = QApplication::arguments();
  form.Start(arguments.size() > 1 ? arguments[1] : QString());
  return application.exec();
}
