// Helpers of the widget tests: the Qt application (headless unless a display platform is
// chosen), and user dialogs that record what the windows say instead of showing it.
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>
#include <utility>

#include "components/widgets/UserDialogs.hpp"

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out) { *out << '{' << texts.join("}{").toStdString() << '}'; }

namespace korval::widgets::testing {

// Records every information box; questions get a fixed answer, file dialogs are cancelled.
class RecordingDialogs : public TUserDialogs {
 public:
  RecordingDialogs() { SetUserDialogs(this); }
  ~RecordingDialogs() override { SetUserDialogs(nullptr); }
  RecordingDialogs(const RecordingDialogs&) = delete;
  RecordingDialogs& operator=(const RecordingDialogs&) = delete;

  void Information(QWidget*, const QString& text) override { messages << text; }
  TAnswer Question(QWidget*, const QString&) override { return TAnswer::Cancel; }
  bool Confirm(QWidget*, const QString&) override { return false; }
  QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }

  // The messages shown so far, and forgets them.
  QStringList Take() { return std::exchange(messages, {}); }

  QStringList messages;
};

}  // namespace korval::widgets::testing
