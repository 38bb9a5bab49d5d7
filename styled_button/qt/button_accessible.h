// The button to Qt's accessibility: an accessible object per KovaButtonWidget (a push
// button, check box or radio button by its mode), and the notices that tell a screen
// reader when its name or state changed.
#pragma once

#include <QAccessible>
#include <QList>
#include <optional>

#include "styled_button/control/accessible_facts.h"

class QWidget;

namespace styled_button {

class KovaButtonWidget;

// Makes Qt ask us for the accessible object of every KovaButtonWidget; once per program.
void InstallButtonAccessibility();

// What assistive tools are to hear when a button's facts change: name and description
// notices, and the states that changed (all clear when none did).
struct AccessibleChanges {
  QList<QAccessible::Event> notices;
  QAccessible::State states;
};
AccessibleChanges ChangesBetween(const AccessibleFacts& before, const AccessibleFacts& now);

// Remembers what assistive tools were last told of one button and tells them what changed.
class AccessibleNotices {
 public:
  void Update(KovaButtonWidget& widget);

 private:
  std::optional<AccessibleFacts> told_;
};

}  // namespace styled_button
