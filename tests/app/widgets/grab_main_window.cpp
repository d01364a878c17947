// Draws the main window, opened on a project with one of its tables, into a PNG file, to look at
// the window without a display:
//   QT_QPA_PLATFORM=offscreen build/tests/grab-main-window PROJECT.kvd OUT.png ["Data item"]
// The settings of this run live in a temporary folder; messages go to standard error.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "app/widgets/Main.hpp"
#include "components/widgets/UserDialogs.hpp"

namespace {

class TPrintedDialogs final : public korval::widgets::TUserDialogs {
 public:
  void Information(QWidget*, const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
  korval::widgets::TAnswer Question(QWidget*, const QString&) override { return korval::widgets::TAnswer::No; }
  bool Confirm(QWidget*, const QString&) override { return false; }
  QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() < 3) {
    std::fprintf(stderr, "usage: grab-main-window PROJECT.kvd OUT.png [\"Data item\"]\n");
    return 2;
  }
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  TPrintedDialogs dialogs;
  korval::widgets::SetUserDialogs(&dialogs);

  korval::app::TMainForm form;
  form.resize(1100, 720);
  form.show();
  form.Start(arguments[1]);
  const QString item = arguments.size() > 3 ? arguments[3] : QStringLiteral("Pile Coordinates");
  for (QAction* menu : form.menuBar()->actions()) {
    if (menu->text() != QStringLiteral("&Data")) continue;
    emit menu->menu()->aboutToShow();
    for (QAction* action : menu->menu()->actions())
      if (action->text().remove(QLatin1Char('&')) == QString(item).remove(QLatin1Char('&'))) action->trigger();
  }
  QApplication::processEvents();
  const bool saved = form.grab().save(arguments[2]);
  korval::widgets::SetUserDialogs(nullptr);
  if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[2]));
  return saved ? 0 : 1;
}
