#include "forms/win32/accessible_name.h"

#include <commctrl.h>

#include <string>

#include "styled_button/win32/standard_accessible.h"

namespace forms {

namespace {

constexpr UINT_PTR kSubclassId = 0x4F41;  // "OA"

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

LRESULT CALLBACK NamedControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR data) {
  auto* name = reinterpret_cast<std::string*>(data);
  if (message == WM_GETOBJECT && static_cast<LONG>(lparam) == OBJID_CLIENT) {
    if (IAccessible* standard = styled_button::StandardClientObject(window)) {
      return styled_button::HandOver(new NamedAccessible(standard, *name), wparam);
    }
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, NamedControlProc, kSubclassId);
    delete name;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace

void NameForScreenReaders(HWND control, std::string_view name) {
  auto* kept = new std::string(name);
  if (!SetWindowSubclass(control, NamedControlProc, kSubclassId, reinterpret_cast<DWORD_PTR>(kept))) delete kept;
}

}  // namespace forms
