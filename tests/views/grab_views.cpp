// Not a test: draws the top view and both side views of example projects into PNG files, for
// looking at them (see README). Usage: grab-views OUTPUT_FOLDER [EXAMPLE.kvd ...]; without
// examples the two pile groups.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>

#include "app/DataUnit.hpp"
#include "views/widgets/PileSideYZ.hpp"
#include "views/widgets/PileTop.hpp"

using namespace korval;

namespace {

// Shows the view at 900×600 and activates it as the main window would, so it is laid out and drawn
// before the grab. QPixmap::save picks the format from the .png suffix and returns false when the
// file cannot be written.
bool Grab(views::TGeometryView& view, const QString& file) {
  view.resize(900, 600);
  view.show();
  view.FormActivate();
  return view.grab().save(file);
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults to the offscreen platform so the program runs without a display, while a platform
  // already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: grab-views OUTPUT_FOLDER [EXAMPLE.kvd ...]\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  QStringList files;
  for (int i = 2; i < argc; ++i) files << QString::fromLocal8Bit(argv[i]);
  // Without example arguments, the two pile-group examples from the source folder are drawn.
  if (files.isEmpty())
    files << KORVAL_SOURCE_DIR "/examples/pile-group.kvd" << KORVAL_SOURCE_DIR "/examples/pile-group-battered.kvd";
  int status = 0;
  for (const QString& file : files) {
    app::TProjectTables tables;
    // Each file gets its own tables. A non-empty message means the read failed, so that file is
    // skipped with status 1 while the others still run.
    auto read = app::TProgramData::CreateFromFile(tables, file.toStdString());
    if (!read.message.empty()) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(file), read.message.c_str());
      status = 1;
      continue;
    }
    // For "pile-group.kvd", base is OUTPUT_FOLDER/pile-group, and the images become
    // pile-group-top.png and so on.
    const QString base = out.filePath(QFileInfo(file).completeBaseName());
    std::unique_ptr<views::TGeometryView> shown[] = {std::make_unique<views::TDlgTopView>(*read.project),
                                                     std::make_unique<views::TDlgSideViewXZ>(*read.project),
                                                     std::make_unique<views::TDlgSideViewYZ>(*read.project)};
    const char* names[] = {"-top.png", "-side-xz.png", "-side-yz.png"};
    for (int k = 0; k < 3; ++k) {
      // The unique_ptrs own the views, so Qt must not also delete a view that closes itself, which
      // would delete it twice.
      shown[k]->setAttribute(Qt::WA_DeleteOnClose, false);
      if (!Grab(*shown[k], base + names[k])) {
        std::fprintf(stderr, "%s%s: could not be written\n", qPrintable(base), names[k]);
        status = 1;
      }
    }
  }
  // Returns 0 only when every file was read and every image written.
  return status;
}
