// Answers the Win32 windows' message boxes, folder browser and dialogs in
// tests, so that no test waits on a person, and sends them input as window
// messages. Each helper holds its seam while it lives.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/message_text.h"

namespace forms {
class FormWindow;
}

namespace test_support {

class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  const std::vector<forms::MessageText>& messages() const { return messages_; }
  // The window each message was shown over.
  const std::vector<HWND>& owners() const { return owners_; }

 private:
  std::vector<forms::MessageText> messages_;
  std::vector<HWND> owners_;
};

// The folder browser answers with the queued paths (nullopt: the user
// cancelled) and keeps the titles it was asked with.
class FolderAnswers {
 public:
  explicit FolderAnswers(std::deque<std::optional<std::string>> answers);
  ~FolderAnswers();
  const std::vector<std::string>& titles() const { return titles_; }

 private:
  std::deque<std::optional<std::string>> answers_;
  std::vector<std::string> titles_;
};

// Each modal dialog shown is driven by the next queued script with messages
// on the shown dialog. The runner records whether the dialog's owner was
// disabled and how many dialogs a script left open.
class DialogScripts {
 public:
  using Script = std::function<void(forms::FormWindow& dialog)>;
  explicit DialogScripts(std::deque<Script> scripts);
  ~DialogScripts();
  // Captions of the dialogs shown, in order.
  const std::vector<std::string>& shown() const { return shown_; }
  int left_open() const { return left_open_; }
  int owner_enabled() const { return owner_enabled_; }

 private:
  std::deque<Script> scripts_;
  std::vector<std::string> shown_;
  int left_open_ = 0;
  int owner_enabled_ = 0;
};

// A press and release of the left mouse button in the window's middle.
void Click(HWND window);
// Replaces the box's text by typing the characters (UTF-8) as WM_CHAR.
void Type(HWND box, const std::string& text);
// Alt with the key, through the window thread's loop.
void PressAltKey(HWND focus, wchar_t key);
// The virtual key pressed and released with the focus on `focus`, through the
// window thread's loop.
void PressKey(HWND focus, WPARAM key);
// The color the window fills its background with.
COLORREF WindowBackColor(HWND window);
// The color of the brush the window gives `control` for `message`
// (WM_CTLCOLORSTATIC, WM_CTLCOLORLISTBOX...); CLR_INVALID for none.
COLORREF ControlBackColor(HWND window, HWND control, UINT message);
// Runs the messages waiting for this thread.
void PumpMessages();
// Runs this thread's messages as they come until `done` holds; false when it
// still does not after five seconds.
bool PumpMessagesUntil(const std::function<bool()>& done);

}  // namespace test_support
