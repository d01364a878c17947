// The data windows of the piles and of the masses that the footing or cap carries: the pile
// properties, and the mass properties of a footing and of a pile cap, which take the totals as
// entered or compute them from the table of mass components.
#pragma once

#include "app/forms/DataForm.hpp"

class QComboBox;
class QLabel;
class QPushButton;

namespace korval::app {

// Pile properties: material, length, shear coefficient and static load, with the three
// switches of head connection, tip condition and pile-soil-pile interaction.
class TfrmCPileProperties final : public TDataForm {
  Q_OBJECT

 public:
  explicit TfrmCPileProperties(TDataContext context, QWidget* parent = nullptr);
  QComboBox& ComboBox1() const { return *head_; }
  QComboBox& ComboBox2() const { return *tip_; }
  QComboBox& ComboBox3() const { return *interaction_; }

 private:
  void Loaded() override;
  void Stored() override;
  QComboBox* AddList(const QString& label, const QStringList& items);
  // The three texts to the three switches; a text that is neither item changes nothing.
  void SwitchesFromTexts();

  QComboBox* head_;
  QComboBox* tip_;
  QComboBox* interaction_;
};

// The mass properties of a footing or pile cap. Leaving the window after a calculation also
// moves the foundation base to the computed centre of the base in global coordinates.
class TMassForm : public TDataForm {
  Q_OBJECT

 public:
  // Computes the mass properties from the mass components into the fields. A total mass of
  // zero or less is explained and changes nothing.
  void Calculate();
  // Shows the table window of the mass components.
  void ShowComponents();
  bool Calculated() const { return calculated_; }
  QPushButton& CalculateButton() const { return *calculate_; }
  QPushButton& ComponentsButton() const { return *components_; }

 protected:
  // `cap`: the pile-cap window (its own captions and field names), else the footing window.
  TMassForm(TDataContext context, bool cap, QWidget* parent);

 private:
  void Stored() override;

  bool calculated_ = false;  // a calculation ran since the window was created
  QPushButton* calculate_;
  QPushButton* components_;
};

// The mass properties of a footing (Button1 calculates, Button2 shows the components).
class TfrmMassdata final : public TMassForm {
  Q_OBJECT

 public:
  explicit TfrmMassdata(TDataContext context, QWidget* parent = nullptr) : TMassForm(std::move(context), false, parent) {}
};

// The mass properties of a pile cap (Button1 shows the components, Button2 calculates).
class TfrmNCPileProperties final : public TMassForm {
  Q_OBJECT

 public:
  explicit TfrmNCPileProperties(TDataContext context, QWidget* parent = nullptr)
      : TMassForm(std::move(context), true, parent) {}
};

}  // namespace korval::app
