// The button to a screen reader on Windows: the object AccessibleObjectFromWindow gets
// for its surface answers with its role, name, description, shortcut and states, and its
// default action presses it once the tool has its answer.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>

#include "support/test_window.h"

namespace styled_button {
namespace {

// A VARIANT naming the object itself (CHILDID_SELF) rather than a child, as every IAccessible
// getter here takes it; a VT_I4 holds nothing to free.
VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// One helper serves every string getter through a pointer to member. A failed call and a null BSTR
// both read as an empty string. Otherwise all SysStringLen characters are copied before the BSTR
// is freed.
std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), IAccessible& object) {
  BSTR text = nullptr;
  if (FAILED((object.*get)(Self(), &text)) || text == nullptr) return L"";
  std::wstring out(text, SysStringLen(text));
  SysFreeString(text);
  return out;
}

// Returns -1 when the getter fails or answers with anything but a VT_I4, so a wrong type cannot
// pass as a role or a state.
LONG Number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), IAccessible& object) {
  VARIANT value;
  VariantInit(&value);
  if (FAILED((object.*get)(Self(), &value)) || value.vt != VT_I4) return -1;
  return value.lVal;
}

// The surface's accessible object, as a screen reader asks for it.
struct Accessible {
  // Asks for the client object as a screen reader would; on failure object stays null, which each
  // test asserts before use.
  explicit Accessible(HWND surface) {
    EXPECT_EQ(AccessibleObjectFromWindow(surface, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&object)),
              S_OK);
  }
  ~Accessible() {
    if (object != nullptr) object->Release();
  }
  // Queried afresh on each call, so a focus or enable change shows without a new object.
  LONG State() { return Number(&IAccessible::get_accState, *object); }
  IAccessible* object = nullptr;
};

class ButtonAccessible : public ::testing::Test {
 protected:
  // COM is started per test in a single-threaded apartment. TearDown shuts it down after the test
  // body has released its Accessible.
  void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  void TearDown() override { CoUninitialize(); }
};

TEST_F(ButtonAccessible, APushButtonWithItsNameStateAndDefaultAction) {
  TestWindow window;
  // The "&" marks L, so the name drops it and the shortcut reads Alt+L.
  KovaButtonWindow* button = window.AddButton("buttonstyle=8\ncaption=&Lock Now\ntooltip=Locks a folder\n", "cmdLock");
  int clicks = 0;
  button->onClicked = [&] { ++clicks; };
  Accessible a(button->hwnd());
  ASSERT_NE(a.object, nullptr);
  EXPECT_EQ(Number(&IAccessible::get_accRole, *a.object), ROLE_SYSTEM_PUSHBUTTON);
  EXPECT_EQ(Text(&IAccessible::get_accName, *a.object), L"Lock Now");
  EXPECT_EQ(Text(&IAccessible::get_accDescription, *a.object), L"Locks a folder");
  EXPECT_EQ(Text(&IAccessible::get_accKeyboardShortcut, *a.object), L"Alt+L");
  EXPECT_EQ(Text(&IAccessible::get_accDefaultAction, *a.object), L"Press");

  EXPECT_TRUE(a.State() & STATE_SYSTEM_FOCUSABLE);
  EXPECT_FALSE(a.State() & STATE_SYSTEM_FOCUSED);
  SetFocus(button->hwnd());
  EXPECT_TRUE(a.State() & STATE_SYSTEM_FOCUSED);

  // The press waits for the window's messages, so the tool is answered first.
  EXPECT_EQ(a.object->accDoDefaultAction(Self()), S_OK);
  EXPECT_EQ(clicks, 0);
  PumpMessages();
  EXPECT_EQ(clicks, 1);

  // Once disabled, the object reports unavailable and refuses the default action, so the count
  // stays at 1 even after pumping.
  button->control().SetEnabled(false);
  EXPECT_TRUE(a.State() & STATE_SYSTEM_UNAVAILABLE);
  EXPECT_NE(a.object->accDoDefaultAction(Self()), S_OK);
  PumpMessages();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonAccessible, RoleAndCheckedStateFollowTheMode) {
  struct Case {
    const char* bag;
    LONG role;
    bool checked;
  };
  const Case cases[] = {
      {"buttonstyle=8\ncaption=On\nmode=1\nvalue=True\n", ROLE_SYSTEM_CHECKBUTTON, true},
      {"buttonstyle=8\ncaption=On\nmode=1\nvalue=False\n", ROLE_SYSTEM_CHECKBUTTON, false},
      {"buttonstyle=8\ncaption=On\nmode=2\nvalue=True\n", ROLE_SYSTEM_RADIOBUTTON, true},
  };
  for (const Case& c : cases) {
    TestWindow window;
    Accessible a(window.AddButton(c.bag, "Check1")->hwnd());
    ASSERT_NE(a.object, nullptr);
    EXPECT_EQ(Number(&IAccessible::get_accRole, *a.object), c.role) << c.bag;
    EXPECT_EQ((a.State() & STATE_SYSTEM_CHECKED) != 0, c.checked) << c.bag;
  }
}

TEST_F(ButtonAccessible, TheSystemsObjectAnswersForThePlace) {
  TestWindow window;
  KovaButtonWindow* button = window.AddButton("buttonstyle=8\ncaption=Go\n", "Command1", 20, 20);
  Accessible a(button->hwnd());
  ASSERT_NE(a.object, nullptr);
  LONG left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(a.object->accLocation(&left, &top, &width, &height, Self()), S_OK);
  RECT shown{};
  GetWindowRect(button->hwnd(), &shown);
  EXPECT_EQ(left, shown.left);
  EXPECT_EQ(top, shown.top);
  // Left and top are screen coordinates matched against GetWindowRect, while the size must be the
  // 97 by 25 this button is added at.
  EXPECT_EQ(width, 97);
  EXPECT_EQ(height, 25);
}

}  // namespace
}  // namespace styled_button
