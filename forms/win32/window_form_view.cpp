#include "forms/win32/window_form_view.h"

#include "forms/layout_rules.h"
#include "forms/win32/control_windows.h"
#include "forms/win32/folder_browser.h"
#include "forms/win32/kova_button_factory.h"
#include "forms/win32/layout_resource.h"
#include "forms/win32/message_box.h"
#include "forms/win32/modal.h"
#include "platform/utf16_text.h"

namespace forms {

Loaded<WindowFormView> WindowFormView::Load(std::wstring_view name, HWND owner,
                                            std::span<const RequiredControl> required) {
  LayoutResult read = ReadLayoutResource(name);
  if (!read.layout) return {nullptr, read.error};
  if (std::string missing = CheckControls(*read.layout, required); !missing.empty()) return {nullptr, missing};
  std::unique_ptr<WindowFormView> view(new WindowFormView(owner));
  if (std::string error = view->window_.Build(*read.layout, owner, MakeKovaButton); !error.empty()) {
    return {nullptr, error};
  }
  if (!owner) view->window_.EndProgramOnClose();
  return {std::move(view), {}};
}

void WindowFormView::OnClick(const std::string& control, std::function<void()> handler) {
  window_.OnClick(control, std::move(handler));
}

void WindowFormView::OnKey(std::function<void(WindowKey key, const std::string& focus)> handler) {
  window_.OnKey(std::move(handler));
}

std::string WindowFormView::Text(const std::string& control) const { return ControlText(Control(control)); }

void WindowFormView::SetEnabled(const std::string& control, bool enabled) {
  HWND window = Control(control);
  const bool had_focus = window && GetFocus() == window;
  SetControlEnabled(window, enabled);
  // A disabled window loses the focus to none, which would leave the keyboard
  // nowhere: it goes on to the next control that takes it.
  if (had_focus && !enabled) {
    if (HWND next = GetNextDlgTabItem(hwnd(), window, FALSE)) SetFocus(next);
  }
}

void WindowFormView::SetText(const std::string& control, const std::string& text) {
  SetControlText(Control(control), text);
}

bool WindowFormView::Checked(const std::string& control) const {
  return SendMessageW(Control(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void WindowFormView::ShowInClear(const std::string& control, bool clear) {
  // Masked again with the mask character its layout stores.
  const ControlLayout* layout = window_.LayoutOf(control);
  const std::wstring mask = layout ? platform::Widen(layout->password_char) : std::wstring();
  HWND box = Control(control);
  SendMessageW(box, EM_SETPASSWORDCHAR, clear || mask.empty() ? 0 : mask.front(), 0);
  InvalidateRect(box, nullptr, TRUE);
}

int WindowFormView::ListCount(const std::string& list) const {
  return static_cast<int>(SendMessageW(Control(list), LB_GETCOUNT, 0, 0));
}

std::string WindowFormView::ListItem(const std::string& list, int index) const {
  HWND box = Control(list);
  const LRESULT length = SendMessageW(box, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == LB_ERR) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(box, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied == LB_ERR ? 0 : static_cast<std::size_t>(copied));
  return platform::Narrow(text);
}

void WindowFormView::AppendListItem(const std::string& list, const std::string& item) {
  // The list is unsorted, so an added string goes to the end.
  SendMessageW(Control(list), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::Widen(item).c_str()));
}

void WindowFormView::RemoveListItem(const std::string& list, int index) {
  // The list box selects no neighbour of a removed row.
  SendMessageW(Control(list), LB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

int WindowFormView::ListSelection(const std::string& list) const {
  return static_cast<int>(SendMessageW(Control(list), LB_GETCURSEL, 0, 0));
}

void WindowFormView::Show(std::function<void()> shown) {
  // What `shown` does (a start fill, a message) waits for the window to be
  // on the screen, so the user sees it at once.
  if (shown) window_.RunAfterFirstPaint(std::move(shown));
  window_.Show();
}

void WindowFormView::Close() { window_.Close(); }

void WindowFormView::ShowMessage(const MessageText& message) { forms::ShowMessage(hwnd(), message); }

std::optional<std::string> WindowFormView::ChooseFolder(const std::string& title) {
  return BrowseForFolder(hwnd(), title);
}

// Names come from the system as UTF-16 and reach the rules as UTF-8, so a
// name's text is the name.
std::string WindowFormView::FileNameBytes(const std::string& text) const { return text; }

std::string WindowFormView::FileNameText(std::string_view bytes) const { return std::string(bytes); }

LoadedForm WindowFormView::LoadDialog(const std::string& layout, std::span<const RequiredControl> required) {
  Loaded<WindowFormView> loaded = Load(platform::Widen(layout), hwnd(), required);
  return {std::move(loaded.view), std::move(loaded.error)};
}

void WindowFormView::RunModal() { forms::RunModal(window_, owner_); }

}  // namespace forms
