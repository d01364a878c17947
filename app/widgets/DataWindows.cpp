// The data windows of the program, each bound to the main window's current project, its
// modified flag and its text editor.
#include "app/forms/FoundationForms.hpp"
#include "app/forms/LoadingForms.hpp"
#include "app/forms/OptionForms.hpp"
#include "app/forms/PileForms.hpp"
#include "app/widgets/Main.hpp"

namespace korval::app {
namespace {

// Each callback captures the form by reference and asks it at call time, so a window always
// reaches the form's current project; the form has to outlive every window built this way.
TDataContext ContextOf(TMainForm& form) {
  return {[&form]() -> TProgramData& { return form.Project(); }, [&form] { form.SetModified(true); },
          [&form]() -> QString& { return form.WordProcessor(); }};
}

template <class W>
void Install(TWindowKind kind) {
  // The window is created without a parent; ShowDataWindow puts it into its frame.
  SetDataWindowFactory(kind, [](TMainForm& form) { return new W(ContextOf(form)); });
}

}  // namespace

// Fourteen data kinds are registered here; the three view kinds are not.
void InstallDataWindows() {
  Install<TdlgTitle>(TWindowKind::Title);
  Install<TDlgOptions>(TWindowKind::Options);
  Install<TfrmLayout>(TWindowKind::Layout);
  Install<TfrmShape>(TWindowKind::Shape);
  Install<TfrmMassdata>(TWindowKind::Massdata);
  Install<TfrmNCPileProperties>(TWindowKind::PileCapProperties);
  Install<TfrmCPileProperties>(TWindowKind::PileProperties);
  Install<TfrmFoundations>(TWindowKind::FoundationData);
  Install<TfrmMultimat>(TWindowKind::FoundationProperties);
  Install<TfrmTipsoil>(TWindowKind::SoilBelow);
  Install<Tfrmharmonic>(TWindowKind::Harmonic);
  Install<TfrmQuad>(TWindowKind::Quadratic);
  Install<Tfrmtransient>(TWindowKind::Transient);
  Install<Tfrmrandom>(TWindowKind::Random);
}

}  // namespace korval::app
