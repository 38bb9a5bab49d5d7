/*
 * Builds the per-thread hook chains and the per-control hook table. MessageHooks::Install makes
 * one HookEntryPoint for each window and attaches it to a WindowProcedures chain, which is stored
 * innermost first. Deliver copies a window's chain, and CallThrough recurses from its outermost
 * entry inward to the `own` procedure. Each entry point's Handle calls its client before, then the
 * inner chain unless the message was handled, then after. Clear detaches an entry point and
 * disarms it, so a copy still held by a message in flight only forwards.
 */
#include "styled_button/control/message_hooks.h"

#include <algorithm>
#include <utility>

namespace styled_button {

bool MessageList::Contains(std::int32_t message) const {
  if (count == kAllMessages) return true;
  // A count of -1 matches everything. Otherwise only the first `count` entries are searched,
  // clamped to the vector's size, so any other negative count matches nothing.
  const auto used = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), messages.size());
  const auto end = messages.begin() + static_cast<std::ptrdiff_t>(used);
  return std::find(messages.begin(), end, message) != end;
}

void MessageList::Add(std::int32_t message) {
  if (message == kAllMessages) {
    count = kAllMessages;
    return;
  }
  // A list that already means every message stays so; counting on from -1 would
  // turn it into an empty one.
  if (count == kAllMessages) return;
  // Duplicates are not checked: adding a message twice stores it twice, which Contains treats the
  // same as once.
  messages.push_back(message);
  ++count;
}

std::intptr_t HookEntryPoint::Handle(HookedMessage& message, const WindowProcedures::Procedure& inner) const {
  bool handled = false;
  std::intptr_t result = 0;
  // If the before-call sets `handled`, the inner chain is skipped, but the after-call still runs
  // with that `handled` flag and the `result` the before-call left.
  if (client_ && before.Contains(message.message)) client_->Subclass_WndProc(true, handled, result, message);
  if (!handled) result = inner(message);
  // The control may have been removed while the inner chain ran.
  if (client_ && after.Contains(message.message)) client_->Subclass_WndProc(false, handled, result, message);
  return result;
}

void HookEntryPoint::Disarm() {
  // Assigning empty lists sets count to 0, so Contains matches nothing on either side.
  before = {};
  after = {};
  client_ = nullptr;
}

WindowProcedures& WindowProcedures::ForThisThread() {
  // Each thread gets its own instance, created on that thread's first call.
  thread_local WindowProcedures procedures;
  return procedures;
}

std::intptr_t WindowProcedures::Deliver(HookedMessage message, const Procedure& own) {
  const auto found = chains_.find(message.window);
  // A window with no chain goes straight to `own`, or answers 0 when none was passed.
  if (found == chains_.end()) return own ? own(message) : 0;
  // A copy: controls may hook or unhook while the message travels, and the entry
  // points on its way must outlive the journey.
  const Chain chain = found->second;
  return CallThrough(chain, chain.size(), message, own);
}

std::intptr_t WindowProcedures::CallThrough(const Chain& chain, std::size_t depth, HookedMessage& message,
                                            const Procedure& own) {
  // With the chain [A, B], depth 2 runs B's Handle. B's inner procedure recurses to depth 1, which
  // runs A, and A's inner procedure reaches depth 0, which runs `own`.
  if (depth == 0) return own ? own(message) : 0;
  return chain[depth - 1]->Handle(message,
                                  [&](HookedMessage& inner) { return CallThrough(chain, depth - 1, inner, own); });
}

bool WindowProcedures::IsHooked(WindowHandle window) const { return chains_.contains(window); }

std::size_t WindowProcedures::ChainLength(WindowHandle window) const {
  const auto found = chains_.find(window);
  return found == chains_.end() ? 0 : found->second.size();
}

void WindowProcedures::Attach(WindowHandle window, std::shared_ptr<HookEntryPoint> entry) {
  // Pushing at the back makes the newest entry outermost, because CallThrough starts at the last
  // index.
  chains_[window].push_back(std::move(entry));
}

void WindowProcedures::Detach(WindowHandle window, const HookEntryPoint* entry) {
  const auto found = chains_.find(window);
  if (found == chains_.end()) return;
  // Entries are matched by pointer identity. An emptied chain is erased so IsHooked reports false
  // again.
  std::erase_if(found->second, [entry](const auto& link) { return link.get() == entry; });
  if (found->second.empty()) chains_.erase(found);
}

const char* DescribeHookStatus(HookStatus status) {
  switch (status) {
    case HookStatus::kOk: return "ok";
    case HookStatus::kNoWindow: return "no window to hook";
    case HookStatus::kNotHooked: return "the window is not hooked";
    case HookStatus::kBadWhenFlag: return "the when-flag must be 1, 2 or 3";
  }
  // Reached only for a value outside the enumerators.
  return "unknown hook status";
}

MessageHooks::MessageHooks(MessageHookClient& client, WindowProcedures& procedures)
    : client_(client), procedures_(procedures) {}

MessageHooks::~MessageHooks() { RemoveAll(); }

MessageHooks::InstallResult MessageHooks::Install(WindowHandle window) {
  if (window == 0) return {HookStatus::kNoWindow, 0};
  // The index comes from pointer difference, so it matches the one Install gave the first time.
  if (const Entry* existing = Find(window))
    return {HookStatus::kOk, static_cast<std::size_t>(existing - entries_.data())};
  // A freed slot is reused before the vector grows, so the indexes of other entries never shift.
  auto free = std::find_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.window == 0; });
  if (free == entries_.end()) free = entries_.insert(entries_.end(), Entry{});
  free->window = window;
  free->entryPoint = std::make_shared<HookEntryPoint>(&client_);
  procedures_.Attach(window, free->entryPoint);
  return {HookStatus::kOk, static_cast<std::size_t>(free - entries_.begin())};
}

HookStatus MessageHooks::AddMessage(WindowHandle window, std::int32_t message, int when) {
  // The flag is a bit set: 1 adds to the after list, 2 to the before list, and 3 to both.
  if (when < kHookAfter || when > kHookBoth) return HookStatus::kBadWhenFlag;
  Entry* entry = Find(window);
  if (!entry) return window == 0 ? HookStatus::kNoWindow : HookStatus::kNotHooked;
  if (when & kHookAfter) entry->entryPoint->after.Add(message);
  if (when & kHookBefore) entry->entryPoint->before.Add(message);
  return HookStatus::kOk;
}

HookStatus MessageHooks::Remove(WindowHandle window) {
  Entry* entry = Find(window);
  if (!entry) return window == 0 ? HookStatus::kNoWindow : HookStatus::kNotHooked;
  Clear(*entry);
  return HookStatus::kOk;
}

void MessageHooks::RemoveAll() {
  // Free slots are skipped, and cleared entries stay in the vector as free slots.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
    if (entry->window != 0) Clear(*entry);
}

const MessageList* MessageHooks::AfterList(WindowHandle window) const {
  const Entry* entry = Find(window);
  return entry ? &entry->entryPoint->after : nullptr;
}

const MessageList* MessageHooks::BeforeList(WindowHandle window) const {
  const Entry* entry = Find(window);
  return entry ? &entry->entryPoint->before : nullptr;
}

MessageHooks::Entry* MessageHooks::Find(WindowHandle window) {
  // The non-const overload reuses the const search, so both overloads share one lookup rule.
  return const_cast<Entry*>(std::as_const(*this).Find(window));
}

const MessageHooks::Entry* MessageHooks::Find(WindowHandle window) const {
  // Window 0 marks a free slot, so it must never match.
  if (window == 0) return nullptr;
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [window](const Entry& e) { return e.window == window; });
  return found == entries_.end() ? nullptr : &*found;
}

void MessageHooks::Clear(Entry& entry) {
  // Detaching comes before disarming. A chain copy held by a message in flight keeps the entry
  // point alive through its shared_ptr, and after Disarm it only forwards.
  procedures_.Detach(entry.window, entry.entryPoint.get());
  entry.entryPoint->Disarm();
  entry.entryPoint.reset();
  // Resetting the window to 0 frees the slot for Install to reuse.
  entry.window = 0;
}

}  // namespace styled_button
