/*
 * Answers each ControlHost request of a KovaButton from its Qt widget, the window above it and the
 * application. Geometry, colours, fonts and pointers go straight to the widget, while menus,
 * message boxes, the access key and tooltip windows go through the QtSurface the widget
 * implements, so that the widget's static seams can catch them. The host keeps its own pointer
 * state: the code and icon last set, and whether the hand cursor is showing. ApplyPointer must run
 * after either of the first two changes. Tooltip windows are recorded by handle in one
 * process-wide map, so any host can destroy a tooltip that another host made.
 */
#include "styled_button/qt/qt_control_host.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <array>
#include <cmath>
#include <map>

#include "styled_button/control/host_codes.h"
#include "styled_button/qt/hook_event_filter.h"
#include "styled_button/qt/kova_button_widget.h"
#include "styled_button/qt/qt_conversions.h"
#include "styled_button/record/twips.h"

namespace styled_button {

namespace {

// A token, not a real cursor: LoadHandCursor hands it out, and SetCursor acts on this value and no
// other.
constexpr CursorHandle kHandCursor = 1;

// Qt's cursor for each pointer shape; the default and the custom icon are not Qt shapes.
constexpr std::array<Qt::CursorShape, kPointerShapeCount> kQtCursors = {
    Qt::ArrowCursor,     Qt::ArrowCursor,     Qt::CrossCursor,     Qt::IBeamCursor,     Qt::SizeAllCursor,
    Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeFDiagCursor, Qt::SizeHorCursor,   Qt::UpArrowCursor,
    Qt::WaitCursor,      Qt::ForbiddenCursor, Qt::BusyCursor,      Qt::WhatsThisCursor, Qt::BitmapCursor,
};

// A handle is the object's address, so SurfaceHandle and a handle passed back to TrackPointerLeave
// compare equal exactly when they name the same widget.
WindowHandle HandleOf(const QObject* object) { return reinterpret_cast<WindowHandle>(object); }

// The window the control counts as its parent: its form, or the MDI child frame holding it.
QWidget* ParentWindowOf(const QWidget& widget) {
  // Walks upward from the direct parent and stops at the first MDI child frame or top-level
  // window. An MDI frame is not itself a top-level window, so without the cast test the walk would
  // pass it and reach the main window.
  for (QWidget* w = widget.parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (qobject_cast<QMdiSubWindow*>(w) != nullptr || w->isWindow()) return w;
  }
  // Reached only when the widget has no parent, and then window() is the widget itself.
  return const_cast<QWidget*>(widget.window());
}

// For example, at (200, 100) with a menu whose size hint is 120 x 80, kMenuRightEdgeAtX opens it
// at (80, 100), and both flags together open it at (80, 20).
QPoint MenuPosition(QMenu& menu, const QPoint& at, int flags) {
  const QSize size = menu.sizeHint();
  QPoint pos = at;
  if (flags & kMenuRightEdgeAtX) pos.rx() -= size.width();
  if (flags & kMenuBottomEdgeAtY) pos.ry() -= size.height();
  return pos;
}

// A function-local static, so the map exists before its first use. QPointer turns null if the
// tooltip widget is deleted elsewhere, for example along with its parent surface.
std::map<WindowHandle, QPointer<QWidget>>& Tooltips() {
  static std::map<WindowHandle, QPointer<QWidget>> tooltips;
  return tooltips;
}

}  // namespace

// --- surface -----------------------------------------------------------------------------

WindowHandle QtControlHost::SurfaceHandle() const { return HandleOf(&widget_); }
double QtControlHost::ScaleWidth() const { return widget_.width(); }
double QtControlHost::ScaleHeight() const { return widget_.height(); }
double QtControlHost::DevicePixelRatio() const { return widget_.devicePixelRatioF(); }
int QtControlHost::WidthTwips() const { return PixelsToTwips(widget_.width()); }
int QtControlHost::HeightTwips() const { return PixelsToTwips(widget_.height()); }

void QtControlHost::SetSizeTwips(int width, int height) { widget_.resize(TwipsToPixels(width), TwipsToPixels(height)); }

void QtControlHost::SetSurfaceEnabled(bool enabled) { widget_.setEnabled(enabled); }
bool QtControlHost::SurfaceEnabled() const { return widget_.isEnabled(); }

void QtControlHost::SetSurfaceForeColor(Color color) {
  QPalette palette = widget_.palette();
  // Resolved against the surface's system colours; a reference that cannot be resolved paints
  // black.
  const Color rgb = ResolveForQt(surface_.SurfaceColors(), color);
  // The enabled groups only: the disabled text stays the desktop's grey, which
  // the button reads back as its grey text for a disabled caption.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, ToQColor(rgb));
    palette.setColor(group, QPalette::ButtonText, ToQColor(rgb));
  }
  widget_.setPalette(palette);
}

void QtControlHost::SetSurfaceFont(const FontSpec& font) { widget_.setFont(ToQFont(font)); }

void QtControlHost::SetSurfacePointer(std::int16_t code) {
  pointer_ = code;
  ApplyPointer();
}

bool QtControlHost::SetSurfaceMouseIcon(const Picture& icon) {
  mouse_icon_ = icon;
  ApplyPointer();
  return true;
}

void QtControlHost::ApplyPointer() {
  const PointerShape shape = PointerShapeOf(pointer_, mouse_icon_.IsSet());
  // The default shape and the custom icon are handled before the table lookup because neither has
  // a Qt cursor shape.
  if (shape == PointerShape::CustomIcon) {
    widget_.setCursor(QCursor(QPixmap::fromImage(ToQImage(mouse_icon_))));
  } else if (shape == PointerShape::Default) {
    widget_.unsetCursor();
  } else {
    widget_.setCursor(kQtCursors[static_cast<std::size_t>(shape)]);
  }
  // Any shape set here replaces the hand cursor, so the next SetCursor with the hand token must
  // apply it again.
  hand_cursor_shown_ = false;
}

void QtControlHost::SetAccessKeys(std::string_view keys) {
  surface_.SetAccessKey(QString::fromUtf8(keys.data(), static_cast<int>(keys.size())));
}

void QtControlHost::Refresh() { widget_.update(); }

// Lets the widget show the raster the control has just painted.
void QtControlHost::FacePainted() { surface_.ShowFace(); }

void QtControlHost::SetHostToolTipText(std::string_view text) {
  widget_.setToolTip(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

// --- ambient ----------------------------------------------------------------------------------

std::string QtControlHost::AmbientDisplayName() const { return widget_.objectName().toStdString(); }

FontSpec QtControlHost::AmbientFont() const {
  const QWidget* parent = widget_.parentWidget();
  // Without a parent widget, the application's font stands in.
  return FromQFont(parent != nullptr ? parent->font() : QApplication::font());
}

bool QtControlHost::AmbientUserMode() const { return widget_.userMode(); }
bool QtControlHost::AmbientDisplayAsDefault() const { return widget_.isDefault(); }

void QtControlHost::PropertyChanged(std::string_view name) {
  emit widget_.propertyChanged(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
}

// --- parent and container ---------------------------------------------------------------------

WindowHandle QtControlHost::ParentHandle() const { return HandleOf(ParentWindowOf(widget_)); }

std::optional<bool> QtControlHost::ParentIsMdiChild() const {
  // Always returns a value, never an empty optional.
  return qobject_cast<QMdiSubWindow*>(ParentWindowOf(widget_)) != nullptr;
}

std::vector<KovaButton*> QtControlHost::ParentControls() const {
  std::vector<KovaButton*> controls;
  // findChildren searches all descendants, so buttons inside nested containers count, and so does
  // this button itself.
  for (KovaButtonWidget* w : ParentWindowOf(widget_)->findChildren<KovaButtonWidget*>()) {
    controls.push_back(&w->control());
  }
  return controls;
}

WindowHandle QtControlHost::ContainerHandle() const { return HandleOf(widget_.parentWidget()); }

// --- menus, boxes, the desktop ----------------------------------------------------------------

void QtControlHost::ShowPopupMenu(const HostObject& menu, int x, int y, int flags, const HostObject& default_item) {
  // The menu's id carries the QMenu pointer, and a handle of any other kind is ignored.
  auto* qmenu = reinterpret_cast<QMenu*>(menu.id);
  if (menu.kind != HostObjectKind::Menu || qmenu == nullptr) return;
  // A default item of another kind clears any default left over from an earlier call.
  qmenu->setDefaultAction(default_item.kind == HostObjectKind::MenuItem ? reinterpret_cast<QAction*>(default_item.id)
                                                                        : nullptr);
  // x and y are in the widget's coordinates; they are mapped to global ones before the flags shift
  // the menu's corner.
  surface_.RunMenu(qmenu, MenuPosition(*qmenu, widget_.mapToGlobal(QPoint(x, y)), flags));
}

void QtControlHost::ShowMessageBox(std::string_view text, std::string_view title, platform::MessageBoxIcon icon) {
  surface_.RunMessageBox(QString::fromUtf8(text.data(), static_cast<int>(text.size())),
                         QString::fromUtf8(title.data(), static_cast<int>(title.size())), icon);
}

void QtControlHost::OpenUrl(std::string_view address) {
  QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromUtf8(address.data(), static_cast<int>(address.size()))));
}

// --- input ---------------------------------------------------------------------------------------

bool QtControlHost::PointerOverSurface() const { return surface_.PointerOverSelf(); }

void QtControlHost::SetCapture() { widget_.grabMouse(); }
void QtControlHost::ReleaseCapture() {
  // Releases only this widget's own grab and leaves a grab held by another widget alone.
  if (QWidget::mouseGrabber() == &widget_) widget_.releaseMouse();
}
bool QtControlHost::SurfaceHasCapture() const { return QWidget::mouseGrabber() == &widget_; }

CursorHandle QtControlHost::LoadHandCursor() { return kHandCursor; }

void QtControlHost::SetCursor(CursorHandle cursor) {
  // Ignores every other cursor, and skips setCursor while the hand already shows, so repeated
  // calls from mouse moves do no work.
  if (cursor != kHandCursor || hand_cursor_shown_) return;
  widget_.setCursor(Qt::PointingHandCursor);
  hand_cursor_shown_ = true;
}

void QtControlHost::SendTabKey(bool shift) {
  // Posted, not sent: the focus moves once the current key has been handled.
  QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &widget_;
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, shift ? Qt::Key_Backtab : Qt::Key_Tab,
                                                    shift ? Qt::ShiftModifier : Qt::NoModifier));
}

// Runs pending events in place, so handlers, including this control's own, may run before the call
// returns.
void QtControlHost::ProcessWaitingMessages() { QCoreApplication::processEvents(); }

void QtControlHost::TrackPointerLeave(WindowHandle window) {
  // Only the control's own surface is tracked; handles of other windows are ignored.
  if (window == SurfaceHandle()) HookEventFilter::Instance().TrackPointerLeave(&widget_);
}

// --- tooltip window ---------------------------------------------------------------------------------

WindowHandle QtControlHost::CreateTooltipWindow(const TooltipSpec& wanted) {
  QWidget* tooltip = surface_.MakeTooltipWindow(wanted);
  // Handle 0 tells the control there is no tooltip.
  if (tooltip == nullptr) return 0;
  const WindowHandle handle = HandleOf(tooltip);
  Tooltips()[handle] = tooltip;
  return handle;
}

void QtControlHost::DestroyTooltipWindow(WindowHandle tooltip) {
  const auto it = Tooltips().find(tooltip);
  if (it == Tooltips().end()) return;
  // If the widget has already been deleted, the QPointer is null and the delete does nothing; the
  // entry is removed either way.
  delete it->second.data();
  Tooltips().erase(it);
}

}  // namespace styled_button
