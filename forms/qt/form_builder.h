// Turns a stored layout into a window: the window's own properties and one
// widget per control, placed in pixels from the stored twips.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "forms/layout.h"

namespace forms {

// Makes the widget of a button from its layout entry (its stored properties
// included), as a child of `parent`.
using ButtonFactory = std::function<QWidget*(const ControlLayout& control, QWidget* parent)>;

// The controls of a built window by their keys ("Text1", "lblLabels(0)").
class Form {
 public:
  QWidget* Control(const std::string& key) const;
  // The key of the control `widget` is; "" for none.
  std::string KeyOf(const QWidget* widget) const;

  template <typename Widget>
  Widget* Get(const std::string& key) const {
    return qobject_cast<Widget*>(Control(key));
  }

  void Add(const std::string& key, QWidget* widget) { controls_[key] = widget; }

 private:
  std::map<std::string, QPointer<QWidget>> controls_;
};

// Gives `window` the layout's caption, color, border, title-bar buttons,
// client size, icon and start-up position, and creates its controls in
// `form`, in tab order with the first focus set. Empty on success; otherwise
// the control that could not be created, and the window is not to be used.
std::string BuildForm(QWidget& window, const WindowLayout& layout, const ButtonFactory& make_button, Form& form);

// Where the window opens, as its layout says: centred on the window that owns
// it (its parent) or on the screen.
void PlaceAtStartUp(QWidget& window, const WindowLayout& layout);

}  // namespace forms
