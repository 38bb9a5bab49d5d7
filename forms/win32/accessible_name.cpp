#include "forms/win32/accessible_name.h"

#include <map>
#include <string>

#include "styled_button/win32/standard_accessible.h"

namespace forms {

namespace {

// The named controls of this thread, each with the procedure it had. A
// control's messages are handled on the thread that made it, so no other
// thread reads this. Kept here rather than in a SetWindowSubclass record:
// under Wine that record is a window property, which every message to the
// control asks the server for (twice).
struct Named {
  WNDPROC own = nullptr;
  std::string name;
};

std::map<HWND, Named>& NamedControls() {
  thread_local std::map<HWND, Named> named;
  return named;
}

class NamedAccessible final : public styled_button::StandardAccessible {
 public:
  NamedAccessible(IAccessible* standard, const std::string& name) : StandardAccessible(standard), name_(name) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!IsSelf(child)) return StandardAccessible::get_accName(child, name);
    return TextAnswer(name_, name);
  }

 private:
  std::string name_;
};

LRESULT CALLBACK NamedControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  std::map<HWND, Named>& named = NamedControls();
  const auto it = named.find(window);
  if (it == named.end()) return DefWindowProcW(window, message, wparam, lparam);
  const WNDPROC own = it->second.own;
  if (message == WM_GETOBJECT && static_cast<LONG>(lparam) == OBJID_CLIENT) {
    if (IAccessible* standard = styled_button::StandardClientObject(window)) {
      return styled_button::HandOver(new NamedAccessible(standard, it->second.name), wparam);
    }
  } else if (message == WM_NCDESTROY) {
    // The window's last message: the entry goes, the control's own procedure
    // ends the window.
    named.erase(it);
  }
  return CallWindowProcW(own, window, message, wparam, lparam);
}

}  // namespace

void NameForScreenReaders(HWND control, std::string_view name) {
  if (!control) return;
  std::map<HWND, Named>& named = NamedControls();
  if (const auto it = named.find(control); it != named.end()) {
    it->second.name = std::string(name);
    return;
  }
  Named& entry = named[control];
  entry.name = std::string(name);
  // The entry first: the control may be sent a message as its procedure is set.
  entry.own = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_WNDPROC));
  if (!SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NamedControlProc))) named.erase(control);
}

}  // namespace forms
