// The main window's frame and menus: the child windows, the menu items with their enabling
// rules, the unit and loading-kind switches, and the help commands.
#include "app/widgets/Main.hpp"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "app/forms/OptionForms.hpp"
#include "components/widgets/Guard.hpp"
#include "components/widgets/UserDialogs.hpp"
#include "korval/version.hpp"

namespace korval::app {
namespace {

using widgets::Guarded;
using widgets::UserDialogs;

// One factory slot per TWindowKind, indexed by the enum's value. A slot left empty makes
// ShowDataWindow report that window as not available.
std::array<TDataWindowFactory, kWindowKindCount>& Factories() {
  static std::array<TDataWindowFactory, kWindowKindCount> factories;
  return factories;
}

// The names by which the windows are announced while they are not available.
const char* WindowName(TWindowKind kind) {
  switch (kind) {
    case TWindowKind::Title: return "Title";
    case TWindowKind::Options: return "Control Options";
    case TWindowKind::Layout: return "Option of Foundation System";
    case TWindowKind::Shape: return "Foundation Shape";
    case TWindowKind::Massdata: return "Footing Mass Parameters";
    case TWindowKind::PileCapProperties: return "Pile Cap Mass Properties";
    case TWindowKind::PileProperties: return "Pile Properties";
    case TWindowKind::FoundationData: return "Foundation Dimension and Constants";
    case TWindowKind::FoundationProperties: return "Foundation Properties";
    case TWindowKind::SoilBelow: return "Soil Data Below Footing/PileTip";
    case TWindowKind::Harmonic: return "Harmonic Loading Data";
    case TWindowKind::Quadratic: return "Quadratic Harmonic Loading Data";
    case TWindowKind::Transient: return "Transient Loading Data";
    case TWindowKind::Random: return "Random Loading Data";
    case TWindowKind::TopView: return "Top View";
    case TWindowKind::SideViewXZ: return "Side View (XZ-Plane)";
    case TWindowKind::SideViewYZ: return "Side View (YZ-Plane)";
  }
  // Reached only for a value outside the enumeration.
  return "";
}

TDataWindow* DataWindowOf(QMdiSubWindow* window) {
  // Null both for no frame and for a frame whose widget is not a TDataWindow, such as a table
  // window.
  return window ? dynamic_cast<TDataWindow*>(window->widget()) : nullptr;
}

// The frame of a data window: closing stores the window's values first and is refused when
// an entry does not validate.
class TDataFrame final : public QMdiSubWindow {
 public:
  using QMdiSubWindow::QMdiSubWindow;

 protected:
  void closeEvent(QCloseEvent* event) override {
    TDataWindow* window = DataWindowOf(this);
    // stored starts true, so a frame holding no data window always closes. A refused store ignores
    // the event, and the frame stays open with the entry to correct.
    bool stored = true;
    Guarded(this, [&] { stored = !window || window->StoreFields(); });
    if (!stored) {
      event->ignore();
      return;
    }
    QMdiSubWindow::closeEvent(event);
  }
};

}  // namespace

void SetDataWindowFactory(TWindowKind kind, TDataWindowFactory factory) {
  // Setting a kind again replaces its factory; windows already open are kept. The kind indexes a
  // fixed array, so it has to be one of the enumeration.
  Factories()[static_cast<std::size_t>(kind)] = std::move(factory);
}

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
  // Order matters here: the factories are installed before any menu can open a window, the project
  // is built on tables_, and CreateMenus runs before UpdateLoadingKind, which uses the loading
  // actions that CreateMenus creates.
  InstallDataWindows();
  setCentralWidget(mdi_);
  resize(1000, 700);
  setAcceptDrops(true);
  qApp->installEventFilter(this);
  // Table windows opened by the tables' editors become subwindows of the MDI area.
  table_windows_.PlaceWindow = [this](widgets::TTableForm& form) { mdi_->addSubWindow(&form)->show(); };
  components::SetTableEditorFactory(&table_windows_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) { SubWindowActivated(w); });
  project_ = std::make_unique<TProgramData>(tables_);
  tables_.D.SetComments(
      "Weak Zone Shear Moduli Ratio is suggested to be:\n"
      "- 0.25 to 0.50 for machine foundations,\n"
      "- less than 0.25 for seismic response.\n"
      "A value of 1 indicates no reduction will be considered\n"
      "A value of 0 may generate numerical errors.");
  CreateMenus();
  SetCaption();
  UpdateLoadingKind();
}

TMainForm::~TMainForm() {
  qApp->removeEventFilter(this);
  // The child windows refer to the project and its tables: they go first.
  for (QMdiSubWindow* window : mdi_->subWindowList()) delete window;
  // Afterwards the table editors no longer reach table_windows_, which goes away with this form.
  components::SetTableEditorFactory(nullptr);
}

// ---- child windows ----

TDataWindow* TMainForm::DataWindow(TWindowKind kind) const {
  // Null when that kind's window is not open, since the slot is cleared when its frame is
  // destroyed.
  return DataWindowOf(windows_[static_cast<std::size_t>(kind)]);
}

void TMainForm::ShowDataWindow(TWindowKind kind) {
  // A reference to the slot, so storing the new frame below records it for the next call.
  QMdiSubWindow*& frame = windows_[static_cast<std::size_t>(kind)];
  if (!frame) {
    const TDataWindowFactory& factory = Factories()[static_cast<std::size_t>(kind)];
    if (!factory) return NotAvailableYet(QString::fromLatin1(WindowName(kind)));
    auto* window = new TDataFrame;
    window->setWidget(factory(*this));
    // Closing deletes the frame and its window, and the destroyed handler below clears the slot,
    // so the next call builds a fresh window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    mdi_->addSubWindow(window);
    frame = window;
    connect(window, &QObject::destroyed, this, [this, kind] { windows_[static_cast<std::size_t>(kind)] = nullptr; });
  }
  // A minimised window is restored before it is made active.
  if (frame->isMinimized()) frame->showNormal();
  frame->show();
  mdi_->setActiveSubWindow(frame);
}

void TMainForm::NotAvailableYet(const QString& command) {
  UserDialogs().Information(this, QStringLiteral("\"%1\" is not available yet in this version of KORVAL.").arg(command));
}

bool TMainForm::CommitActiveWindow() {
  // Callers go on only when this returns true. A data window must store its fields and a table
  // window must commit its edited cell; no active window, or any other kind, passes.
  QMdiSubWindow* active = mdi_->currentSubWindow();
  if (TDataWindow* window = DataWindowOf(active)) return window->StoreFields();
  if (auto* table = active ? dynamic_cast<widgets::TTableForm*>(active->widget()) : nullptr) return table->CommitCell();
  return true;
}

bool TMainForm::CloseChildWindows() {
  // Stops at the first window that refuses to close; the windows before it are already closed.
  for (QMdiSubWindow* window : mdi_->subWindowList())
    if (!window->close()) return false;
  return true;
}

// A data window stores its values when it is left and loads them when it is entered. The area
// reports no window when the program loses the focus: nothing is left then.
void TMainForm::SubWindowActivated(QMdiSubWindow* window) {
  if (!window) return;
  QPointer<QMdiSubWindow>& previous = active_window_;
  // The previous window is stored only while it is still open and is not the one now entered; a
  // closed window has already stored its values in its frame's closeEvent.
  if (previous && previous != window && mdi_->subWindowList().contains(previous.data())) {
    TDataWindow* left = DataWindowOf(previous);
    bool stored = true;
    Guarded(this, [&] { stored = !left || left->StoreFields(); });
    if (!stored) {
      // The area has already switched. The refused window is made active again from the event
      // loop, after this activation has finished, and only if it still exists.
      QPointer<QMdiSubWindow> back = previous;
      QTimer::singleShot(0, this, [this, back] {
        if (back) mdi_->setActiveSubWindow(back);
      });
      return;
    }
  }
  // previous moves on only when leaving the old window succeeded.
  previous = window;
  if (TDataWindow* entered = DataWindowOf(window)) Guarded(this, [&] { entered->LoadFields(); });
}

void TMainForm::ShowTable(components::TGridTable& table) { table.ShowEditor(); }

void TMainForm::ArrangeIcons() {
  // Minimised windows in rows along the bottom of the area, left to right, rows upwards.
  const QSize area = mdi_->viewport()->size();
  // Trace with an 800×600 area and minimised frames of 160×30: the first goes to (0, 570) and the
  // next to (160, 570). The fifth fits at (640, 570), and the sixth, at x = 800, starts a new row
  // at (0, 540).
  int x = 0, y = area.height();
  for (QMdiSubWindow* window : mdi_->subWindowList()) {
    if (!window->isMinimized()) continue;
    const QSize icon = window->size();
    if (x > 0 && x + icon.width() > area.width()) {
      x = 0;
      y -= icon.height();
    }
    // The first row is lifted once by the icon height, so it sits inside the area rather than
    // below it.
    if (x == 0 && y == area.height()) y -= icon.height();
    window->move(x, y);
    x += icon.width();
  }
}

// ---- the project's state ----

bool TMainForm::IsModified() {
  // The project counts as modified when its own flag is set or when any of its tables reports a
  // change.
  if (project_modified_) return true;
  for (components::TGridTable* table : tables_.All())
    if (table->IsChanged()) return true;
  return false;
}

void TMainForm::SetModified(bool modified) {
  project_modified_ = modified;
  // Clearing the flag also resets the tables' change marks; setting it leaves the tables alone.
  if (!modified) tables_.ResetChanged();
}

void TMainForm::SetCaption() {
  setWindowTitle(QStringLiteral("KORVAL " KORVAL_VERSION " - ") +
                 QString::fromStdString(DisplayName(project_->FileName)));
}

// ---- menus ----

QAction* TMainForm::AddCommand(QMenu* menu, const QString& caption, void (TMainForm::*handler)()) {
  QAction* action = menu->addAction(caption);
  // The member handler runs inside Guarded with this window as parent.
  connect(action, &QAction::triggered, this, [this, handler] { Guarded(this, [&] { (this->*handler)(); }); });
  return action;
}

QAction* TMainForm::AddTableCommand(QMenu* menu, const QString& caption, components::TGridTable* table) {
  QAction* action = menu->addAction(caption);
  connect(action, &QAction::triggered, this, [this, table] {
    Guarded(this, [&] {
      // The table opens only after the active window has given up its values; a refused entry
      // keeps it shut.
      if (CommitActiveWindow()) ShowTable(*table);
    });
  });
  return action;
}

void TMainForm::CreateMenus() {
  // addMenu appends, so this order is the order of the menus on the bar.
  CreateFileMenu();
  CreateDataMenu();
  CreateComputationMenu();
  CreateGraphicsMenu();
  CreateViewMenu();
  CreateWindowMenu();
  CreateHelpMenu();
}

void TMainForm::CreateDataMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Data"));
  // The enabling rules run each time the menu is about to open, so they follow the project's
  // current foundation kind.
  connect(menu, &QMenu::aboutToShow, this, [this] { Guarded(this, [&] { DataMenuClick(); }); });
  auto window_command = [this, menu](const QString& caption, TWindowKind kind) {
    QAction* action = menu->addAction(caption);
    connect(action, &QAction::triggered, this, [this, kind] {
      Guarded(this, [&] {
        if (CommitActiveWindow()) ShowDataWindow(kind);
      });
    });
    return action;
  };

  window_command(QStringLiteral("&Title"), TWindowKind::Title);
  QMenu* units = menu->addMenu(QStringLiteral("&Units"));
  auto* units_group = new QActionGroup(units);
  // units_actions_ is indexed by the unit code, 1 or 2; the group makes the two items exclusive.
  units_actions_[1] = units->addAction(QStringLiteral("&English Units (lbs, slug, ft)"));
  units_actions_[2] = units->addAction(QStringLiteral("&SI Units (kN, Mg, m)"));
  for (int code : {1, 2}) {
    units_actions_[code]->setCheckable(true);
    units_group->addAction(units_actions_[code]);
    connect(units_actions_[code], &QAction::triggered, this, [this, code] { Guarded(this, [&] { UnitsClick(code); }); });
  }
  // OptionsUnitsClick: the item of the project's system is the checked one.
  connect(units, &QMenu::aboutToShow, this, [this] {
    // A Units value other than 1 or 2 changes no check mark.
    if (project_->Units == 1 || project_->Units == 2) units_actions_[project_->Units]->setChecked(true);
  });

  window_command(QStringLiteral("Option of Foundation System"), TWindowKind::Layout);
  QMenu* loading = menu->addMenu(QStringLiteral("Option of Loading"));
  auto* loading_group = new QActionGroup(loading);
  const char* loading_captions[] = {"Harmonic Loading", "Transient Loading", "Random Loading"};
  for (int type : {kHarmonicLoad, kTransientLoad, kRandomLoad}) {
    // Each type's caption is taken at index type − 1, so the three loading constants have to be 1,
    // 2 and 3 in the order of the captions.
    QAction* action = loading->addAction(QString::fromLatin1(loading_captions[type - 1]));
    action->setCheckable(true);
    loading_group->addAction(action);
    loading_actions_[type] = action;
    connect(action, &QAction::triggered, this, [this, type] { Guarded(this, [&] { LoadingClick(type); }); });
  }
  // "Option of Foundation Shape" and "Pile Cap Shape/Dimension" open the same Shape window. The
  // footing and pile lists are enabled in turn by foundation kind, so only one of the two items is
  // usable at a time.
  footing_actions_ << window_command(QStringLiteral("Option of Foundation Shape"), TWindowKind::Shape);
  footing_actions_ << window_command(QStringLiteral("Footing Mass Parameters"), TWindowKind::Massdata);
  footing_actions_ << AddCommand(menu, QStringLiteral("Foundation Dimension and Constants"),
                                 &TMainForm::FoundationDimensionClick);
  foundation_layer_action_ = AddTableCommand(menu, QStringLiteral("Foundation Layer"), &tables_.MultiElement);
  pile_actions_ << window_command(QStringLiteral("Pile Cap Shape/Dimension"), TWindowKind::Shape);
  pile_actions_ << window_command(QStringLiteral("Pile Cap Mass Properties"), TWindowKind::PileCapProperties);
  pile_actions_ << AddTableCommand(menu, QStringLiteral("Pile Coordinates"), &tables_.Pilecoord);
  pile_actions_ << window_command(QStringLiteral("&Pile Properties"), TWindowKind::PileProperties);
  pile_actions_ << AddTableCommand(menu, QStringLiteral("Pile Elements"), &tables_.PileData);
  soil_layer_action_ = menu->addAction(QStringLiteral("Soil &Layer Data"));
  connect(soil_layer_action_, &QAction::triggered, this, [this] {
    Guarded(this, [&] {
      // Table D opens from this item only for a pile foundation, even when the item is triggered
      // otherwise.
      if (CommitActiveWindow() && project_->FoundationKind == kPile) ShowTable(tables_.D);
    });
  });
  soil_below_action_ = window_command(QStringLiteral("Soil Data Below Footing/PileTip"), TWindowKind::SoilBelow);
  side_soil_action_ = AddCommand(menu, QStringLiteral("Side Soil of Pile Cap"), &TMainForm::SideSoilClick);
  soil_column_action_ = AddTableCommand(menu, QStringLiteral("Soil Column Layer"), &tables_.Multisoil);

  QMenu* harmonic = menu->addMenu(QStringLiteral("Harmonic Loading Data"));
  // The submenu's own action is kept, so disabling it for another loading type disables both
  // harmonic items at once.
  loading_data_actions_[kHarmonicLoad] = harmonic->menuAction();
  auto* quadratic_group = new QActionGroup(harmonic);
  quadratic_action_ = harmonic->addAction(QStringLiteral("Quadratic"));
  nonquadratic_action_ = harmonic->addAction(QStringLiteral("NonQuadratic"));
  for (QAction* action : {quadratic_action_, nonquadratic_action_}) {
    action->setCheckable(true);
    quadratic_group->addAction(action);
  }
  connect(quadratic_action_, &QAction::triggered, this, [this] { Guarded(this, [&] { QuadraticClick(1); }); });
  connect(nonquadratic_action_, &QAction::triggered, this, [this] { Guarded(this, [&] { QuadraticClick(0); }); });
  // A Quadratic value of 1 checks Quadratic; any other value checks NonQuadratic.
  connect(harmonic, &QMenu::aboutToShow, this, [this] {
    (project_->Quadratic == 1 ? quadratic_action_ : nonquadratic_action_)->setChecked(true);
  });
  loading_data_actions_[kTransientLoad] = window_command(QStringLiteral("Transient Loading Data"), TWindowKind::Transient);
  loading_data_actions_[kRandomLoad] = window_command(QStringLiteral("Random Loading Data"), TWindowKind::Random);
  window_command(QStringLiteral("Control &Options..."), TWindowKind::Options);
}

void TMainForm::CreateComputationMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Computation"));
  connect(menu, &QMenu::aboutToShow, this, [this] { Guarded(this, [&] { ComputationMenuClick(); }); });
  AddCommand(menu, QStringLiteral("&Run Analysis"), &TMainForm::CompRunClick);
  // extension points at a string literal, which lives for the whole program, so capturing the
  // pointer is enough.
  const auto edit = [this, menu](const QString& caption, const char* extension) {
    QAction* action = menu->addAction(caption);
    connect(action, &QAction::triggered, this, [this, extension] { Guarded(this, [&] { EditProjectFile(extension); }); });
    return action;
  };
  input_text_action_ = edit(QStringLiteral("Edit I&nput Text"), ".kvd");
  run_notes_action_ = edit(QStringLiteral("Edit &Processor-Run Notes"), ".kvr");
  output_text_action_ = edit(QStringLiteral("Edit &Output Text"), ".kvo");
}

void TMainForm::CreateGraphicsMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Graphics"));
  connect(menu, &QMenu::aboutToShow, this, [this] { GraphicsMenuClick(); });
  using P = graphics::TResultPlot;
  const auto plot = [this, menu](const QString& caption, P which) {
    QAction* action = menu->addAction(caption);
    connect(action, &QAction::triggered, this, [this, which] { Guarded(this, [&] { results_.ShowWindow(which, mdi_); }); });
    return action;
  };
  // The four stiffness and damping items share one enabling rule, and the two response items share
  // another.
  stiffness_actions_ << plot(QStringLiteral("&Translational Stiffness (Kxx, Kyy, Kww)"), P::pltRealKXX)
                     << plot(QStringLiteral("Rotational Stiffness (Kppx, Kppy, Kzt)"), P::pltRealKPPX)
                     << plot(QStringLiteral("Translational Damping (Cxx, Cyy, Cww)"), P::pltDampCXX)
                     << plot(QStringLiteral("Rotational Damping (Cppx, Cppy, Czt)"), P::pltDampCPPX);
  response_actions_ << plot(QStringLiteral("Footing Response Amplitude (Displacement)"), P::pltDxyzR)
                    << plot(QStringLiteral("Footing Response Amplitude (Rotation)"), P::pltMxyzR);
  // The trailing blank is the item's own.
  interactive_action_ = menu->addAction(QStringLiteral("&Interactive Footing Response Amplitude "));
  connect(interactive_action_, &QAction::triggered, this,
          [this] { Guarded(this, [&] { results_.ShowAmpPlot(project_->Units, this); }); });
}

void TMainForm::CreateViewMenu() {
  // V is free among the menus' access keys, so the views are reached from the keyboard like
  // every other menu.
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&View Geometry"));
  const std::pair<const char*, TWindowKind> views[] = {{"Top View", TWindowKind::TopView},
                                                       {"Side View (XZ-Plane)", TWindowKind::SideViewXZ},
                                                       {"Side View (YZ-Plane)", TWindowKind::SideViewYZ}};
  for (const auto& [caption, kind] : views)
    connect(menu->addAction(QString::fromLatin1(caption)), &QAction::triggered, this,
            [this, kind] { Guarded(this, [&] { ShowDataWindow(kind); }); });
  connect(menu->addAction(QStringLiteral("3D View")), &QAction::triggered, this, [this] {
    Guarded(this, [&] { N3DView1Click(this, RunHooks(), QCoreApplication::applicationDirPath()); });
  });
}

void TMainForm::CreateWindowMenu() {
  window_menu_ = menuBar()->addMenu(QStringLiteral("&Window"));
  connect(window_menu_, &QMenu::aboutToShow, this, [this] { ArrangeMenuClick(); });
  // Cascade is wired straight to the area.
  connect(window_menu_->addAction(QStringLiteral("&Cascade")), &QAction::triggered, mdi_, &QMdiArea::cascadeSubWindows);
  connect(window_menu_->addAction(QStringLiteral("&Arrange Icons")), &QAction::triggered, this, [this] { ArrangeIcons(); });
  // The items after this separator are the list of windows, which ArrangeMenuClick rebuilds each
  // time the menu opens.
  window_separator_ = window_menu_->addSeparator();
}

void TMainForm::CreateHelpMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Help"));
  // Opening Help commits the active window; a refusal does not keep the menu from opening.
  connect(menu, &QMenu::aboutToShow, this, [this] { Guarded(this, [&] { CommitActiveWindow(); }); });
  // The help and the manual lie beside the program and open with the desktop's handler; a file
  // that is not there is said to be missing rather than nothing happening.
  auto open_beside = [this](const QString& name) {
    const QString file = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (!QFileInfo::exists(file)) {
      UserDialogs().Information(this, QStringLiteral("\"%1\" is not installed beside the program.").arg(name));
      return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
  };
  connect(menu->addAction(QStringLiteral("&Contents")), &QAction::triggered, this,
          [open_beside] { open_beside(QStringLiteral("korval3-help.html")); });
  connect(menu->addAction(QStringLiteral("&User's Manual")), &QAction::triggered, this,
          [open_beside] { open_beside(QStringLiteral("Korval v3 Manual.pdf")); });
  connect(menu->addAction(QStringLiteral("&About...")), &QAction::triggered, this, [this] {
    // The About box runs modally on the stack and is gone when exec returns.
    TAboutBox about(this);
    about.exec();
  });
  connect(menu->addAction(QStringLiteral("Check for &Updates")), &QAction::triggered, this, [this] {
    UserDialogs().Information(this, QStringLiteral("Updates of KORVAL come with the packages of your operating system."));
  });
}

// ---- enabling rules ----

void TMainForm::DataMenuClick() {
  // The result is ignored: the menu opens and its items are set even when the active window
  // refused its entry.
  CommitActiveWindow();
  // Numbers for the resize below: 5 rows in MultiElement and 2 in D give Multisoil 3 rows; with 7
  // rows in D it gets 0.
  const int kind = project_->FoundationKind;
  // A multilayer body's soil: the rows of D lie beside the upper layers, those of Multisoil
  // below them, one row per layer.
  if (kind == kMultilayer && tables_.MultiElement.RowCount() > 1)
    tables_.Multisoil.SetRowCount(std::max(0, tables_.MultiElement.RowCount() - tables_.D.RowCount()));
  // Trace for a pile foundation: the pile items, Soil Layer Data and the side-soil item are
  // enabled, and the side-soil item reads "Side Soil of Pile Cap". The footing items, Foundation
  // Layer and Soil Column Layer are disabled.
  for (QAction* action : pile_actions_) action->setEnabled(kind == kPile);
  for (QAction* action : footing_actions_) action->setEnabled(kind != kPile);
  foundation_layer_action_->setEnabled(kind == kMultilayer);
  soil_layer_action_->setEnabled(kind == kPile);
  soil_below_action_->setEnabled(true);
  // The soil beside a footing or cap; a stratum has none. The item's captions are its own.
  side_soil_action_->setEnabled(kind != kStratum);
  side_soil_action_->setText(kind == kPile      ? QStringLiteral("Side Soil of Pile Cap")
                             : kind == kStratum ? QStringLiteral("Side Soil")
                                                : QStringLiteral("Side Soil of Fondation"));
  soil_column_action_->setEnabled(kind == kMultilayer);
}

void TMainForm::ComputationMenuClick() {
  CommitActiveWindow();
  auto exists_with = [this](const char* extension) {
    // Only the last suffix of the project file is swapped: for "/work/site.b.dat" the run notes
    // are looked for at "/work/site.b.kvr".
    QFileInfo info(QString::fromStdString(project_->FileName));
    return QFileInfo::exists(info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1String(extension));
  };
  // Input text is enabled by the project file itself; the other two items are enabled by their own
  // files.
  input_text_action_->setEnabled(QFileInfo::exists(QString::fromStdString(project_->FileName)));
  run_notes_action_->setEnabled(exists_with(".kvr"));
  output_text_action_->setEnabled(exists_with(".kvo"));
}

void TMainForm::GraphicsMenuClick() {
  QFileInfo info(QString::fromStdString(project_->FileName));
  // The plots need both loaded plot data and the run's .kvp file beside the project.
  const bool plots = plot_data_loaded_ &&
                     QFileInfo::exists(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".kvp"));
  // The plots follow the run whose results are loaded, not the project as edited since: a
  // harmonic run without the constants still fills the response plots.
  for (QAction* action : stiffness_actions_) action->setEnabled(plots && results_.Available(graphics::TResultPlot::pltRealKXX));
  for (QAction* action : response_actions_) action->setEnabled(plots && results_.Available(graphics::TResultPlot::pltDxyzR));
  interactive_action_->setEnabled(plots && results_.AmpPlotAvailable());
}

void TMainForm::ArrangeMenuClick() {
  const QList<QAction*> actions = window_menu_->actions();
  // Everything after the separator is the previous window list; deleting those actions takes them
  // off the menu before the list is rebuilt.
  for (qsizetype i = actions.indexOf(window_separator_) + 1; i < actions.size(); ++i) delete actions[i];
  const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
  window_separator_->setVisible(!windows.isEmpty());
  // At most 50 windows are listed, and the check mark goes on the current one.
  for (qsizetype i = 0; i < windows.size() && i < 50; ++i) {
    QMdiSubWindow* window = windows[i];
    QAction* action = window_menu_->addAction(window->windowTitle());
    action->setCheckable(true);
    action->setChecked(window == mdi_->currentSubWindow());
    // The QPointer makes the item of a window closed since the menu was built do nothing.
    connect(action, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
      if (!window) return;
      if (window->isMinimized()) window->showNormal();
      mdi_->setActiveSubWindow(window);
    });
  }
}

// ---- switches ----

void TMainForm::UnitsClick(int units) {
  // Nothing happens when the active window refuses its entry or when the units already match.
  if (!CommitActiveWindow() || units == project_->Units) return;
  project_->SetUnits(units);
  SetModified(true);
  // Every open data window reloads, so it shows the project's values after SetUnits.
  for (QMdiSubWindow* window : mdi_->subWindowList())
    if (TDataWindow* data = DataWindowOf(window)) data->LoadFields();
}

void TMainForm::LoadingClick(int load_type) {
  // The steps short-circuit in order: commit the active window, close the other loading types'
  // windows, then change the type. A refused close leaves LoadType as it was, and choosing the
  // current type marks nothing.
  if (CommitActiveWindow() && CloseLoadingWindowsExcept(load_type) && project_->LoadType != load_type) {
    project_->LoadType = load_type;
    SetModified(true);
  }
  // Also puts the check mark back on the project's kind when the switch was refused.
  UpdateLoadingKind();
}

void TMainForm::UpdateLoadingKind() {
  const int type = project_->LoadType;
  for (int t : {kHarmonicLoad, kTransientLoad, kRandomLoad}) {
    loading_actions_[t]->setChecked(t == type);
    // Only the data item of the project's loading type is enabled.
    loading_data_actions_[t]->setEnabled(t == type);
  }
  // The result is ignored here: a window that refuses to close stays open.
  CloseLoadingWindowsExcept(type);
}

bool TMainForm::CloseLoadingWindowsExcept(int load_type) {
  // Both harmonic windows belong to harmonic loading, so the quadratic switch closes neither.
  const std::pair<TWindowKind, int> windows[] = {{TWindowKind::Harmonic, kHarmonicLoad},
                                                 {TWindowKind::Quadratic, kHarmonicLoad},
                                                 {TWindowKind::Transient, kTransientLoad},
                                                 {TWindowKind::Random, kRandomLoad}};
  for (const auto& [kind, type] : windows) {
    QMdiSubWindow* window = windows_[static_cast<std::size_t>(kind)];
    // The first refusal stops the loop; windows closed before it stay closed.
    if (window && type != load_type && !window->close()) return false;
  }
  return true;
}

void TMainForm::QuadraticClick(int quadratic) {
  if (!CommitActiveWindow()) return;
  if (project_->Quadratic != quadratic) {
    project_->Quadratic = quadratic;
    SetModified(true);
  }
  // The matching window opens even when the value did not change; the other harmonic window, if
  // open, stays open.
  ShowDataWindow(quadratic == 1 ? TWindowKind::Quadratic : TWindowKind::Harmonic);
}

void TMainForm::SideSoilClick() {
  if (!CommitActiveWindow()) return;
  // A foundation kind not listed here opens nothing.
  switch (project_->FoundationKind) {
    case kHalfSpace: return ShowTable(tables_.D1);
    case kPile: return ShowTable(tables_.pilecapsoil);
    case kStratum:
    case kMultilayer: return ShowTable(tables_.D);
  }
}

void TMainForm::FoundationDimensionClick() {
  if (!CommitActiveWindow()) return;
  // A pile foundation opens nothing here; DataMenuClick disables this item for piles.
  switch (project_->FoundationKind) {
    case kHalfSpace:
    case kStratum: return ShowDataWindow(TWindowKind::FoundationData);
    case kMultilayer: return ShowDataWindow(TWindowKind::FoundationProperties);
  }
}

}  // namespace korval::app
