// The data windows of the loading: harmonic loading with given amplitudes or with amplitudes
// that grow with the square of the frequency, transient loading and random loading. The
// histories and spectra are entered in table windows opened from the transient and random
// windows.
#pragma once

#include "app/forms/DataForm.hpp"

class QPushButton;

namespace korval::app {

// Harmonic loading: frequencies, force and moment amplitudes (or coefficients) and the point
// of application. Both kinds edit the same model fields; only captions and units differ.
class THarmonicForm : public TDataForm {
  Q_OBJECT

 protected:
  THarmonicForm(TDataContext context, bool quadratic, QWidget* parent);
};

// Harmonic loading with force and moment amplitudes.
class Tfrmharmonic final : public THarmonicForm {
  Q_OBJECT

 public:
  explicit Tfrmharmonic(TDataContext context, QWidget* parent = nullptr)
      : THarmonicForm(std::move(context), false, parent) {}
};

// Harmonic loading with coefficients that the square of the frequency multiplies.
class TfrmQuad final : public THarmonicForm {
  Q_OBJECT

 public:
  explicit TfrmQuad(TDataContext context, QWidget* parent = nullptr) : THarmonicForm(std::move(context), true, parent) {}
};

// Transient loading: the number of points, the time step and the number of loaded directions;
// the Data button opens the table of load histories.
class Tfrmtransient final : public TDataForm {
  Q_OBJECT

 public:
  explicit Tfrmtransient(TDataContext context, QWidget* parent = nullptr);
  QPushButton& Button1() const { return *data_; }

 private:
  QPushButton* data_;
};

// Random loading: frequency range, points, observation period and the number of spectra; the
// Data button opens the table of spectra.
class Tfrmrandom final : public TDataForm {
  Q_OBJECT

 public:
  explicit Tfrmrandom(TDataContext context, QWidget* parent = nullptr);
  QPushButton& Button1() const { return *data_; }

 private:
  QPushButton* data_;
};

}  // namespace korval::app
