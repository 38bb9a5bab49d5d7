/*
 * Wraps the system's standard accessible object for a window so that a subclass can change only
 * some answers. StandardClientObject asks oleacc for the standard object of a window's client
 * area, and a StandardAccessible takes over that one reference. Every IDispatch and IAccessible
 * call it does not override is passed straight to that object. HandOver gives the object to the
 * asking tool as the answer to WM_GETOBJECT and then drops the creator's reference. COM, oleacc
 * and oleaut32 functions are looked up on first use and shared by all of these calls.
 */
#include "styled_button/win32/standard_accessible.h"

#include <string>

#include "platform/system_function.h"
#include "platform/utf16_text.h"

namespace styled_button {
namespace {

// COM and oleacc, loaded at the first question of a screen reader or another
// accessibility tool: a start that no tool asks about loads neither.
struct Accessibility {
  decltype(&::CoInitializeEx) join = nullptr;
  decltype(&::CreateStdAccessibleObject) standard_object = nullptr;
  decltype(&::LresultFromObject) hand_over = nullptr;
  decltype(&::SysAllocStringLen) text = nullptr;
};

// Null when any is missing: then no question is answered with our object, and
// the window's own default answer stands.
const Accessibility* LoadedAccessibility() {
  // A function-local static, so the four lookups run once, on the first call, even if some of them
  // fail; a missing function is not looked up again later.
  static const Accessibility loaded = {
      platform::SystemFunctionOrNull<decltype(::CoInitializeEx)>(L"ole32.dll", "CoInitializeEx"),
      platform::SystemFunctionOrNull<decltype(::CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject"),
      platform::SystemFunctionOrNull<decltype(::LresultFromObject)>(L"oleacc.dll", "LresultFromObject"),
      platform::SystemFunctionOrNull<decltype(::SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen"),
  };
  // A partial set counts as none, so callers only ever need one null check.
  const bool whole = loaded.join && loaded.standard_object && loaded.hand_over && loaded.text;
  return whole ? &loaded : nullptr;
}

}  // namespace

// This releases the single reference taken over in the constructor. The destructor is protected,
// so it runs only through Release reaching zero.
StandardAccessible::~StandardAccessible() { standard_->Release(); }

// IAccessible's id is taken as __uuidof throughout: MinGW-w64's oleacc import library
// exports IID_IAccessible as a function, so the name links to code bytes, not the id.
HRESULT StandardAccessible::QueryInterface(REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  // IAccessible derives from IDispatch, which derives from IUnknown, so all three ids get the same
  // pointer through the IAccessible base. Any other id sets `*out` to null, as COM requires.
  if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IAccessible)) {
    *out = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

// references_ starts at 1 for the creator, so a new object must not be AddRef'd by whoever makes
// it.
ULONG StandardAccessible::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG StandardAccessible::Release() {
  const LONG left = InterlockedDecrement(&references_);
  // `left` is a local, so nothing in the object is read after `delete this`. For example, a count
  // of 1 becomes 0, the object is deleted and 0 is returned.
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

// --- what the system's object answers ---------------------------------------------------------

HRESULT StandardAccessible::GetTypeInfoCount(UINT* count) { return standard_->GetTypeInfoCount(count); }
HRESULT StandardAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
  return standard_->GetTypeInfo(index, locale, info);
}
HRESULT StandardAccessible::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
  return standard_->GetIDsOfNames(iid, names, count, locale, ids);
}
HRESULT StandardAccessible::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* exception, UINT* wrong_argument) {
  return standard_->Invoke(id, iid, locale, flags, params, result, exception, wrong_argument);
}
HRESULT StandardAccessible::get_accParent(IDispatch** parent) { return standard_->get_accParent(parent); }
HRESULT StandardAccessible::get_accChildCount(LONG* count) { return standard_->get_accChildCount(count); }
HRESULT StandardAccessible::get_accChild(VARIANT child, IDispatch** out) { return standard_->get_accChild(child, out); }
HRESULT StandardAccessible::get_accName(VARIANT child, BSTR* name) { return standard_->get_accName(child, name); }
HRESULT StandardAccessible::get_accValue(VARIANT child, BSTR* value) { return standard_->get_accValue(child, value); }
HRESULT StandardAccessible::get_accDescription(VARIANT child, BSTR* description) {
  return standard_->get_accDescription(child, description);
}
HRESULT StandardAccessible::get_accRole(VARIANT child, VARIANT* role) { return standard_->get_accRole(child, role); }
HRESULT StandardAccessible::get_accState(VARIANT child, VARIANT* state) {
  return standard_->get_accState(child, state);
}
HRESULT StandardAccessible::get_accHelp(VARIANT child, BSTR* help) { return standard_->get_accHelp(child, help); }
HRESULT StandardAccessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
  return standard_->get_accHelpTopic(file, child, topic);
}
HRESULT StandardAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return standard_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT StandardAccessible::get_accFocus(VARIANT* focus) { return standard_->get_accFocus(focus); }
HRESULT StandardAccessible::get_accSelection(VARIANT* selection) { return standard_->get_accSelection(selection); }
HRESULT StandardAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
  return standard_->get_accDefaultAction(child, action);
}
HRESULT StandardAccessible::accSelect(LONG flags, VARIANT child) { return standard_->accSelect(flags, child); }
HRESULT StandardAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
  return standard_->accLocation(left, top, width, height, child);
}
HRESULT StandardAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  return standard_->accNavigate(direction, start, end);
}
HRESULT StandardAccessible::accHitTest(LONG x, LONG y, VARIANT* child) { return standard_->accHitTest(x, y, child); }
HRESULT StandardAccessible::accDoDefaultAction(VARIANT child) { return standard_->accDoDefaultAction(child); }
HRESULT StandardAccessible::put_accName(VARIANT child, BSTR name) { return standard_->put_accName(child, name); }
HRESULT StandardAccessible::put_accValue(VARIANT child, BSTR value) { return standard_->put_accValue(child, value); }

// --- answers ---------------------------------------------------------------------------------------

HRESULT StandardAccessible::TextAnswer(std::string_view utf8, BSTR* out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  // This happens before any library lookup, so an empty text never loads oleaut32 and returns
  // S_FALSE with a null string.
  if (utf8.empty()) return S_FALSE;
  const Accessibility* loaded = LoadedAccessibility();
  if (loaded == nullptr) return E_FAIL;
  const std::wstring wide = platform::Widen(utf8);
  *out = loaded->text(wide.data(), static_cast<UINT>(wide.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT StandardAccessible::NumberAnswer(LONG value, VARIANT* out) {
  if (out == nullptr) return E_POINTER;
  *out = VARIANT{};
  out->vt = VT_I4;
  out->lVal = value;
  return S_OK;
}

LRESULT HandOver(StandardAccessible* object, WPARAM wparam) {
  const Accessibility* loaded = LoadedAccessibility();
  // LresultFromObject takes its own reference when it succeeds. Our reference is dropped in every
  // case, so if the library is missing or the call fails, an object with a single reference is
  // deleted here and the tool gets 0.
  const LRESULT answer = loaded ? loaded->hand_over(__uuidof(IAccessible), wparam, object) : 0;
  object->Release();
  return answer;
}

IAccessible* StandardClientObject(HWND window) {
  const Accessibility* loaded = LoadedAccessibility();
  if (loaded == nullptr) return nullptr;
  // The object is handed over through COM; the window's thread joins it once.
  loaded->join(nullptr, COINIT_APARTMENTTHREADED);
  IAccessible* standard = nullptr;
  // On success the caller owns one reference to the result, which is normally passed straight to a
  // StandardAccessible constructor. On failure nothing is returned and no reference is held.
  if (FAILED(
          loaded->standard_object(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard)))) {
    return nullptr;
  }
  return standard;
}

}  // namespace styled_button
