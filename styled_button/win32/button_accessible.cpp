#include "styled_button/win32/button_accessible.h"

#include <oleacc.h>

#include <cctype>
#include <string>

#include "styled_button/control/accessible_facts.h"
#include "styled_button/win32/kova_button_window.h"
#include "styled_button/win32/wide_text.h"

namespace styled_button {

namespace {

LONG RoleOf(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::CheckBox: return ROLE_SYSTEM_CHECKBUTTON;
    case AccessibleRole::RadioButton: return ROLE_SYSTEM_RADIOBUTTON;
    default: return ROLE_SYSTEM_PUSHBUTTON;
  }
}

LONG StateOf(const AccessibleFacts& facts, HWND surface) {
  LONG state = STATE_SYSTEM_FOCUSABLE;
  if (GetFocus() == surface) state |= STATE_SYSTEM_FOCUSED;
  if (facts.pressed) state |= STATE_SYSTEM_PRESSED;
  if (facts.checked) state |= STATE_SYSTEM_CHECKED;
  if (facts.disabled) state |= STATE_SYSTEM_UNAVAILABLE;
  if (facts.defaultButton) state |= STATE_SYSTEM_DEFAULT;
  if (facts.hasMenu) state |= STATE_SYSTEM_HASPOPUP;
  if (!IsWindowVisible(surface)) state |= STATE_SYSTEM_INVISIBLE;
  return state;
}

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT Text(const std::string& utf8, BSTR* out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (utf8.empty()) return S_FALSE;
  const std::wstring wide = Widen(utf8);
  *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// What the button says of itself; everything else comes from the system's object.
class ButtonAccessible final : public IAccessible {
 public:
  ButtonAccessible(HWND surface, IAccessible* standard) : surface_(surface), standard_(standard) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* exception, UINT* wrong_argument) override {
    return standard_->Invoke(id, iid, locale, flags, params, result, exception, wrong_argument);
  }

  // IAccessible: the button's own answers
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return Answer(child, [&](const AccessibleFacts& f) { return Text(f.name, name); });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return Answer(child, [&](const AccessibleFacts& f) { return Text(f.description, description); });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return Answer(child, [&](const AccessibleFacts& f) { return Number(RoleOf(f.role), role); });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return Answer(child, [&](const AccessibleFacts& f) { return Number(StateOf(f, surface_), state); });
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return Answer(child, [&](const AccessibleFacts& f) {
      return Text(f.accessKey.empty() ? std::string() : "Alt+" + Upper(f.accessKey), shortcut);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return Answer(child, [&](const AccessibleFacts&) { return Text("Press", action); });
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return Answer(child, [&](const AccessibleFacts& f) -> HRESULT {
      if (f.disabled) return E_FAIL;
      return PostMessageW(surface_, AccessibleActionMessage(), 0, 0) ? S_OK : E_FAIL;
    });
  }

  // IAccessible: the system's object answers
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return standard_->get_accChild(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return standard_->get_accFocus(focus); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return standard_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return standard_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  ~ButtonAccessible() { standard_->Release(); }

  // The button's facts for a question about the button itself; a gone window is a
  // disconnected object.
  template <typename Reply>
  HRESULT Answer(const VARIANT& child, Reply reply) const {
    if (!IsSelf(child)) return E_INVALIDARG;
    KovaButtonWindow* button = KovaButtonWindow::FromHandle(surface_);
    if (button == nullptr) return RPC_E_DISCONNECTED;
    return reply(AccessibleFactsOf(button->control()));
  }

  static HRESULT Number(LONG value, VARIANT* out) {
    if (out == nullptr) return E_POINTER;
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
  }

  static std::string Upper(std::string key) {
    if (key.size() == 1) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return key;
  }

  HWND surface_;
  IAccessible* standard_;
  LONG references_ = 1;
};

}  // namespace

bool AnswerAccessibleObject(HWND surface, WPARAM wparam, LPARAM lparam, LRESULT& answer) {
  if (static_cast<LONG>(lparam) != OBJID_CLIENT) return false;
  // The object is handed over through COM; the window's thread joins it once.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IAccessible* standard = nullptr;
  if (FAILED(CreateStdAccessibleObject(surface, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&standard)))) {
    return false;
  }
  auto* object = new ButtonAccessible(surface, standard);
  answer = LresultFromObject(IID_IAccessible, wparam, object);
  object->Release();
  return true;
}

UINT AccessibleActionMessage() {
  static const UINT message = RegisterWindowMessageW(L"OstrelKovaButtonAccessibleAction");
  return message;
}

}  // namespace styled_button
