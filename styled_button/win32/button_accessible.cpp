/*
 * Answers screen readers for a button surface by wrapping the system's standard client object in a
 * ButtonAccessible that overrides only name, description, role, state, shortcut and default
 * action. Each override goes through Answer, which finds the live KovaButtonWindow from the stored
 * handle and reads fresh AccessibleFacts from its control on every call. The default action only
 * posts a registered message, which the window procedure later turns into the control's default
 * action. AnswerAccessibleObject builds the wrapper for each client-object request.
 */
#include "styled_button/win32/button_accessible.h"

#include <cctype>
#include <string>

#include "styled_button/control/accessible_facts.h"
#include "styled_button/win32/kova_button_window.h"
#include "styled_button/win32/standard_accessible.h"

namespace styled_button {

namespace {

// Check box and radio button get their own roles; every other role reads as a push button.
LONG RoleOf(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::CheckBox: return ROLE_SYSTEM_CHECKBUTTON;
    case AccessibleRole::RadioButton: return ROLE_SYSTEM_RADIOBUTTON;
    default: return ROLE_SYSTEM_PUSHBUTTON;
  }
}

// Focus and visibility come from the window at each call, not from the facts; focusable is always
// set.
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

// A one-character key is upper-cased, so a key of "s" reads "Alt+S"; longer keys pass unchanged.
std::string ShortcutOf(const AccessibleFacts& facts) {
  if (facts.accessKey.empty()) return {};
  std::string key = facts.accessKey;
  if (key.size() == 1) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return "Alt+" + key;
}

// What the button says of itself; place, parent and navigation are the system's object's.
class ButtonAccessible final : public StandardAccessible {
 public:
  ButtonAccessible(HWND surface, IAccessible* standard) : StandardAccessible(standard), surface_(surface) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return Answer(child, [&](const AccessibleFacts& f) { return TextAnswer(f.name, name); });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return Answer(child, [&](const AccessibleFacts& f) { return TextAnswer(f.description, description); });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return Answer(child, [&](const AccessibleFacts& f) { return NumberAnswer(RoleOf(f.role), role); });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return Answer(child, [&](const AccessibleFacts& f) { return NumberAnswer(StateOf(f, surface_), state); });
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return Answer(child, [&](const AccessibleFacts& f) { return TextAnswer(ShortcutOf(f), shortcut); });
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return Answer(child, [&](const AccessibleFacts&) { return TextAnswer("Press", action); });
  }
  // A disabled button refuses; otherwise the press is posted rather than run, and a failed post
  // reports E_FAIL.
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return Answer(child, [&](const AccessibleFacts& f) -> HRESULT {
      if (f.disabled) return E_FAIL;
      return PostMessageW(surface_, AccessibleActionMessage(), 0, 0) ? S_OK : E_FAIL;
    });
  }

 private:
  // The button's facts for a question about the button itself; a gone window is a
  // disconnected object.
  template <typename Reply>
  HRESULT Answer(const VARIANT& child, Reply reply) const {
    // Any child id other than the object itself is rejected; the facts are read anew each call, so
    // property changes show at once.
    if (!IsSelf(child)) return E_INVALIDARG;
    KovaButtonWindow* button = KovaButtonWindow::FromHandle(surface_);
    if (button == nullptr) return RPC_E_DISCONNECTED;
    return reply(AccessibleFactsOf(button->control()));
  }

  HWND surface_;
};

}  // namespace

bool AnswerAccessibleObject(HWND surface, WPARAM wparam, LPARAM lparam, LRESULT& answer) {
  // OBJID_CLIENT is negative, so the id is compared after narrowing lparam to LONG.
  if (static_cast<LONG>(lparam) != OBJID_CLIENT) return false;
  IAccessible* standard = StandardClientObject(surface);
  // With no standard object to delegate place and navigation to, the system answers instead.
  if (standard == nullptr) return false;
  answer = HandOver(new ButtonAccessible(surface, standard), wparam);
  return true;
}

UINT AccessibleActionMessage() {
  // Registered on first call and kept, so the poster and the window procedure compare against the
  // same value.
  static const UINT message = RegisterWindowMessageW(L"OstrelKovaButtonAccessibleAction");
  return message;
}

}  // namespace styled_button
