// The small modal dialogs of the plot window: active curves, legend names, graph title and the
// size of a saved picture.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "graphics/PltData.hpp"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace korval::widgets {
class TDataEdit;
}

namespace korval::graphics {

// "Active Curves": which curves are listed in the legend. Each item reads " yes : " or " no  : ",
// three blanks and the curve's name; a double click toggles an item.
class TActiveCurvesDialog : public QDialog {
 public:
  TActiveCurvesDialog(const QStringList& names, const QList<bool>& listed, QWidget* parent = nullptr);
  const QList<bool>& States() const { return states_; }
  QListWidget* List() const { return list_; }
  // "Activate/Desactivate Selected": toggles every selected item.
  void ToggleSelected();
  void SetAll(bool listed);

 private:
  void Toggle(int row);
  void ShowItem(int row);

  QStringList names_;
  QList<bool> states_;
  QListWidget* list_;
};

// "Legend": the curves' names, renamed through the edit field below the list, which shows the
// selected name in its curve's colour. An empty name is refused.
class TLegendDialog : public QDialog {
 public:
  explicit TLegendDialog(const QStringList& names, QWidget* parent = nullptr);
  QStringList Names() const;
  QListWidget* List() const { return list_; }
  QLineEdit* Edit() const { return edit_; }
  // Stores the edit field's text as the selected item's name; false after the message when the
  // text is empty (the field then shows the name again).
  bool StoreName();

 private:
  void ShowSelected();

  QListWidget* list_;
  QLineEdit* edit_;
};

// "Graph Caption": the graph title and whether it stands at the top or the bottom.
class TCaptionDialog : public QDialog {
 public:
  TCaptionDialog(const QString& title, bool at_top, QWidget* parent = nullptr);
  QString Title() const;
  bool AtTop() const;
  QLineEdit* Edit() const { return edit_; }
  QRadioButton* TopButton() const { return top_; }

 private:
  QLineEdit* edit_;
  QRadioButton* top_;
};

// "Save Attributes": the height and width of a saved picture in inches and its pixels per inch,
// in numeric entry fields. OK refuses an entry that breaks a limit with its message, and a
// picture too large to allocate.
class TSaveAttributesDialog : public QDialog {
 public:
  explicit TSaveAttributesDialog(QWidget* parent = nullptr);
  // The size chosen on OK.
  QSize PictureSize() const { return size_; }
  widgets::TDataEdit* HeightEdit() const { return height_; }
  widgets::TDataEdit* WidthEdit() const { return width_; }
  widgets::TDataEdit* PpiEdit() const { return ppi_; }
  void accept() override;

 private:
  widgets::TDataEdit* height_;
  widgets::TDataEdit* width_;
  widgets::TDataEdit* ppi_;
  QSize size_;
};

}  // namespace korval::graphics
