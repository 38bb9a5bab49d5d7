// tarvik's Win32 window on a temporary hosts file under Wine, driven by
// window messages.
#include <gtest/gtest.h>

#include <oleacc.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/win32/control_windows.h"
#include "site_filter/default_names.h"
#include "site_filter/hosts_writer.h"
#include "site_filter/win32/form1.h"
#include "tests/support/temp_folder.h"
#include "support/win32_seams.h"

namespace site_filter {
namespace {

using forms::MessageText;
using platform::MessageBoxIcon;
using test_support::Click;
using test_support::Type;

const std::string kEnd(kHostsLineEnd);
const std::string kLocal = "127.0.0.1 localhost" + kEnd;

std::vector<std::string> Defaults() { return {kDefaultNames.begin(), kDefaultNames.end()}; }

std::vector<std::string> With(std::vector<std::string> names, const std::vector<std::string>& more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

// The block as the file must hold it, spelt out here rather than taken from the writer.
std::string Block(const std::vector<std::string>& names) {
  std::string block = "# BEGIN Ostrel Tarvik" + kEnd;
  for (const std::string& name : names) block += "127.0.0.1       " + name + kEnd;
  return block + "# END Ostrel Tarvik" + kEnd;
}

LOGFONTW FontOf(HWND control) {
  LOGFONTW font = {};
  GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
  return font;
}

class TarvikWin32Window : public ::testing::Test {
 protected:
  void SetUp() override {
    ostrel_test::PutFile(hosts_, kLocal);
    ASSERT_EQ(window_.LoadError(), "");
    window_.Open();
  }

  std::vector<std::string> Shown() {
    std::vector<std::string> items;
    ListBoxModel list(window_.List1());
    for (int i = 0; i < list.Count(); ++i) items.push_back(list.ItemAt(i));
    return items;
  }

  std::string Hosts() const { return ostrel_test::FileBytes(hosts_); }

  ostrel_test::TempFolder dir_;
  std::string hosts_ = dir_.Child("hosts");
  test_support::MessageRecorder messages_;
  Form1 window_{hosts_, FileHostsWriter(hosts_)};
};

TEST_F(TarvikWin32Window, OpensAsItsLayoutSays) {
  HWND hwnd = window_.window().hwnd();
  EXPECT_EQ(forms::ControlText(hwnd), "Ostrel - Tarvik");
  RECT client;
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 465);
  EXPECT_EQ(client.bottom, 306);
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_EQ(test_support::WindowBackColour(hwnd), RGB(255, 128, 0));
  EXPECT_EQ(test_support::ControlBackColour(hwnd, window_.List1(), WM_CTLCOLORLISTBOX), RGB(255, 255, 255));

  const LOGFONTW font = FontOf(window_.Text1());
  EXPECT_EQ(font.lfWeight, 700);
  EXPECT_EQ(font.lfHeight, -12);  // 9 points
  EXPECT_STREQ(font.lfFaceName, L"Calibri");
  EXPECT_EQ(forms::ControlText(window_.Text1()), "www.situsanda.com");
  EXPECT_EQ(GetFocus(), window_.Text1());
  EXPECT_EQ(GetNextDlgTabItem(hwnd, window_.Text1(), FALSE), window_.List1());

  EXPECT_EQ(Shown(), Defaults());
  EXPECT_EQ(Hosts(), kLocal + Block(Defaults()));
  EXPECT_TRUE(messages_.messages().empty());
}

// What a screen reader names the text box and the list: the layout's names, in the
// window's language; the text box's value stays what was typed.
TEST_F(TarvikWin32Window, TheTextBoxAndListAreNamedForScreenReaders) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const auto name_of = [](HWND control) {
    IAccessible* object = nullptr;
    std::wstring name;
    if (SUCCEEDED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&object)))) {
      VARIANT self;
      VariantInit(&self);
      self.vt = VT_I4;
      self.lVal = CHILDID_SELF;
      BSTR text = nullptr;
      if (object->get_accName(self, &text) == S_OK) name.assign(text, SysStringLen(text));
      SysFreeString(text);
      object->Release();
    }
    return name;
  };
  EXPECT_EQ(name_of(window_.Text1()), L"Nama situs yang akan diblokir");
  EXPECT_EQ(name_of(window_.List1()), L"Daftar situs yang diblokir");
  EXPECT_EQ(forms::ControlText(window_.Text1()), "www.situsanda.com");
  CoUninitialize();
}

TEST_F(TarvikWin32Window, AddRemoveAndClearThroughTheButtons) {
  Type(window_.Text1(), "ads.example.com");
  Click(window_.Command2());
  Click(window_.Command2());
  EXPECT_EQ(Shown(), With(Defaults(), {"ads.example.com", "ads.example.com"}));
  EXPECT_EQ(SendMessageW(window_.List1(), LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_EQ(Hosts(), kLocal + Block(With(Defaults(), {"ads.example.com", "ads.example.com"})));

  SendMessageW(window_.List1(), LB_SETCURSEL, 0, 0);
  Click(window_.Command3());
  std::vector<std::string> expected = With(Defaults(), {"ads.example.com", "ads.example.com"});
  expected.erase(expected.begin());
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(Hosts(), kLocal + Block(expected));

  Click(window_.kovabutton2());
  EXPECT_EQ(forms::ControlText(window_.Text1()), "");
  EXPECT_EQ(Shown(), expected);
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(TarvikWin32Window, RefusalsAreToldAndChangeNothing) {
  const std::string before = Hosts();
  Click(window_.Command3());  // nothing selected
  Type(window_.Text1(), "http://a.com");
  Click(window_.Command2());
  ASSERT_EQ(messages_.messages().size(), 2u);
  EXPECT_EQ(messages_.messages()[0],
            (MessageText{"Silahkan Pilih Web yang Akan Di Hapus", "Ostrel Utilities", MessageBoxIcon::kCritical}));
  EXPECT_EQ(messages_.messages()[1].title, "Ostrel Utilities");
  EXPECT_EQ(messages_.messages()[1].icon, MessageBoxIcon::kWarning);
  EXPECT_EQ(messages_.owners()[0], window_.window().hwnd());
  EXPECT_EQ(Shown(), Defaults());
  EXPECT_EQ(Hosts(), before);
}

}  // namespace
}  // namespace site_filter
