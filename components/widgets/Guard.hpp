// The one guard around every slot and event handler that can raise a program exception: the
// message is shown in an information box and nothing escapes into Qt's event loop (which would
// end the program).
#pragma once

#include <QString>
#include <exception>
#include <utility>

#include "components/Errors.hpp"
#include "components/widgets/UserDialogs.hpp"

namespace korval::widgets {

// Runs action(); an exception of the components' family shows its text, anything else shows
// "Internal error: " and its text. Returns false when the action raised.
template <class Action>
bool Guarded(QWidget* parent, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const components::Exception& e) {
    UserDialogs().Information(parent, QString::fromStdString(e.what()));
  } catch (const std::exception& e) {
    UserDialogs().Information(parent, QStringLiteral("Internal error: ") + QString::fromUtf8(e.what()));
  }
  return false;
}

}  // namespace korval::widgets
