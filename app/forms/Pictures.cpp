/*
 * Finds the SVG pictures of the data windows and draws them. A function-local static holds the
 * folder given to SetPictureFolder. While it is empty, PictureFolder falls back to "pictures"
 * under the program's directory, so setting an empty folder restores that default. ShowPicture
 * reads one file from that folder, renders it into a pixmap sized for the label's screen and
 * reports any failure to the user.
 */
#include "app/forms/Pictures.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "components/widgets/UserDialogs.hpp"

namespace korval::app {
namespace {

QString& Folder() {
  static QString folder;
  return folder;
}

}  // namespace

QString PictureFolder() {
  return Folder().isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/pictures") : Folder();
}

void SetPictureFolder(const QString& folder) { Folder() = folder; }

void ShowPicture(QLabel& label, const QString& file_name) {
  label.clear();
  const QString path = QDir(PictureFolder()).filePath(file_name);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    widgets::UserDialogs().Information(&label, QStringLiteral("Cannot open the picture \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return;
  }
  QSvgRenderer renderer(file.readAll());
  if (!renderer.isValid()) {
    widgets::UserDialogs().Information(&label, QStringLiteral("The picture \"%1\" is not a drawing that can be shown.").arg(QDir::toNativeSeparators(path)));
    return;
  }
  const qreal scale = label.devicePixelRatioF();
  // Example: a default size of 100×80 at ratio 2 gives a 200×160 pixmap. With its ratio set, it
  // lays out as 100×80 and stays sharp.
  QPixmap pixmap(renderer.defaultSize() * scale);
  pixmap.setDevicePixelRatio(scale);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
  painter.end();
  label.setPixmap(pixmap);
}

}  // namespace korval::app
