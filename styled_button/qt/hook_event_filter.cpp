#include "styled_button/qt/hook_event_filter.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVarLengthArray>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <functional>

#include "styled_button/control/message_hooks.h"

namespace styled_button {

namespace {

struct Outgoing {
  std::int32_t message;
  std::intptr_t wparam;
};
using Messages = QVarLengthArray<Outgoing, 2>;

bool IsMdiFrame(const QObject* window) { return qobject_cast<const QMdiSubWindow*>(window) != nullptr; }

bool FrameIsActive(const QObject* window) {
  const auto* frame = qobject_cast<const QMdiSubWindow*>(window);
  return frame != nullptr && frame->windowState().testFlag(Qt::WindowActive);
}

// A top-level window hears its frame message, then its activation message; an MDI
// child's frame is active only while it is the area's active child.
Messages ActivationMessages(const QObject* window, bool active) {
  if (IsMdiFrame(window)) return {{kMessageNcActivate, active && FrameIsActive(window) ? 1 : 0}};
  const std::intptr_t wparam = active ? 1 : 0;
  return {{kMessageNcActivate, wparam}, {kMessageActivate, wparam}};
}

Messages ParentWindowMessages(const QObject* window, const QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate: return ActivationMessages(window, true);
    case QEvent::WindowDeactivate: return ActivationMessages(window, false);
    case QEvent::WindowStateChange: {
      // An MDI child becomes the area's active child, or stops being it.
      if (!IsMdiFrame(window)) return {};
      const auto* change = static_cast<const QWindowStateChangeEvent*>(event);
      const bool was_active = change->oldState().testFlag(Qt::WindowActive);
      const bool is_active = FrameIsActive(window);
      if (was_active == is_active) return {};
      return {{kMessageNcActivate, is_active ? 1 : 0}};
    }
    default: return {};
  }
}

Messages SurfaceMessages(const QEvent* event, bool leave_armed) {
  switch (event->type()) {
    case QEvent::Leave:
      if (!leave_armed) return {};
      return {{kMessagePointerLeave, 0}};
    case QEvent::ApplicationPaletteChange: return {{kMessageSysColorChange, 0}};
    case QEvent::ThemeChange:
    case QEvent::StyleChange: return {{kMessageThemeChanged, 0}};
    default: return {};
  }
}

std::intptr_t DeliverNested(WindowProcedures& procedures, WindowHandle window, const Messages& messages,
                            qsizetype index, const std::function<std::intptr_t()>& own) {
  if (index == messages.size()) return own();
  const Outgoing& out = messages[index];
  return procedures.Deliver(HookedMessage{window, out.message, out.wparam, 0}, [&](HookedMessage&) {
    return DeliverNested(procedures, window, messages, index + 1, own);
  });
}

}  // namespace

WindowHandle WindowHandleOf(const QObject* widget) { return reinterpret_cast<WindowHandle>(widget); }

HookEventFilter& HookEventFilter::Instance() {
  static HookEventFilter filter;
  return filter;
}

void HookEventFilter::WatchSurface(QWidget* surface) { Watch(surface, kSurface); }

void HookEventFilter::WatchParentWindow(QWidget* window) { Watch(window, kParentWindow); }

void HookEventFilter::TrackPointerLeave(QWidget* surface) { Watch(surface, kSurface | kLeaveArmed); }

bool HookEventFilter::IsTrackingPointerLeave(const QWidget* surface) const {
  return (roles_.value(surface) & kLeaveArmed) != 0;
}

void HookEventFilter::Watch(QWidget* widget, unsigned role) {
  if (widget == nullptr) return;
  auto found = roles_.find(widget);
  if (found != roles_.end()) {
    *found |= role;
    return;
  }
  roles_.insert(widget, role);
  widget->installEventFilter(this);
  connect(widget, &QObject::destroyed, this, [this](QObject* gone) { roles_.remove(gone); });
}

bool HookEventFilter::eventFilter(QObject* watched, QEvent* event) {
  const auto found = roles_.find(watched);
  if (found == roles_.end()) return false;
  Messages messages;
  if (*found & kSurface) {
    messages = SurfaceMessages(event, (*found & kLeaveArmed) != 0);
    // One leave per request, as the pointer-leave notice is.
    if (event->type() == QEvent::Leave) *found &= ~static_cast<unsigned>(kLeaveArmed);
  }
  if (messages.isEmpty() && (*found & kParentWindow)) messages = ParentWindowMessages(watched, event);
  if (messages.isEmpty()) return false;

  WindowProcedures& procedures = WindowProcedures::ForThisThread();
  const WindowHandle window = WindowHandleOf(watched);
  // No hook listens: Qt carries on exactly as without us.
  if (!procedures.IsHooked(window)) return false;

  // The widget handles the event inside the chain, so that the hooks' "after"
  // calls come once it has. One event may stand for several messages: each runs
  // inside the one before it, and the widget handles the event once, innermost.
  QPointer<QObject> alive(watched);
  DeliverNested(procedures, window, messages, 0, [&] { return alive && alive->event(event) ? 1 : 0; });
  return true;
}

}  // namespace styled_button
