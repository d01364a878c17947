// The data window: a child window of the main window that edits part of the current project
// through numeric entry fields and a few other controls.
//
// The project is the one source of the values: the window loads every field on activation
// and whenever the unit system changes (LoadFields), and stores every field when it is left or
// closed (StoreFields). An entry that does not validate stops the storing, so the window stays
// active and open. Every change the user makes marks the project modified; loading does not.
// Which window was left and which entered is tracked by the main window.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/DataUnit.hpp"
#include "app/widgets/DataWindow.hpp"
#include "components/DataEditCore.hpp"

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QVBoxLayout;

namespace korval::widgets {
class TDataEdit;
}

namespace korval::app {

// What a data window needs from the main window.
struct TDataContext {
  std::function<TProgramData&()> project;  // the current project
  std::function<void()> modified;          // the user changed the project
  std::function<QString&()> word_processor;  // the text editor's path (control options)
};

// The limits of a field: any extended value unless a window gives others.
inline constexpr long double kNoLimit = components::TDataEditCore::kLargest;
inline constexpr long double kInt32Min = -2147483648.0L;
inline constexpr long double kInt32Max = 2147483647.0L;

// One numeric field bound to a model field: a real one, or a whole number stored rounded.
struct TField {
  int number;  // the N of DataEditN, its name in the window
  const char* caption;
  long double TProgramData::*real = nullptr;
  int TProgramData::*whole = nullptr;
  const char* units = "";
  long double min = -kNoLimit;
  long double max = kNoLimit;
};

inline TField Real(int number, const char* caption, long double TProgramData::*field, const char* units,
                   long double min = -kNoLimit, long double max = kNoLimit) {
  return {number, caption, field, nullptr, units, min, max};
}
inline TField Whole(int number, const char* caption, int TProgramData::*field, long double min, long double max) {
  return {number, caption, nullptr, field, "", min, max};
}

class TDataForm : public TDataWindow {
  Q_OBJECT

 public:
  TDataForm(TDataContext context, const QString& caption, QWidget* parent = nullptr);

  // Activation: every field in the project's unit system, loaded from the project.
  void LoadFields() override;
  // Deactivation: validates the entries and stores every field into the project. False, with
  // the field's message shown and the focus on it, when an entry is refused; nothing is stored.
  bool StoreFields() override;

  // The field named DataEditN, or the field of a model field; null when there is none.
  widgets::TDataEdit* Field(int number) const;
  widgets::TDataEdit* FieldOf(long double TProgramData::*field) const;

 protected:
  TProgramData& Project() const { return context_.project(); }
  const TDataContext& Context() const { return context_; }
  // Marks the project modified, unless the window is loading its fields.
  void Changed();
  bool Loading() const { return loading_; }

  // The window's column of controls.
  QVBoxLayout& Column() const { return *column_; }
  // A group box with a grid for fields, added to `into` or else the window's column; without a
  // title, a grid without a frame.
  QGridLayout* AddGroup(const QString& title, QBoxLayout* into = nullptr);
  // A field with its label in the next row of `grid`.
  widgets::TDataEdit* AddField(QGridLayout* grid, const TField& field);
  // A field's label.
  static QLabel* LabelOf(widgets::TDataEdit* edit);
  // Shows or hides a field with its label.
  static void SetFieldVisible(widgets::TDataEdit* edit, bool visible);

  // Every field's value into the project, without validating.
  void StoreValues();

  // The window's own part of loading and storing, after the fields.
  virtual void Loaded() {}
  virtual void Stored() {}

 private:
  struct TBinding {
    widgets::TDataEdit* edit;
    TField field;
  };

  TDataContext context_;
  QVBoxLayout* column_;
  std::vector<TBinding> fields_;
  bool loading_ = false;
};

}  // namespace korval::app
