// Window message hooks: a control asks to be called back before and/or after a
// window's own handling of chosen messages. Windows are opaque ids and messages are
// plain numbers, so the table works the same with any toolkit feeding it.
//
// Every hooked window has one chain of entry points, the latest installed outermost.
// A message travels the chain from the outside in, reaches the window's own handling,
// and comes back out; each entry point calls its control before and/or after the part
// of the chain inside it. Several controls may hook one window and remove their hooks
// in any order: a removed entry point leaves the chain at once, and one that is still
// on the stack of a message being delivered only forwards it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "styled_button/control/control_host.h"

namespace styled_button {

// The message numbers the button control listens to.
enum MessageNumber : std::int32_t {
  kMessageActivate = 6,
  kMessageSysColorChange = 21,
  kMessageNcActivate = 134,
  kMessagePointerLeave = 675,
  kMessageThemeChanged = 794,
};

// In a list: every message. As a count: the list means every message.
inline constexpr std::int32_t kAllMessages = -1;

// When-flags of AddMessage.
enum HookWhen : int { kHookAfter = 1, kHookBefore = 2, kHookBoth = 3 };

struct HookedMessage {
  WindowHandle window = 0;
  std::int32_t message = 0;
  std::intptr_t wParam = 0;
  std::intptr_t lParam = 0;
};

// Called for a listed message. `before` tells on which side of the window's own
// handling the call comes; a call made before may set `handled` to keep the inner
// chain and the window from seeing the message, and `result` to what the window
// answers.
class MessageHookClient {
 public:
  virtual void Subclass_WndProc(bool before, bool& handled, std::intptr_t& result, HookedMessage& message) = 0;

 protected:
  ~MessageHookClient() = default;
};

// The messages one entry point calls its control back for.
struct MessageList {
  std::int32_t count = 0;  // kAllMessages: all of them
  std::vector<std::int32_t> messages;

  bool Contains(std::int32_t message) const;
  void Add(std::int32_t message);
};

class HookEntryPoint;

// The chains of the hooked windows of one thread. The host delivers a window's
// messages here once the window has handled them itself; for a hook, the window's
// handling is whatever `own` procedure the delivery passes in (often none).
class WindowProcedures {
 public:
  // The window's own handling of a message, returning its answer.
  using Procedure = std::function<std::intptr_t(HookedMessage&)>;

  WindowProcedures() = default;
  WindowProcedures(const WindowProcedures&) = delete;
  WindowProcedures& operator=(const WindowProcedures&) = delete;

  // The chains every control of this thread installs into by default, and that
  // the host feeds.
  static WindowProcedures& ForThisThread();

  // Runs a message through the window's chain, innermost to `own` (which may be
  // empty, answering 0). Returns what the chain answers.
  std::intptr_t Deliver(HookedMessage message, const Procedure& own = {});

  bool IsHooked(WindowHandle window) const;
  std::size_t ChainLength(WindowHandle window) const;

 private:
  friend class MessageHooks;
  using Chain = std::vector<std::shared_ptr<HookEntryPoint>>;  // innermost first

  void Attach(WindowHandle window, std::shared_ptr<HookEntryPoint> entry);
  void Detach(WindowHandle window, const HookEntryPoint* entry);
  static std::intptr_t CallThrough(const Chain& chain, std::size_t depth, HookedMessage& message, const Procedure& own);

  std::unordered_map<WindowHandle, Chain> chains_;
};

enum class HookStatus {
  kOk,
  kNoWindow,     // window id 0
  kNotHooked,    // this table holds no hook on that window
  kBadWhenFlag,  // a when-flag other than 1, 2 or 3
};

const char* DescribeHookStatus(HookStatus status);

// The hook table a control keeps: one entry per window it hooked.
class MessageHooks {
 public:
  struct Entry {
    WindowHandle window = 0;  // 0: free
    std::shared_ptr<HookEntryPoint> entryPoint;
  };

  struct InstallResult {
    HookStatus status = HookStatus::kOk;
    std::size_t index = 0;
    explicit operator bool() const { return status == HookStatus::kOk; }
  };

  explicit MessageHooks(MessageHookClient& client, WindowProcedures& procedures = WindowProcedures::ForThisThread());
  // Removes whatever is still installed, so no chain keeps calling a gone control.
  ~MessageHooks();
  MessageHooks(const MessageHooks&) = delete;
  MessageHooks& operator=(const MessageHooks&) = delete;

  // Hooks `window` and gives the table index of its entry; hooking a window twice
  // gives the index it already has.
  InstallResult Install(WindowHandle window);
  HookStatus AddMessage(WindowHandle window, std::int32_t message, int when);
  HookStatus Remove(WindowHandle window);
  // Removes every hook, last entry first.
  void RemoveAll();

  const std::vector<Entry>& Entries() const { return entries_; }
  // The lists of a hooked window, or null.
  const MessageList* AfterList(WindowHandle window) const;
  const MessageList* BeforeList(WindowHandle window) const;

 private:
  Entry* Find(WindowHandle window);
  const Entry* Find(WindowHandle window) const;
  void Clear(Entry& entry);

  MessageHookClient& client_;
  WindowProcedures& procedures_;
  std::vector<Entry> entries_;
};

// One window's place in a chain: the control to call back and its two lists.
class HookEntryPoint {
 public:
  explicit HookEntryPoint(MessageHookClient* client) : client_(client) {}

  std::intptr_t Handle(HookedMessage& message, const WindowProcedures::Procedure& inner) const;
  // Empties both lists and forgets the control: from now on it only forwards.
  void Disarm();

  MessageList before;
  MessageList after;

 private:
  MessageHookClient* client_;
};

}  // namespace styled_button
