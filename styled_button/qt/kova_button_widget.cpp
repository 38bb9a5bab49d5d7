#include "styled_button/qt/kova_button_widget.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include "platform/qt/desktop_palette.h"
#include "platform/qt/message_box_icon.h"
#include "styled_button/control/message_hooks.h"
#include "styled_button/qt/hook_event_filter.h"
#include "styled_button/qt/qt_control_host.h"
#include "styled_button/qt/qt_conversions.h"
#include "styled_button/qt/tooltip_window.h"

namespace styled_button {

// --- creation and end ---------------------------------------------------------------------------

KovaButtonWidget::KovaButtonWidget(QWidget* parent, const QString& name)
    : QWidget(parent),
      colors_(platform::SystemColorsFromPalette(palette())),
      host_(std::make_unique<QtControlHost>(*this, static_cast<QtSurface&>(*this))) {
  setObjectName(name);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  theme_.SetPalette(palette());
  button_ = std::make_unique<KovaButton>(*host_, PaintEngines{&text_, &theme_, &colors_});
  // Pointer leave, palette and theme changes reach the control's hooks from here.
  HookEventFilter::Instance().WatchSurface(this);
  ConnectEvents();
  InstallButtonAccessibility();
}

KovaButtonWidget::~KovaButtonWidget() { button_->Terminate(); }

void KovaButtonWidget::ConnectEvents() {
  KovaButtonEvents& events = button_->events;
  events.Click = [this] { emit clicked(); };
  events.DblClick = [this] { emit dblClicked(); };
  events.MouseEnter = [this] { emit mouseEntered(); };
  events.MouseLeave = [this] { emit mouseLeft(); };
  // A caption or tooltip set without a redraw still reaches screen readers.
  connect(this, &KovaButtonWidget::propertyChanged, this, [this] { accessible_notices_.Update(*this); });
}

KovaButtonWidget* CreateKovaButtonWidget(const PropertyBag& bag, QWidget* parent, const QString& name) {
  auto* widget = new KovaButtonWidget(parent, name);
  widget->WatchParentWindow();
  widget->control().ReadProperties(bag);
  return widget;
}

KovaButtonWidget* NewKovaButtonWidget(QWidget* parent, const QString& name) {
  auto* widget = new KovaButtonWidget(parent, name);
  widget->control().InitProperties();
  return widget;
}

void KovaButtonWidget::WatchParentWindow() {
  QWidget* window = reinterpret_cast<QWidget*>(host_->ParentHandle());
  if (window == nullptr || window == this) return;
  HookEventFilter::Instance().WatchParentWindow(window);
}

// --- seams ---------------------------------------------------------------------------------------------

void KovaButtonWidget::setMessageBoxSeam(MessageBoxSeam seam) { message_box_seam_ = std::move(seam); }
void KovaButtonWidget::setMenuSeam(MenuSeam seam) { menu_seam_ = std::move(seam); }
void KovaButtonWidget::setTooltipFactory(TooltipFactory factory) { tooltip_factory_ = std::move(factory); }

void KovaButtonWidget::RunMenu(QMenu* menu, const QPoint& global_position) {
  last_menu_position_ = global_position;
  // Where the pointer is once the menu closes is the pointer's own place, not
  // that of the press that opened the menu.
  event_position_.reset();
  if (menu_seam_) {
    menu_seam_(menu, global_position);
    return;
  }
  menu->exec(global_position);
}

void KovaButtonWidget::RunMessageBox(const QString& text, const QString& title, platform::MessageBoxIcon icon) {
  if (message_box_seam_) {
    message_box_seam_(text, title, icon);
    return;
  }
  QMessageBox box(platform::QtMessageBoxIcon(icon), title, text, QMessageBox::Ok, this);
  box.exec();
}

QWidget* KovaButtonWidget::MakeTooltipWindow(const TooltipSpec& wanted) {
  return tooltip_factory_ ? tooltip_factory_(this, wanted) : styled_button::MakeTooltipWindow(this, wanted);
}

// --- properties the window sets ------------------------------------------------------------------------

void KovaButtonWidget::setDefault(bool on) {
  if (roles_.isDefault == on) return;
  roles_.isDefault = on;
  SetKeyShortcut(default_shortcut_, on, QKeySequence(Qt::Key_Return), 13);
  SetKeyShortcut(enter_shortcut_, on, QKeySequence(Qt::Key_Enter), 13);
  button_->OnAmbientChanged("DisplayAsDefault");
}

void KovaButtonWidget::setCancel(bool on) {
  roles_.isCancel = on;
  SetKeyShortcut(cancel_shortcut_, on, QKeySequence(Qt::Key_Escape), 27);
}

void KovaButtonWidget::setPopupMenu(QMenu* menu, int align, int flags, QAction* default_item) {
  const HostObject item = default_item != nullptr
                              ? HostObject{HostObjectKind::MenuItem, reinterpret_cast<std::uintptr_t>(default_item)}
                              : HostObject{};
  const HostObject attached =
      menu != nullptr ? HostObject{HostObjectKind::Menu, reinterpret_cast<std::uintptr_t>(menu)} : HostObject{};
  button_->SetPopupMenu(attached, align, flags, item);
}

// --- access keys ------------------------------------------------------------------------------------------

void KovaButtonWidget::SetKeyShortcut(std::unique_ptr<QShortcut>& slot, bool on, const QKeySequence& keys,
                                      std::int16_t ascii) {
  slot.reset();
  if (!on) return;
  slot = std::make_unique<QShortcut>(keys, this);
  connect(slot.get(), &QShortcut::activated, this, [this, ascii] { button_->OnAccessKey(ascii); });
}

void KovaButtonWidget::SetAccessKey(const QString& key) {
  if (key.isEmpty()) {
    access_shortcut_.reset();
    return;
  }
  // Read as written here, in English: the native form would look every key name
  // up in the translations first, for each button as its window is built.
  const QKeySequence keys(QStringLiteral("Alt+") + key.toUpper(), QKeySequence::PortableText);
  SetKeyShortcut(access_shortcut_, true, keys, static_cast<std::int16_t>(key.at(0).unicode()));
}

// --- showing the face ----------------------------------------------------------------------------------------

void KovaButtonWidget::ShowFace() {
  accessible_notices_.Update(*this);
  UpdateMask();
  if (!painting_) update();
}

void KovaButtonWidget::UpdateMask() {
  const RasterSurface& surface = button_->Surface();
  const QSize size(surface.Width(), surface.Height());
  if (surface.RegionGeneration() == mask_generation_ && size == mask_size_) return;
  mask_generation_ = surface.RegionGeneration();
  mask_size_ = size;
  const std::optional<WindowRegion>& region = surface.AppliedWindowRegion();
  if (!region) {
    clearMask();
    return;
  }
  QRegion mask;
  for (const Rect& r : region->Rects()) mask += QRect(r.left, r.top, r.Width(), r.Height());
  setMask(mask);
}

void KovaButtonWidget::paintEvent(QPaintEvent*) {
  painting_ = true;
  button_->OnPaint();
  painting_ = false;
  const RasterSurface& surface = button_->Surface();
  QImage face(reinterpret_cast<const uchar*>(surface.Bits()), surface.PixelWidth(), surface.PixelHeight(),
              surface.BytesPerLine(), QImage::Format_RGB32);
  // Held at device resolution: drawn pixel for pixel, not enlarged.
  face.setDevicePixelRatio(surface.DeviceScale());
  QPainter painter(this);
  painter.drawImage(0, 0, face);
}

// --- surface events -------------------------------------------------------------------------------------------

void KovaButtonWidget::resizeEvent(QResizeEvent*) { button_->OnResize(); }

void KovaButtonWidget::showEvent(QShowEvent*) {
  WatchParentWindow();
  button_->OnShow();
}

void KovaButtonWidget::hideEvent(QHideEvent*) { button_->OnHide(); }

template <typename Event>
void KovaButtonWidget::ForwardMouse(Event* event, void (KovaButton::*handler)(std::int16_t, std::int16_t, float, float),
                                    std::int16_t button) {
  const QPointF at = event->position();
  event_position_ = at.toPoint();
  (button_.get()->*handler)(button, ShiftOf(event->modifiers()), static_cast<float>(at.x()),
                            static_cast<float>(at.y()));
  event_position_.reset();
}

void KovaButtonWidget::mousePressEvent(QMouseEvent* event) {
  ForwardMouse(event, &KovaButton::OnMouseDown, MouseButtonsOf(event->button()));
}

void KovaButtonWidget::mouseMoveEvent(QMouseEvent* event) {
  ForwardMouse(event, &KovaButton::OnMouseMove, MouseButtonsOf(event->buttons()));
}

void KovaButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
  ForwardMouse(event, &KovaButton::OnMouseUp, MouseButtonsOf(event->button()));
}

void KovaButtonWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  event_position_ = event->position().toPoint();
  button_->OnDblClick();
  event_position_.reset();
}

// The pointer can come back at the very pixel where it left, and then no move follows:
// the enter is that move, so the hot face returns.
void KovaButtonWidget::enterEvent(QEnterEvent* event) {
  ForwardMouse(event, &KovaButton::OnMouseMove, MouseButtonsOf(QApplication::mouseButtons()));
}

void KovaButtonWidget::keyPressEvent(QKeyEvent* event) {
  const bool ends_space_press = event->key() == Qt::Key_Escape && button_->Record().SpaceHeld;
  button_->OnKeyDown(KeyCodeOf(event->key()), ShiftOf(event->modifiers()));
  const QString text = event->text();
  if (text.size() == 1) button_->OnKeyPress(static_cast<std::int16_t>(text.at(0).unicode()));
  // Escape goes on to the window, a dialog closes, unless it only ended a press made with Space.
  if (event->key() == Qt::Key_Escape && !ends_space_press) event->ignore();
}

void KovaButtonWidget::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return;
  button_->OnKeyUp(KeyCodeOf(event->key()), ShiftOf(event->modifiers()));
}

void KovaButtonWidget::focusInEvent(QFocusEvent*) { button_->OnGotFocus(); }
void KovaButtonWidget::focusOutEvent(QFocusEvent*) { button_->OnLostFocus(); }

void KovaButtonWidget::changeEvent(QEvent* event) {
  // The system colors are the palette this button shows in: the desktop's, or the one
  // its window took. They are read again before the hooks hear of a change.
  if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange) {
    colors_ = platform::SystemColorsFromPalette(palette());
    theme_.SetPalette(palette());
    if (event->type() == QEvent::PaletteChange) update();
  }
  QWidget::changeEvent(event);
}

bool KovaButtonWidget::event(QEvent* event) {
  // Enter and Space on the focused button are its own keys, not the window's default
  // shortcut; Escape is the window's cancel key unless it ends a press made with Space.
  if (event->type() == QEvent::ShortcutOverride) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool own_escape = key == Qt::Key_Escape && button_->Record().SpaceHeld;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || own_escape) {
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

bool KovaButtonWidget::PointerOverSelf() const {
  const auto inside = [this](const QPoint& p) {
    return rect().contains(p) && (mask().isEmpty() || mask().contains(p));
  };
  if (event_position_) return inside(*event_position_);
  return QApplication::widgetAt(QCursor::pos()) == this;
}

}  // namespace styled_button
