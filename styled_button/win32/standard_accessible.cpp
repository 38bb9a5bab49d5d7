#include "styled_button/win32/standard_accessible.h"

#include <string>

#include "platform/utf16_text.h"

namespace styled_button {

StandardAccessible::~StandardAccessible() { standard_->Release(); }

// IAccessible's id is taken as __uuidof throughout: MinGW-w64's oleacc import library
// exports IID_IAccessible as a function, so the name links to code bytes, not the id.
HRESULT StandardAccessible::QueryInterface(REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IAccessible)) {
    *out = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG StandardAccessible::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG StandardAccessible::Release() {
  const LONG left = InterlockedDecrement(&references_);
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
  if (utf8.empty()) return S_FALSE;
  const std::wstring wide = platform::Widen(utf8);
  *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT StandardAccessible::NumberAnswer(LONG value, VARIANT* out) {
  if (out == nullptr) return E_POINTER;
  VariantInit(out);
  out->vt = VT_I4;
  out->lVal = value;
  return S_OK;
}

LRESULT HandOver(StandardAccessible* object, WPARAM wparam) {
  const LRESULT answer = LresultFromObject(__uuidof(IAccessible), wparam, object);
  object->Release();
  return answer;
}

IAccessible* StandardClientObject(HWND window) {
  // The object is handed over through COM; the window's thread joins it once.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IAccessible* standard = nullptr;
  if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&standard)))) {
    return nullptr;
  }
  return standard;
}

}  // namespace styled_button
