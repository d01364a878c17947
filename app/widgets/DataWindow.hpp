// The data windows of the program as the main window sees them: children that edit part of the
// current project, load their fields when they are activated and store them when they are left
// or closed.
#pragma once

#include <QWidget>
#include <functional>

namespace korval::app {

class TMainForm;

// The data windows and views, each of which exists at most once.
enum class TWindowKind {
  Title,
  Options,
  Layout,  // the foundation system
  Shape,
  Massdata,
  PileCapProperties,
  PileProperties,
  FoundationData,
  FoundationProperties,
  SoilBelow,
  Harmonic,
  Quadratic,
  Transient,
  Random,
  TopView,
  SideViewXZ,
  SideViewYZ,
};
inline constexpr int kWindowKindCount = static_cast<int>(TWindowKind::SideViewYZ) + 1;

class TDataWindow : public QWidget {
 public:
  using QWidget::QWidget;
  // Validates the fields and stores them in the current project. False when an entry was
  // refused: the window has shown why and keeps the focus on that entry.
  virtual bool StoreFields() = 0;
  // Shows the current project's values again (on activation, after a unit switch).
  virtual void LoadFields() = 0;
};

// Builds the window of one kind for the main window; installed by the unit that implements it.
// Until a kind has a factory its command says that it is not available yet.
using TDataWindowFactory = std::function<TDataWindow*(TMainForm& form)>;
void SetDataWindowFactory(TWindowKind kind, TDataWindowFactory factory);

}  // namespace korval::app
