#include "forms/win32/kova_button_factory.h"

#include "forms/button_bag.h"
#include "styled_button/record/twips.h"
#include "styled_button/win32/kova_button_window.h"

namespace forms {

HWND MakeKovaButton(const ControlLayout& control, HWND parent, int id) {
  using styled_button::TwipsToPixels;
  const TwipsRect& place = control.place;
  const int left = TwipsToPixels(place.left), top = TwipsToPixels(place.top);
  const int width = TwipsToPixels(place.width), height = TwipsToPixels(place.height);
  styled_button::KovaButtonWindow* button = styled_button::CreateKovaButtonWindow(
      BagOf(control), parent, control.Key(), id, RECT{left, top, left + width, top + height});
  if (!button) return nullptr;
  // Placed again as the layout says, should reading the properties have
  // changed the size: as a button read at another size and then placed.
  button->setGeometry(left, top, width, height);
  // The windows answer Click as they answer the system's buttons.
  const HWND surface = button->hwnd();
  button->onClicked = [parent, id, surface] {
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(surface));
  };
  button->show(control.visible);
  return surface;
}

void SetControlEnabled(HWND control, bool enabled) {
  if (auto* kova = styled_button::KovaButtonWindow::FromHandle(control)) {
    kova->control().SetEnabled(enabled);
  } else if (control) {
    EnableWindow(control, enabled ? TRUE : FALSE);
  }
}

}  // namespace forms
