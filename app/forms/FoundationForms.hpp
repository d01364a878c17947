// The data windows that describe the foundation and the soil below it: the foundation kind,
// the shape of the footing or cap, the data of shallow foundations, the properties of
// multilayer foundations, and the soil below the footing or pile tip.
#pragma once

#include "app/forms/DataForm.hpp"

class QComboBox;
class QLabel;
class QRadioButton;

namespace korval::app {

// Foundation options: the foundation kind and its picture.
class TfrmLayout final : public TDataForm {
  Q_OBJECT

 public:
  explicit TfrmLayout(TDataContext context, QWidget* parent = nullptr);
  QComboBox& ComboBox1() const { return *combo_; }
  QLabel& Image1() const { return *image_; }

 private:
  void Loaded() override;
  void Stored() override;
  void ComboBox1Change();
  void ShowKind(const QString& keyword);

  QComboBox* combo_;
  QLabel* image_;
  std::string loaded_keyword_;  // the kind when the window was entered
};

// Foundation shape: rectangular (length and width) or circular (radius).
class TfrmShape final : public TDataForm {
  Q_OBJECT

 public:
  explicit TfrmShape(TDataContext context, QWidget* parent = nullptr);
  QRadioButton& RadioButton1() const { return *rectangular_; }
  QRadioButton& RadioButton2() const { return *circular_; }

 private:
  void Loaded() override;
  void ShowShape(bool circular);
  void ShapeClick(bool circular);

  QRadioButton* rectangular_;
  QRadioButton* circular_;
};

// Foundation data of shallow foundations: the base coordinates and, for a stratum, the depths.
class TfrmFoundations final : public TDataForm {
  Q_OBJECT

 public:
  explicit TfrmFoundations(TDataContext context, QWidget* parent = nullptr);

 private:
  void Loaded() override;
};

// Foundation properties of multilayer foundations.
class TfrmMultimat final : public TDataForm {
  Q_OBJECT

 public:
  explicit TfrmMultimat(TDataContext context, QWidget* parent = nullptr);

 private:
  void Loaded() override { StoreValues(); }
};

// The soil below the footing or pile tip.
class TfrmTipsoil final : public TDataForm {
  Q_OBJECT

 public:
  explicit TfrmTipsoil(TDataContext context, QWidget* parent = nullptr);
};

}  // namespace korval::app
