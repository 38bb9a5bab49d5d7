// Feeds the control's message hooks from Qt. Watched widgets are a button's surface
// and its parent window; their pointer leave, activation, desktop palette and theme
// events become the hooked message numbers. A message travels the window's hook
// chain around the widget's own handling of the event: listed "before" calls come
// first, the widget handles the event, then "after" calls run, so a control called
// after sees the window as it is once the event has been dealt with.
#pragma once

#include <QHash>
#include <QObject>

#include "styled_button/control/control_host.h"

class QWidget;

namespace styled_button {

// A widget's window handle: its address, as the host hands it out.
WindowHandle WindowHandleOf(const QObject* widget);

class HookEventFilter final : public QObject {
  Q_OBJECT

 public:
  // The one filter of this thread's widgets.
  static HookEventFilter& Instance();

  // Pointer leave (when asked for), palette and theme changes of a button's surface.
  void WatchSurface(QWidget* surface);
  // Activation and deactivation of a parent window: a top-level window reports
  // both the frame message and the activation message, an MDI child's frame only
  // the frame message.
  void WatchParentWindow(QWidget* window);
  // One pointer-leave message when the pointer next leaves the watched surface.
  void TrackPointerLeave(QWidget* surface);
  bool IsTrackingPointerLeave(const QWidget* surface) const;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum Role : unsigned { kSurface = 1, kParentWindow = 2, kLeaveArmed = 4 };

  HookEventFilter() = default;
  void Watch(QWidget* widget, unsigned role);

  QHash<const QObject*, unsigned> roles_;
};

}  // namespace styled_button
