/*
 * Installs test answers for the forms layer's message box, folder browser and modal-dialog runner,
 * and sends windows synthetic input. Each helper sets its seam in its constructor and sets it back
 * to nullptr in its destructor, so the answers hold only while the helper is in scope.
 * DialogScripts runs the next queued script on each modal dialog, then pumps this thread's
 * messages so posted commands take effect before it checks whether the dialog closed.
 */
#include "support/win32_seams.h"

#include <gtest/gtest.h>

#include "forms/win32/control_windows.h"
#include "forms/win32/folder_browser.h"
#include "forms/win32/form_window.h"
#include "forms/win32/message_box.h"
#include "forms/win32/message_loop.h"
#include "forms/win32/modal.h"
#include "platform/utf16_text.h"

namespace test_support {

MessageRecorder::MessageRecorder() {
  // The handler captures this, so the recorder must outlive any message shown while it is
  // installed; messages_ and owners_ grow together, so entry i of each belongs to the same
  // message.
  forms::SetMessageHandler([this](HWND owner, const forms::MessageText& message) {
    messages_.push_back(message);
    owners_.push_back(owner);
  });
}

MessageRecorder::~MessageRecorder() { forms::SetMessageHandler(nullptr); }

FolderAnswers::FolderAnswers(std::deque<std::optional<std::string>> answers) : answers_(std::move(answers)) {
  forms::SetFolderBrowser([this](HWND, const std::string& title) -> std::optional<std::string> {
    titles_.push_back(title);
    // Running out of answers fails the test but still returns nullopt, which reads as a cancelled
    // browser.
    if (answers_.empty()) {
      ADD_FAILURE() << "the folder browser was asked once too often";
      return std::nullopt;
    }
    std::optional<std::string> answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
}

FolderAnswers::~FolderAnswers() { forms::SetFolderBrowser(nullptr); }

DialogScripts::DialogScripts(std::deque<Script> scripts) : scripts_(std::move(scripts)) {
  forms::SetModalRunner([this](forms::FormWindow& dialog) {
    shown_.push_back(dialog.layout().caption);
    HWND owner = GetWindow(dialog.hwnd(), GW_OWNER);
    // A modal dialog should find its owner already disabled, so each count here is a dialog shown
    // over a still-enabled owner.
    if (owner && IsWindowEnabled(owner)) ++owner_enabled_;
    if (scripts_.empty()) {
      ADD_FAILURE() << "no script for the dialog " << dialog.layout().caption;
      return;
    }
    Script script = std::move(scripts_.front());
    scripts_.pop_front();
    script(dialog);
    // Scripts may post messages, such as a close, and this pump lets them run before closed() is
    // read.
    PumpMessages();
    if (!dialog.closed()) ++left_open_;
  });
}

DialogScripts::~DialogScripts() { forms::SetModalRunner(nullptr); }

void Click(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  // The click lands at the client centre; a 100x40 client gives the point 50,20.
  const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
  SendMessageW(window, WM_MOUSEMOVE, 0, middle);
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, middle);
  SendMessageW(window, WM_LBUTTONUP, 0, middle);
}

void Type(HWND box, const std::string& text) {
  forms::SetControlText(box, "");
  // An lParam of 1 is a repeat count of one.
  for (wchar_t ch : platform::Widen(text)) SendMessageW(box, WM_CHAR, ch, 1);
}

void PressAltKey(HWND focus, wchar_t key) {
  // The dialog manager takes the access key from the WM_SYSCHAR that Alt+key
  // gives; Alt's own up and down are left out, since Alt alone would enter
  // the window's menu mode.
  constexpr LPARAM kAltDown = 1 << 29;
  PostMessageW(focus, WM_SYSCHAR, key, kAltDown);
  PumpMessages();
}

void PressKey(HWND focus, WPARAM key) {
  SetFocus(focus);
  PostMessageW(focus, WM_KEYDOWN, key, 1);
  // 0xC0000001 sets bit 30 (the key was down) and bit 31 (it is being released), with a repeat
  // count of 1.
  PostMessageW(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  PumpMessages();
}

COLORREF WindowBackColor(HWND window) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // The erase fills this small bitmap, and one inner pixel gives the colour.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  const COLORREF color = GetPixel(dc, 1, 1);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return color;
}

COLORREF ControlBackColor(HWND window, HWND control, UINT message) {
  HDC dc = CreateCompatibleDC(nullptr);
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(window, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
  DeleteDC(dc);
  LOGBRUSH described = {};
  if (!brush || !GetObjectW(brush, sizeof(described), &described)) return CLR_INVALID;
  return described.lbColor;
}

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) forms::DispatchOne(message);
}

bool PumpMessagesUntil(const std::function<bool()>& done) {
  const ULONGLONG start = GetTickCount64();
  while (!done()) {
    // Each round waits at most 50 ms for input before done is checked again.
    if (GetTickCount64() - start > 5000) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    PumpMessages();
  }
  return true;
}

}  // namespace test_support
