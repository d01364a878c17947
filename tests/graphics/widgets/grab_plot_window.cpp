// Not a test: analyses the bundled harmonic example with the engine library, opens a plot window
// of its results and draws the window into a PNG file, for looking at it without a display.
// Usage: grab-plot-window OUTPUT.png [PLOT-INDEX [PICTURE.png]]  (0 = translational stiffness,
// 16 = response); with PICTURE the saved picture of the window (legend drawn in) is written too.
// PLOT-INDEX "amp" draws the footing amplitude plot instead, and its landscape page into the PNG
// file PICTURE when given.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/EngineRun.hpp"
#include "app/dynlib.hpp"
#include "graphics/ResultPlots.hpp"
#include "graphics/widgets/AmpPlot.hpp"
#include "graphics/widgets/PlotForm.hpp"
#include "tests/support/temp_folder.hpp"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace korval;
  if (argc < 2) {
    std::fprintf(stderr, "usage: grab-plot-window OUTPUT.png [PLOT-INDEX]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const fs::path dir = korval::testing::NewTempFolder("korval-grab");
  const fs::path project = dir / "compressor.kvd";
  fs::copy_file(fs::path(KORVAL_SOURCE_DIR) / "examples" / "circular-halfspace.kvd", project);
  app::TDynamicLibrary engine;
  engine.SetFileName(KORVAL_BINARY_DIR "/bin/libkorv3-comp.so");
  engine.Load();
  if (!engine.IsLoaded()) return 1;
  const EngineRunOutcome run = run_engine(project, reinterpret_cast<EngineEntry>(engine.GetEntry("_IKORVAL")));
  graphics::TResultPlots plots;
  const bool loaded = run.status == 0 && plots.LoadPlotData(result_file(project, ".kvp").string(), 2, true, true);
  fs::remove_all(dir);
  if (!loaded) return 1;
  if (argc > 2 && std::string(argv[2]) == "amp") {
    plots.SetCentreOfGravity({0, 0, 1});  // the example's base coordinates and height
    graphics::TDlgAmpPlot dialog(plots, 2);
    dialog.show();
    QApplication::processEvents();
    if (argc > 3) {
      QImage page(1100, 850, QImage::Format_RGB32);
      page.fill(Qt::white);
      QPainter painter(&page);
      dialog.DrawPage(painter, page.rect());
      painter.end();
      if (!page.save(QString::fromLocal8Bit(argv[3]))) return 1;
    }
    return dialog.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
  }
  graphics::TPlotWindows windows;
  graphics::TPlotForm* form = windows.ShowWindow(plots.at(argc > 2 ? std::stoi(argv[2]) : 0), nullptr);
  form->resize(900, 600);
  QApplication::processEvents();
  if (argc > 3 && !form->SavePicture(QString::fromLocal8Bit(argv[3]), QSize(720, 480)).isEmpty()) return 1;
  return form->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
