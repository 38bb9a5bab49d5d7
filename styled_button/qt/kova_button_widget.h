// The qt/ layer, the top: the Qt host of the control, its text and theme engines,
// hooks and tooltip window. It may include every layer below it and Qt; no core
// layer includes it or Qt.
//
// The Qt host of a KovaButton: a widget that is the control's surface. It shows
// the raster the control paints, applies the control's window region as its
// mask, turns Qt events into the control's handlers and offers every host
// service of ControlHost. The control's rules stay in the toolkit-free core.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "platform/system_colors.h"
#include "styled_button/control/control_host.h"
#include "styled_button/control/kova_button.h"
#include "styled_button/persistence/property_bag.h"
#include "styled_button/qt/button_accessible.h"
#include "styled_button/qt/qt_control_host.h"
#include "styled_button/qt/qt_text_engine.h"
#include "styled_button/qt/qt_theme_engine.h"

class QMenu;
class QAction;
class QShortcut;

namespace styled_button {

class KovaButtonWidget : public QWidget, private QtSurface {
  Q_OBJECT

 public:
  // Creates the control (its Initialize); give it its properties next with
  // InitProperties or ReadProperties. `name` is the ambient DisplayName.
  explicit KovaButtonWidget(QWidget* parent = nullptr, const QString& name = QString());
  ~KovaButtonWidget() override;  // the control's Terminate

  KovaButton& control() { return *button_; }
  const KovaButton& control() const { return *button_; }

  // Ambient UserMode: true while the program runs (the default), false in a designer.
  void setUserMode(bool on) { roles_.userMode = on; }
  bool userMode() const { return roles_.userMode; }
  // Ambient DisplayAsDefault: the window's default button answers Enter too.
  void setDefault(bool on);
  bool isDefault() const { return roles_.isDefault; }
  // The window's cancel button answers Escape.
  void setCancel(bool on);
  bool isCancel() const { return roles_.isCancel; }

  // Attaches a Qt menu as the drop-down menu (align 0-7, flags 8/32, default item or null).
  void setPopupMenu(QMenu* menu, int align = 0, int flags = 0, QAction* default_item = nullptr);
  // Where the last drop-down menu was asked to open, in global coordinates.
  QPoint lastMenuPosition() const { return last_menu_position_; }

  // While set, About's message box goes here instead of a modal box.
  using MessageBoxSeam = std::function<void(const QString& text, const QString& title, platform::MessageBoxIcon icon)>;
  static void setMessageBoxSeam(MessageBoxSeam seam);

  // While set, a drop-down menu is handed here instead of being run modally.
  using MenuSeam = std::function<void(QMenu* menu, const QPoint& global_position)>;
  static void setMenuSeam(MenuSeam seam);

  // Makes the control's own tooltip window, owned by the surface; null: no tooltip.
  using TooltipFactory = std::function<QWidget*(QWidget* surface, const TooltipSpec& wanted)>;
  static void setTooltipFactory(TooltipFactory factory);

  QSize sizeHint() const override { return {97, 25}; }

 signals:
  // The control's Click event.
  void clicked();
  void dblClicked();
  void mouseEntered();
  void mouseLeft();
  // The control told its host that a property changed.
  void propertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  friend KovaButtonWidget* CreateKovaButtonWidget(const PropertyBag& bag, QWidget* parent, const QString& name);

  // QtSurface: what the host asks of the widget.
  const platform::SystemColors& SurfaceColors() const override { return colors_; }
  void ShowFace() override;
  void SetAccessKey(const QString& key) override;
  bool PointerOverSelf() const override;
  void RunMenu(QMenu* menu, const QPoint& global_position) override;
  void RunMessageBox(const QString& text, const QString& title, platform::MessageBoxIcon icon) override;
  QWidget* MakeTooltipWindow(const TooltipSpec& wanted) override;

  void ConnectEvents();
  void UpdateMask();
  void SetKeyShortcut(std::unique_ptr<QShortcut>& slot, bool on, const QKeySequence& keys, std::int16_t ascii);
  void WatchParentWindow();
  template <typename Event>
  void ForwardMouse(Event* event, void (KovaButton::*handler)(std::int16_t, std::int16_t, float, float),
                    std::int16_t button);

  platform::SystemColors colors_;
  // The caption's fonts and the themed face come from the desktop; both outlive the control.
  QtTextEngine text_;
  QtThemeEngine theme_;
  std::unique_ptr<QtControlHost> host_;
  std::unique_ptr<KovaButton> button_;
  WindowRoles roles_;
  // The tests' seams, one for every button.
  static inline MessageBoxSeam message_box_seam_;
  static inline MenuSeam menu_seam_;
  static inline TooltipFactory tooltip_factory_;
  bool painting_ = false;
  unsigned mask_generation_ = 0;
  QSize mask_size_;
  std::unique_ptr<QShortcut> access_shortcut_;
  std::unique_ptr<QShortcut> default_shortcut_;
  std::unique_ptr<QShortcut> enter_shortcut_;
  std::unique_ptr<QShortcut> cancel_shortcut_;
  AccessibleNotices accessible_notices_;
  QPoint last_menu_position_;
  // While a mouse event is handled: its position, for "is the pointer over the surface".
  std::optional<QPoint> event_position_;
};

// A button made from a stored layout's property bag: created, given its name,
// placed under `parent`, then its ReadProperties (in run mode, hooks included).
KovaButtonWidget* CreateKovaButtonWidget(const PropertyBag& bag, QWidget* parent, const QString& name);

// A new button as a designer places one: its InitProperties.
KovaButtonWidget* NewKovaButtonWidget(QWidget* parent, const QString& name);

}  // namespace styled_button
