// Every data window grabbed to a PNG file in the build folder (tests/window-*.png) for a person
// to look at, with the checks a look would make: labels wide enough for their text and no two
// controls overlapping.
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>

#include "app/forms/FoundationForms.hpp"
#include "app/forms/LoadingForms.hpp"
#include "app/forms/OptionForms.hpp"
#include "app/forms/PileForms.hpp"
#include "data_window_fixture.hpp"

namespace korval::app {
namespace {

class WindowPictures : public testing::DataWindowTest {
 protected:
  template <class W>
  void Check(const char* name) {
    SCOPED_TRACE(name);
    W& window = Open<W>();
    QApplication::processEvents();
    auto* frame = window.parentWidget();
    frame->adjustSize();
    QApplication::processEvents();
    // Labels show their whole text, and visible controls do not overlap.
    QList<QWidget*> controls;
    for (QWidget* child : window.template findChildren<QWidget*>()) {
      if (!child->isVisibleTo(&window)) continue;
      if (auto* label = qobject_cast<QLabel*>(child); label && label->pixmap().isNull() && !label->wordWrap()) {
        const QSize needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
        EXPECT_GE(label->width(), needed.width()) << label->text().toStdString();
      }
      if (qobject_cast<QLabel*>(child) || qobject_cast<QLineEdit*>(child)) controls << child;
    }
    for (int i = 0; i < controls.size(); ++i)
      for (int j = i + 1; j < controls.size(); ++j) {
        const QRect a(controls[i]->mapTo(&window, QPoint()), controls[i]->size());
        const QRect b(controls[j]->mapTo(&window, QPoint()), controls[j]->size());
        EXPECT_FALSE(a.intersects(b)) << controls[i]->objectName().toStdString() << " / "
                                      << controls[j]->objectName().toStdString();
      }
    EXPECT_TRUE(frame->grab().save(QStringLiteral(KORVAL_BINARY_DIR "/tests/window-%1.png").arg(name)));
  }
};

TEST_F(WindowPictures, EveryWindowGrabbed) {
  ASSERT_FALSE(QFontDatabase::families().isEmpty());
  project->Circular = 0;
  project->FoundationKeyword = "STRATUM";
  Check<TfrmLayout>("layout");
  Check<TfrmShape>("shape");
  Check<TfrmFoundations>("foundations");
  Check<TfrmMultimat>("multimat");
  Check<TfrmTipsoil>("tipsoil");
  Check<TfrmCPileProperties>("pile-properties");
  Check<TfrmMassdata>("massdata");
  Check<TfrmNCPileProperties>("pilecap-mass");
  Check<Tfrmharmonic>("harmonic");
  Check<TfrmQuad>("quadratic");
  Check<Tfrmtransient>("transient");
  Check<Tfrmrandom>("random");
  Check<TDlgOptions>("options");
  Check<TdlgTitle>("title");
  // The drawing of every foundation kind.
  auto* layout = Active()->findChild<TfrmLayout*>();
  if (!layout) layout = &Open<TfrmLayout>();
  for (const char* kind : {"PILE", "STRATUM", "MULTILAYER"}) {
    layout->ComboBox1().setCurrentText(QString::fromLatin1(kind));
    EXPECT_FALSE(layout->Image1().pixmap().isNull()) << kind;
    EXPECT_TRUE(layout->Image1().pixmap().save(QStringLiteral(KORVAL_BINARY_DIR "/tests/picture-%1.png").arg(kind)));
  }
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
}

}  // namespace
}  // namespace korval::app
