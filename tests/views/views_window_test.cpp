// The view windows driven headless: activation from the example projects, the mouse read-out
// in the caption, the messages of unreadable pile tables and the closing that follows, the
// disabled state, and the printout into a PDF file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "app/DataUnit.hpp"
#include "tests/components/widgets/widget_test_support.hpp"
#include "views/widgets/PileSideYZ.hpp"
#include "views/widgets/PileTop.hpp"

namespace korval::views {
namespace {

// The file dialog of printing without a printer answers with `pdf_file`.
class PrintingDialogs final : public widgets::testing::RecordingDialogs {
 public:
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return pdf_file; }
  QString pdf_file;
};

class ViewWindows : public ::testing::Test {
 protected:
  app::TProgramData& Open(const char* example) {
    auto read = app::TProgramData::CreateFromFile(tables, std::string(KORVAL_SOURCE_DIR "/examples/") + example);
    EXPECT_EQ(read.message, "");
    project = std::move(read.project);
    return *project;
  }
  // A view inside a frame of its own, as inside the main window, activated once.
  template <class View>
  QPointer<View> Show(app::TProgramData& p) {
    frames.push_back(std::make_unique<QWidget>());
    QPointer<View> view = new View(p, frames.back().get());
    frames.back()->resize(600, 400);
    view->resize(600, 400);
    frames.back()->show();
    view->FormActivate();
    return view;
  }
  // The caption after the mouse moved to the pixel of drawing point (x, y).
  static std::string CaptionAt(TGeometryView& view, long double x, long double y) {
    const TMapping m{view.DisplayedExtent(), static_cast<long double>(view.width()),
                     static_cast<long double>(view.height())};
    const QPointF pixel(static_cast<double>(m.ToX(x)), static_cast<double>(m.ToY(y)));
    QMouseEvent move(QEvent::MouseMove, pixel, view.mapToGlobal(pixel), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    return view.windowTitle().toStdString();
  }
  static bool DarkAt(TGeometryView& view, long double x, long double y) {
    const TMapping m{view.DisplayedExtent(), static_cast<long double>(view.width()),
                     static_cast<long double>(view.height())};
    const QImage image = view.grab().toImage();
    return qGray(image.pixel(static_cast<int>(m.ToX(x)), static_cast<int>(m.ToY(y)))) < 100;
  }

  PrintingDialogs dialogs;
  app::TProjectTables tables;
  std::unique_ptr<app::TProgramData> project;
  std::vector<std::unique_ptr<QWidget>> frames;
};

TEST_F(ViewWindows, TopViewOfThePileGroupDrawsItsPilesAndReadsTheProjectsY) {
  auto view = Show<TDlgTopView>(Open("pile-group.kvd"));
  EXPECT_EQ(view->windowTitle().toStdString(), "Top View");
  ASSERT_EQ(view->Circles().size(), 4u);
  EXPECT_TRUE(DarkAt(*view, 1.5L, -1.5L));  // the pile at X 1.5, Y 1.5, drawn below the centre
  EXPECT_FALSE(DarkAt(*view, 0, 0));
  EXPECT_EQ(CaptionAt(*view, 1.5L, -1.5L), "Top View X: 1.5 Y: 1.5");
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ViewWindows, SideViewsOfTheBatteredGroupReadDepthAndTheirAxis) {
  app::TProgramData& p = Open("pile-group-battered.kvd");
  auto xz = Show<TDlgSideViewXZ>(p);
  EXPECT_EQ(xz->windowTitle().toStdString(), "Side View (XZ-Plane)");
  ASSERT_EQ(xz->Bodies().size(), 6u);
  EXPECT_EQ(p.ElementDepth, 15);
  EXPECT_TRUE(DarkAt(*xz, 2.4L, 7.5L));  // a vertical pile half way down
  EXPECT_EQ(CaptionAt(*xz, 2.4L, 7.5L), "Side View X: 2.4 Depth: 7.5");
  auto yz = Show<TDlgSideViewYZ>(p);
  EXPECT_EQ(yz->windowTitle().toStdString(), "Side View (YZ-Plane)");
  EXPECT_TRUE(DarkAt(*yz, 1.2L, 7.5L));
  EXPECT_EQ(CaptionAt(*yz, -1.2L, 3), "Side View Y: -1.2 Depth: 3.0");
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ViewWindows, MissingPileSectionsShowOneMessageAndCloseEveryView) {
  app::TProgramData& p = Open("pile-group.kvd");
  p.Tables().PileData.SetRowCount(0);
  const std::vector<QPointer<TGeometryView>> views{Show<TDlgTopView>(p).data(), Show<TDlgSideViewXZ>(p).data(),
                                                   Show<TDlgSideViewYZ>(p).data()};
  EXPECT_EQ(dialogs.Take(), QStringList(3, kMissingSections));  // one per view
  for (const auto& view : views) QTRY_VERIFY(view.isNull());  // closed and deleted
}

TEST_F(ViewWindows, PileSectionsRemovedAfterActivationAreDrawnToTheReadableLayersAndNamedNextTime) {
  app::TProgramData& p = Open("pile-group.kvd");
  auto view = Show<TDlgSideViewXZ>(p);
  p.Tables().PileData.SetRowCount(1);  // three soil layers, one pile section
  const QImage drawn = view->grab().toImage();
  EXPECT_FALSE(drawn.isNull());
  EXPECT_TRUE(DarkAt(*view, 1.5L, 2));  // the piles are still drawn
  EXPECT_TRUE(dialogs.messages.isEmpty());  // named at the next activation, which closes the view
  view->FormActivate();
  EXPECT_EQ(dialogs.Take(), QStringList{kMissingSections});
  QTRY_VERIFY(view.isNull());
}

TEST_F(ViewWindows, ADisabledSideViewIgnoresTheMouse) {
  app::TProgramData p(tables);  // a new project: a footing without dimensions
  auto view = Show<TDlgSideViewXZ>(p);
  EXPECT_TRUE(view->Disabled());
  EXPECT_EQ(CaptionAt(*view, 0, 0), "Side View (XZ-Plane)");
  // The top view of the same project keeps its initial extent and reads the mouse.
  auto top = Show<TDlgTopView>(p);
  EXPECT_FALSE(top->Disabled());
  EXPECT_EQ(CaptionAt(*top, 2, 3), "Top View X: 2.0 Y: -3.0");
}

// The top view with its page drawing open to the test.
class PageOfTopView : public TDlgTopView {
 public:
  using TDlgTopView::TDlgTopView;
  using TDlgTopView::DrawPage;
};

TEST_F(ViewWindows, PrintedPilesStayRoundAlthoughThePageStretchesThePlan) {
  frames.push_back(std::make_unique<QWidget>());
  auto* view = new PageOfTopView(Open("pile-group.kvd"), frames.back().get());
  view->resize(400, 400);  // a square plan on a landscape page
  view->FormActivate();
  QImage page(3300, 2550, QImage::Format_RGB32);  // letter at 300 dpi
  QPainter painter(&page);
  view->DrawPage(painter, page.rect());
  painter.end();
  const TMapping m{view->DisplayedExtent(), 3300, 2550};
  const int cx = static_cast<int>(m.ToX(1.5L)), cy = static_cast<int>(m.ToY(-1.5L));
  // The outline runs left and up from this corner pile: measure its radius to the right and
  // downward.
  const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 100; };
  int right = 0, down = 0;
  while (dark(cx + right, cy)) ++right;
  while (dark(cx, cy + down)) ++down;
  EXPECT_GT(right, 100);
  EXPECT_NEAR(right, down, 2);
}

TEST_F(ViewWindows, EveryViewPrintsItsDrawingIntoAPdfFile) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed: the views print on it";
  QTemporaryDir dir;
  const auto size_of_print = [&](TGeometryView& view, const QString& name) {
    dialogs.pdf_file = dir.filePath(name);
    view.Button1->click();
    QFile file(dialogs.pdf_file);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_TRUE(file.read(5) == "%PDF-") << name.toStdString();
    return file.size();
  };
  app::TProgramData blank(tables);
  auto disabled = Show<TDlgSideViewXZ>(blank);
  const qint64 blank_size = size_of_print(*disabled, "blank.pdf");

  app::TProgramData& p = Open("pile-group-battered.kvd");
  auto top = Show<TDlgTopView>(p);
  auto xz = Show<TDlgSideViewXZ>(p);
  auto yz = Show<TDlgSideViewYZ>(p);
  EXPECT_GT(size_of_print(*top, "top.pdf"), blank_size);
  EXPECT_GT(size_of_print(*xz, "xz.pdf"), blank_size + 1000);  // the layer texts take room
  EXPECT_GT(size_of_print(*yz, "yz.pdf"), blank_size + 1000);
  EXPECT_TRUE(dialogs.messages.isEmpty());

  // A cancelled file dialog prints nothing.
  dialogs.pdf_file.clear();
  top->Button1->click();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

}  // namespace
}  // namespace korval::views
