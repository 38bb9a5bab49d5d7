// A top-level window built from its stored layout with plain Win32 windows:
// the window's own properties, one child window per control in tab order,
// and the controls' Click notices handed to the window's handlers.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_view.h"
#include "forms/layout.h"

namespace forms {

// Makes the child window of a button from its layout entry (its stored
// properties included). The button reports Click to `parent` as WM_COMMAND
// with `id` and BN_CLICKED, as the system's own buttons do.
using ButtonFactory = std::function<HWND(const ControlLayout& control, HWND parent, int id)>;

class FormWindow {
 public:
  FormWindow() = default;
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // Builds the window, hidden, from the layout, owned by `owner` (none for a
  // main window). Empty on success; otherwise why no window was built.
  std::string Build(const WindowLayout& layout, HWND owner, const ButtonFactory& make_button);

  HWND hwnd() const { return hwnd_; }
  const WindowLayout& layout() const { return layout_; }
  // The control's window by its key ("Text1", "lblLabels(0)"); null for none.
  HWND Control(const std::string& key) const;
  // The control's entry in the layout; null for none.
  const ControlLayout* LayoutOf(const std::string& key) const;

  // Runs `handler` on each click of the button or check box.
  void OnClick(const std::string& key, std::function<void()> handler);
  // Runs `handler` on each Enter or Escape the dialog manager hands the
  // window, with the key of the control that has the focus.
  void OnKey(std::function<void(WindowKey key, const std::string& focus)> handler) {
    key_handler_ = std::move(handler);
  }
  // Runs `handler` on the user's request to close the window (WM_CLOSE: its
  // close button, Alt+F4); the window closes only when it answers true.
  void OnCloseRequest(std::function<bool()> handler) { close_request_ = std::move(handler); }
  // Closing the window ends the program's message loop.
  void EndProgramOnClose() { ends_program_ = true; }

  // Shows the window where its start-up position says, focus on the layout's
  // first control.
  void Show();
  // Runs `then` once, right after the window's first paint (its controls
  // painted too), or after `fallback` where the window is never painted
  // (shown minimized). Asked for before Show.
  void RunAfterFirstPaint(std::function<void()> then,
                          std::chrono::milliseconds fallback = std::chrono::milliseconds(1000));
  // Hides the window for good: its owner is enabled first, so it is activated
  // again, and a main window ends the message loop. The window itself goes
  // with this object, so a click handler that closes it returns to live
  // controls.
  void Close();
  // Also true of a window that was never built.
  bool closed() const { return closed_ || !hwnd_; }

  // Set while the window is shown modally over `owner` (forms/win32/modal.h).
  void SetModalOwner(HWND owner) { modal_owner_ = owner; }

 private:
  friend const wchar_t* FormWindowClass(bool with_icon);
  static const wchar_t* RegisterWindowClass(const wchar_t* name, bool with_icon);
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT ControlColor(HDC dc, HWND control);
  void ReportKey(WindowKey key);
  LRESULT PaintFirstTime();
  void RunFirstPaintWork();
  HBRUSH Brush(std::uint32_t color_ref);
  HFONT Font(const styled_button::FontSpec& wanted);
  std::string CreateControls(const ButtonFactory& make_button);
  void Centre();

  HWND hwnd_ = nullptr;
  HWND owner_ = nullptr;
  HWND modal_owner_ = nullptr;
  HWND last_focus_ = nullptr;
  bool ends_program_ = false;
  bool closed_ = false;
  WindowLayout layout_;
  std::map<std::string, HWND> controls_;
  std::map<HWND, const ControlLayout*> control_layouts_;
  std::map<int, std::function<void()>> click_handlers_;
  std::function<void(WindowKey key, const std::string& focus)> key_handler_;
  std::function<bool()> close_request_;
  std::function<void()> after_first_paint_;
  bool first_paint_seen_ = false;
  std::map<std::uint32_t, HBRUSH> brushes_;
  std::vector<HFONT> fonts_;
};

// The program's window classes for every form, each registered once: the one
// `with_icon` shows the program icon (the .ico of its resources), the other none.
const wchar_t* FormWindowClass(bool with_icon);

// Whether `window` is a form's (of either class).
bool IsFormWindow(HWND window);

}  // namespace forms
