// The program's main window: the frame of every data, table, plot and view window, the menus
// through which every command is reached, the file commands and the settings that outlive a
// run. It owns the project tables and the current project.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "app/DataUnit.hpp"
#include "app/RecentFiles.hpp"
#include "app/widgets/DataWindow.hpp"
#include "app/widgets/RunAnalysis.hpp"
#include "components/widgets/TableForm.hpp"
#include "graphics/widgets/ResultGraphics.hpp"

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace korval::app {

class TMainForm : public QMainWindow {
 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Start-up after the window is shown: the settings, then the project named by `argument`
  // (".kvd" appended when its file-name part has no full stop) or else a new project.
  void Start(const QString& argument = QString());

  TProgramData& Project() { return *project_; }
  TProjectTables& Tables() { return tables_; }
  QMdiArea& MdiArea() { return *mdi_; }

  // The project has changes not yet saved: the flag, or a table changed in its window.
  bool IsModified();
  // Data windows call it with true on every change; false also clears the tables' flags.
  void SetModified(bool modified);
  // The active child window stores its values (a table window its current cell). False when
  // it refused an entry.
  bool CommitActiveWindow();

  // The file commands. Each returns false when it did not complete (cancelled or failed).
  void FileNewClick();
  void FileOpenClick();
  bool FileSaveClick();
  bool FileSaveAsClick();
  // Replaces the project by the one read from `file_name` and puts it at the head of the
  // recent files (unless it could not be read).
  void OpenFile(const QString& file_name);
  // Asks to save a modified project; false when the command must not go on.
  bool AskToSave();

  const TRecentFiles& RecentFiles() const { return recent_; }
  const QString& WordProcessor() const { return word_processor_; }
  QString& WordProcessor() { return word_processor_; }  // the control options edit it
  // Whether the plot-data file of the project was read by the last run or open.
  void SetPlotDataLoaded(bool loaded) { plot_data_loaded_ = loaded; }
  graphics::TResultGraphics& Results() { return results_; }

  // Computation > Run Analysis: the analysis of the saved project with the engine library
  // beside the program, then its curves.
  void CompRunClick();

  // Brings the window of `kind` to the front, creating it on first use.
  void ShowDataWindow(TWindowKind kind);
  TDataWindow* DataWindow(TWindowKind kind) const;
  // The one message of a command whose window or function is not part of this build yet.
  void NotAvailableYet(const QString& command);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenus();
  void CreateFileMenu();
  void CreateDataMenu();
  void CreateComputationMenu();
  void CreateGraphicsMenu();
  void CreateViewMenu();
  void CreateWindowMenu();
  void CreateHelpMenu();
  QAction* AddCommand(QMenu* menu, const QString& caption, void (TMainForm::*handler)());
  QAction* AddTableCommand(QMenu* menu, const QString& caption, components::TGridTable* table);

  // Menu updates when a menu opens.
  void FileMenuClick();
  void DataMenuClick();
  void ComputationMenuClick();
  void GraphicsMenuClick();
  void ArrangeMenuClick();

  void UnitsClick(int units);
  void LoadingClick(int load_type);
  void QuadraticClick(int quadratic);
  // Checks the loading item of LoadType, enables its data item and closes an open loading
  // window of another kind.
  void UpdateLoadingKind();
  // Closes the loading windows of the other kinds, each storing its values first; false when
  // one refused.
  bool CloseLoadingWindowsExcept(int load_type);
  void SideSoilClick();
  void FoundationDimensionClick();
  void ArrangeIcons();
  void ShowTable(components::TGridTable& table);

  // The hooks of a run and of the 3D view: saving, the project's file, the results.
  TRunHooks RunHooks();
  // Reads the project's plot-data file, when there is one, into the result plots and sets the
  // plot-data-loaded flag; the plot windows close first.
  void LoadPlotData(const std::string& file_name);
  // Closes the plot windows, empties the plots and clears the flag.
  void ClearResults();
  // Opens `extension`'s file of the project in the word processor.
  void EditProjectFile(const char* extension);

  // Closes every child window, each storing its values first; false when one refused.
  bool CloseChildWindows();
  // Reads `file_name` into a new current project; false when it could not be read whole.
  bool ReadProject(const QString& file_name);
  bool WriteProject();
  void AddRecentFile(const QString& file_name);
  void SetCaption();
  void LoadSettings();
  void SaveSettings() const;
  void DroppedFile(const QString& file_name);
  void SubWindowActivated(QMdiSubWindow* window);

  graphics::TResultGraphics results_;  // the result plots and their windows
  widgets::TTableFormFactory table_windows_;  // puts the tables' windows in the MDI area
  TProjectTables tables_;
  std::unique_ptr<TProgramData> project_;
  bool project_modified_ = false;
  bool plot_data_loaded_ = false;
  QString word_processor_;
  TRecentFiles recent_;
  QMdiArea* mdi_;
  QPointer<QMdiSubWindow> active_window_;  // the window last entered
  std::array<QMdiSubWindow*, kWindowKindCount> windows_{};

  QMenu* file_menu_ = nullptr;
  QAction* recent_separator_ = nullptr;
  std::array<QAction*, TRecentFiles::kSize> recent_actions_{};
  std::array<QAction*, 3> units_actions_{};       // English, SI (index = code)
  std::array<QAction*, 4> loading_actions_{};     // Harmonic, Transient, Random (index = LoadType)
  std::array<QAction*, 4> loading_data_actions_{};
  QAction* quadratic_action_ = nullptr;
  QAction* nonquadratic_action_ = nullptr;
  QList<QAction*> pile_actions_;
  QList<QAction*> footing_actions_;
  QAction* foundation_layer_action_ = nullptr;
  QAction* soil_layer_action_ = nullptr;
  QAction* soil_below_action_ = nullptr;
  QAction* side_soil_action_ = nullptr;
  QAction* soil_column_action_ = nullptr;
  QAction* input_text_action_ = nullptr;
  QAction* run_notes_action_ = nullptr;
  QAction* output_text_action_ = nullptr;
  QList<QAction*> stiffness_actions_;  // the four stiffness and damping plots
  QList<QAction*> response_actions_;   // the two response-amplitude plots
  QAction* interactive_action_ = nullptr;
  QMenu* window_menu_ = nullptr;
  QAction* window_separator_ = nullptr;
};

}  // namespace korval::app
