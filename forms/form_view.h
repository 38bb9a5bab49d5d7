// A window built from its stored layout, as its presenter drives it: the
// controls by their keys in the layout ("Text1", "lblLabels(0)"), what they
// show, the window's modal services and its clicks. Each window system
// implements it once for every window; the presenters hold every decision.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "forms/layout.h"
#include "forms/message_text.h"

namespace forms {

class FormView;

// The keys a window hears when the control with the focus leaves them to it:
// a text box leaves both, a button takes Enter as its own press.
enum class WindowKey { kEnter, kEscape };

// A view built from its layout, or why none could be.
template <typename View>
struct Loaded {
  std::unique_ptr<View> view;
  std::string error;
};
using LoadedForm = Loaded<FormView>;

// Work for a thread other than the window's: it returns what is then run back
// on the window thread with its result, the only place that may touch the
// window or the presenter. The work itself touches neither: the view may
// outlive the presenter, and waits for work in flight before it goes.
using BackgroundWork = std::function<std::function<void()>()>;

class FormView {
 public:
  virtual ~FormView() = default;

  // Runs `handler` on each click of the button or check box.
  virtual void OnClick(const std::string& control, std::function<void()> handler) = 0;
  // Runs `handler` on each Enter or Escape left to the window, with the key of
  // the control that has the focus ("" when none of the layout's has it). A
  // key the handler does nothing with does nothing at all.
  virtual void OnKey(std::function<void(WindowKey key, const std::string& focus)> handler) = 0;

  // A text box's text (UTF-8), and setting it.
  virtual std::string Text(const std::string& control) const = 0;
  virtual void SetText(const std::string& control, const std::string& text) = 0;
  // Enables or disables a control; a disabled one takes no clicks and no
  // focus, and shows that it is disabled.
  virtual void SetEnabled(const std::string& control, bool enabled) = 0;
  // Whether the check box is ticked.
  virtual bool Checked(const std::string& control) const = 0;
  // Shows a password box's text in clear, or masked again with its layout's mask.
  virtual void ShowInClear(const std::string& control, bool clear) = 0;

  // A list box's items and its selected row (-1 when none is selected). A
  // removal leaves nothing selected.
  virtual int ListCount(const std::string& list) const = 0;
  virtual std::string ListItem(const std::string& list, int index) const = 0;
  virtual void AppendListItem(const std::string& list, const std::string& item) = 0;
  virtual void RemoveListItem(const std::string& list, int index) = 0;
  virtual int ListSelection(const std::string& list) const = 0;

  // Shows the window where its layout says, then runs `shown` (when given)
  // once it is up, so that what `shown` asks appears over it.
  virtual void Show(std::function<void()> shown) = 0;
  // Hides the window for good; a modal run of it returns.
  virtual void Close() = 0;
  // Runs `handler` when the user asks to close the window (its close button,
  // the system's close key); the window closes only when it answers true.
  // Close() closes it without asking.
  virtual void OnCloseRequest(std::function<bool()> handler) = 0;
  // Starts `work` on a thread of its own while the window goes on answering
  // and repainting; what it returns runs on the window thread once it is
  // done, from the window's event loop (a modal one included).
  virtual void RunInBackground(BackgroundWork work) = 0;
  // Shows the message modally over the window and returns when it is closed.
  virtual void ShowMessage(const MessageText& message) = 0;

  // The folder chooser over the window: the chosen folder's path as the
  // chooser writes it (UTF-8), nullopt when nothing was chosen.
  virtual std::optional<std::string> ChooseFolder(const std::string& title) = 0;
  // The bytes the file system names a path by that the chooser writes as
  // `text`; and how the chooser reads a name's bytes as text.
  virtual std::string FileNameBytes(const std::string& text) const = 0;
  virtual std::string FileNameText(std::string_view bytes) const = 0;

  // The dialog stored under `layout`, built hidden and owned by this window,
  // or why it could not be built (its layout unreadable, a control missing).
  virtual LoadedForm LoadDialog(const std::string& layout, std::span<const RequiredControl> required) = 0;
  // Shows this dialog modally over its owner; returns when it has closed.
  virtual void RunModal() = 0;
};

}  // namespace forms
