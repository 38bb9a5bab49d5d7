#include "forms/qt/form_builder.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>

#include "forms/layout_rules.h"
#include "forms/qt/password_char_style.h"
#include "forms/qt/window_palette.h"
#include "styled_button/record/twips.h"

namespace forms {

QWidget* Form::Control(const std::string& key) const {
  auto it = controls_.find(key);
  return it == controls_.end() ? nullptr : it->second.data();
}

std::string Form::KeyOf(const QWidget* widget) const {
  for (const auto& [key, control] : controls_) {
    if (widget && control.data() == widget) return key;
  }
  return {};
}

namespace {

QColor ToQColor(std::uint32_t color_ref) {
  const Rgb rgb = RgbFromColorRef(color_ref);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

// The desktop fonts the layouts name, where this machine has none of that name: a face of
// close width, so texts sized for them still fit their controls.
void SubstituteDesktopFonts() {
  static const bool done = [] {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    return true;
  }();
  (void)done;
}

// Only what a layout can name: face, size, weight and italic.
QFont ToQFont(const styled_button::FontSpec& wanted) {
  SubstituteDesktopFonts();
  QFont font(QString::fromStdString(wanted.faceName));
  font.setPointSizeF(wanted.sizePoints);
  font.setWeight(static_cast<QFont::Weight>(wanted.weight));
  font.setItalic(wanted.italic);
  return font;
}

QRect ToPixels(const TwipsRect& twips) {
  using styled_button::TwipsToPixels;
  return QRect(TwipsToPixels(twips.left), TwipsToPixels(twips.top), TwipsToPixels(twips.width),
               TwipsToPixels(twips.height));
}

ScreenRect ToScreenRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// Adds every image the reader gives; false when it gave none.
bool AddImages(QIcon& icon, QImageReader& reader) {
  bool added = false;
  QImage image;
  while (reader.read(&image)) {
    icon.addPixmap(QPixmap::fromImage(image));
    added = true;
  }
  return added;
}

// Each picture is read in the format its name gives. Left to guess, the reader
// would first load every image plug-in installed to ask whether it reads the
// file, ahead of the window's first paint; it guesses only for a picture its
// name does not describe.
QIcon IconOf(const std::vector<std::string>& pictures) {
  QIcon icon;
  for (const std::string& picture : pictures) {
    const QString path = QString::fromStdString(picture);
    QImageReader named(path, QFileInfo(path).suffix().toLower().toLatin1());
    named.setAutoDetectImageFormat(false);
    if (AddImages(icon, named)) continue;
    QImageReader guessing(path);
    AddImages(icon, guessing);
  }
  return icon;
}

Qt::WindowFlags FlagsFor(const WindowLayout& layout) {
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  // A window left out of the taskbar is a dialog: desktops list only the
  // window that owns it.
  flags |= layout.show_in_taskbar ? Qt::Window : Qt::Dialog;
  if (layout.buttons.close) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
  if (layout.buttons.minimize) flags |= Qt::WindowMinimizeButtonHint;
  if (layout.buttons.maximize) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

void ApplyBackColor(QWidget& widget, QPalette::ColorRole role, std::uint32_t color_ref) {
  QPalette palette = widget.palette();
  palette.setColor(role, ToQColor(color_ref));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

QWidget* MakeTextBox(const ControlLayout& control, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  if (!control.password_char.empty()) {
    SetPasswordChar(*edit, QString::fromStdString(control.password_char).front());
    edit->setEchoMode(QLineEdit::Password);
  }
  return edit;
}

QWidget* MakeListBox(const ControlLayout&, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSortingEnabled(false);
  return list;
}

QWidget* MakeCheckBox(const ControlLayout&, QWidget* parent) { return new QCheckBox(parent); }

QWidget* MakeLabel(const ControlLayout&, QWidget* parent) { return new QLabel(parent); }

// The controls are made without their text and given it once their font is
// set: a text box lays its text out as the text is set, so one made with its
// text would shape it in the desktop's font first, ahead of the first paint,
// for a look never shown.
void SetStoredText(QWidget& widget, const ControlLayout& control) {
  if (control.text.empty()) return;
  const QString text = QString::fromStdString(control.text);
  switch (control.kind) {
    case ControlKind::kTextBox: static_cast<QLineEdit&>(widget).setText(text); break;
    case ControlKind::kCheckBox: static_cast<QCheckBox&>(widget).setText(text); break;
    case ControlKind::kLabel: static_cast<QLabel&>(widget).setText(text); break;
    case ControlKind::kListBox:
    case ControlKind::kKovaButton: break;
  }
}

// The role a control fills its background with: a check box fills with Button, not Window.
QPalette::ColorRole BackRole(const QWidget& widget, ControlKind kind) {
  return kind == ControlKind::kTextBox || kind == ControlKind::kListBox ? QPalette::Base : widget.backgroundRole();
}

QWidget* MakeControl(const ControlLayout& control, QWidget* parent, const ButtonFactory& make_button) {
  switch (control.kind) {
    case ControlKind::kTextBox: return MakeTextBox(control, parent);
    case ControlKind::kListBox: return MakeListBox(control, parent);
    case ControlKind::kCheckBox: return MakeCheckBox(control, parent);
    case ControlKind::kLabel: return MakeLabel(control, parent);
    case ControlKind::kKovaButton: return make_button(control, parent);
  }
  return nullptr;
}

void ApplyControlLook(QWidget& widget, const ControlLayout& control) {
  widget.setObjectName(QString::fromStdString(control.Key()));
  if (!control.accessible_name.empty()) widget.setAccessibleName(QString::fromStdString(control.accessible_name));
  if (control.font) widget.setFont(ToQFont(*control.font));
  SetStoredText(widget, control);
  if (control.back_color && !control.transparent) {
    ApplyBackColor(widget, BackRole(widget, control.kind), *control.back_color);
  }
  widget.setGeometry(ToPixels(control.place));
  if (control.auto_size) widget.adjustSize();
  if (!control.visible) widget.setVisible(false);
}

void ApplyWindow(QWidget& window, const WindowLayout& layout) {
  window.setObjectName(QString::fromStdString(layout.name));
  window.setWindowFlags(FlagsFor(layout));
  window.setWindowTitle(QString::fromStdString(layout.caption));
  window.setPalette(PaletteForStoredColors(QGuiApplication::palette()));
  ApplyBackColor(window, QPalette::Window, layout.back_color);
  window.setFixedSize(styled_button::TwipsToPixels(layout.client_width),
                      styled_button::TwipsToPixels(layout.client_height));
  if (layout.font) window.setFont(ToQFont(*layout.font));
  if (!layout.icon.empty()) window.setWindowIcon(IconOf(layout.icon));
}

void LinkAccessKeys(const WindowLayout& layout, const std::vector<QWidget*>& widgets) {
  for (std::size_t i = 0; i < layout.controls.size(); ++i) {
    auto* label = qobject_cast<QLabel*>(widgets[i]);
    if (!label) continue;
    if (std::optional<std::size_t> target = AccessKeyTarget(layout, i)) label->setBuddy(widgets[*target]);
  }
}

void SetTabOrder(const WindowLayout& layout, const std::vector<QWidget*>& widgets) {
  QWidget* previous = nullptr;
  for (std::size_t i = 0; i < layout.controls.size(); ++i) {
    if (!CanTakeFocus(layout.controls[i])) continue;
    if (previous) QWidget::setTabOrder(previous, widgets[i]);
    previous = widgets[i];
  }
}

}  // namespace

std::string BuildForm(QWidget& window, const WindowLayout& layout, const ButtonFactory& make_button, Form& form) {
  ApplyWindow(window, layout);
  std::vector<QWidget*> widgets;
  for (const ControlLayout& control : layout.controls) {
    QWidget* widget = MakeControl(control, &window, make_button);
    // A window without one of its controls leaves its handlers nothing to act on.
    if (!widget) return layout.name + ": the control " + control.Key() + " could not be created";
    ApplyControlLook(*widget, control);
    if (!CanTakeFocus(control)) widget->setFocusPolicy(Qt::NoFocus);
    form.Add(control.Key(), widget);
    widgets.push_back(widget);
  }
  LinkAccessKeys(layout, widgets);
  SetTabOrder(layout, widgets);
  if (QWidget* first = form.Control(layout.focus)) first->setFocus();
  PlaceAtStartUp(window, layout);
  return {};
}

void PlaceAtStartUp(QWidget& window, const WindowLayout& layout) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  std::optional<ScreenRect> owner;
  if (const QWidget* parent = window.parentWidget()) owner = ToScreenRect(parent->window()->frameGeometry());
  const std::optional<ScreenPoint> corner =
      StartUpCorner(layout.start_up, window.width(), window.height(), owner, ToScreenRect(screen->availableGeometry()));
  if (corner) window.move(corner->x, corner->y);
}

}  // namespace forms
