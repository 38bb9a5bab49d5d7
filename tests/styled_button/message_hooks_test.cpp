/*
 * Tests MessageHooks, which installs a client's hook on a window held in a shared
 * WindowProcedures, keeps per-window lists of messages to report before and/or after the window's
 * own handling, and removes hooks again. Send pushes a message through the procedures with an own
 * handler that logs "own N" and returns 5, while RecordingClient appends each hook call to the
 * same log, so every test compares one ordered log. The cases cover list matching with
 * kAllMessages, a before call that handles the message, refused requests, reuse of table entries,
 * several controls chained on one parent and removed in every order, removal during delivery, and
 * unhooking when a table is destroyed.
 */
#include "styled_button/control/message_hooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace styled_button {
namespace {

constexpr WindowHandle kParent = 0x2000;
constexpr WindowHandle kSurface = 0x1000;

// Every call lands in one shared log as "<name> before|after <message>".
struct RecordingClient final : MessageHookClient {
  // The log is held by reference and must outlive the client; the fixture's log does, since every
  // Hooked is destroyed inside its test.
  RecordingClient(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}

  // A before call with handle_before set marks the message handled and sets the result to 77, so
  // Send returning 77 instead of 5 shows that the hook's result replaced the window's own.
  void Subclass_WndProc(bool before, bool& handled, std::intptr_t& result, HookedMessage& message) override {
    log.push_back(name + (before ? " before " : " after ") + std::to_string(message.message));
    if (before && handle_before) {
      handled = true;
      result = 77;
    }
    // on_call runs after the log line is written, so the call that triggers an action mid-delivery
    // is already recorded.
    if (on_call) on_call();
  }

  std::string name;
  std::vector<std::string>& log;
  bool handle_before = false;
  std::function<void()> on_call;
};

// client is declared before hooks, so it is built before hooks takes a reference to it and
// destroyed after hooks.
struct Hooked {
  Hooked(std::string name, std::vector<std::string>& log, WindowProcedures& procedures)
      : client(std::move(name), log), hooks(client, procedures) {}
  RecordingClient client;
  MessageHooks hooks;
};

class MessageHooksTest : public ::testing::Test {
 protected:
  // A return of 5 means the own handler's result came through unchanged; 77 means a before hook
  // handled the message.
  std::intptr_t Send(WindowHandle window, std::int32_t message) {
    return procedures.Deliver({window, message, 1, 2}, [this](HookedMessage& m) {
      log.push_back("own " + std::to_string(m.message));
      return std::intptr_t{5};
    });
  }

  // A unique_ptr lets a test destroy a control at a chosen moment with reset, even during
  // delivery.
  std::unique_ptr<Hooked> MakeHooked(const std::string& name) {
    return std::make_unique<Hooked>(name, log, procedures);
  }

  std::vector<std::string> log;
  WindowProcedures procedures;
};

TEST_F(MessageHooksTest, ListedMessagesAreReportedAroundTheWindowsOwnHandling) {
  struct Case {
    const char* what;
    // Each pair is passed to AddMessage as message and when flag.
    std::vector<std::pair<std::int32_t, int>> adds;  // message, when-flags
    std::int32_t sent;
    std::vector<std::string> expected;
  };
  // Example: in the last case kAllMessages is added first and 6 later, and message 21 still
  // reaches the after call, so a later add does not narrow an all-messages list.
  const std::vector<Case> cases = {
      {"after list", {{675, kHookAfter}}, 675, {"own 675", "c after 675"}},
      {"before list", {{675, kHookBefore}}, 675, {"c before 675", "own 675"}},
      {"both lists", {{6, kHookBoth}}, 6, {"c before 6", "own 6", "c after 6"}},
      {"unlisted message", {{675, kHookAfter}, {794, kHookAfter}}, 21, {"own 21"}},
      {"second of two", {{675, kHookAfter}, {794, kHookAfter}}, 794, {"own 794", "c after 794"}},
      {"-1 means all", {{kAllMessages, kHookAfter}}, 12345, {"own 12345", "c after 12345"}},
      {"-1 stays all after a later add", {{kAllMessages, kHookAfter}, {6, kHookAfter}}, 21, {"own 21", "c after 21"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log is cleared and a fresh Hooked is made for each case, so no lists or hooks carry over
    // between cases.
    log.clear();
    auto hooked = MakeHooked("c");
    ASSERT_TRUE(hooked->hooks.Install(kSurface));
    for (const auto& [message, when] : c.adds)
      ASSERT_EQ(hooked->hooks.AddMessage(kSurface, message, when), HookStatus::kOk);
    // Every case expects 5 because none sets handle_before, so the window's own result is always
    // returned.
    EXPECT_EQ(Send(kSurface, c.sent), 5);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(MessageHooksTest, ListsKeepTheirCounts) {
  auto hooked = MakeHooked("c");
  ASSERT_TRUE(hooked->hooks.Install(kSurface));
  hooked->hooks.AddMessage(kSurface, 675, kHookAfter);
  hooked->hooks.AddMessage(kSurface, 794, kHookAfter);
  hooked->hooks.AddMessage(kSurface, 21, kHookBefore);
  // count tracks how many messages are listed: here two after messages and one before message.
  EXPECT_EQ(hooked->hooks.AfterList(kSurface)->count, 2);
  EXPECT_EQ(hooked->hooks.AfterList(kSurface)->messages, (std::vector<std::int32_t>{675, 794}));
  EXPECT_EQ(hooked->hooks.BeforeList(kSurface)->count, 1);
  hooked->hooks.AddMessage(kSurface, kAllMessages, kHookBefore);
  // Once kAllMessages is added, count holds kAllMessages instead of the number of listed messages.
  EXPECT_EQ(hooked->hooks.BeforeList(kSurface)->count, kAllMessages);
}

TEST_F(MessageHooksTest, ABeforeCallThatHandlesTheMessageKeepsItFromTheWindow) {
  auto hooked = MakeHooked("c");
  ASSERT_TRUE(hooked->hooks.Install(kSurface));
  hooked->hooks.AddMessage(kSurface, 6, kHookBoth);
  hooked->client.handle_before = true;
  // The own handler is skipped, so "own 6" is missing and 77 is returned, yet the after call still
  // runs.
  EXPECT_EQ(Send(kSurface, 6), 77);
  EXPECT_EQ(log, (std::vector<std::string>{"c before 6", "c after 6"}));
}

TEST_F(MessageHooksTest, BadRequestsAreRefusedWithAReason) {
  auto hooked = MakeHooked("c");
  // These checks come before any Install, so AddMessage and Remove report kNotHooked rather than a
  // flag error.
  EXPECT_EQ(hooked->hooks.Install(0).status, HookStatus::kNoWindow);
  EXPECT_EQ(hooked->hooks.AddMessage(kSurface, 6, kHookAfter), HookStatus::kNotHooked);
  EXPECT_EQ(hooked->hooks.Remove(kSurface), HookStatus::kNotHooked);
  ASSERT_TRUE(hooked->hooks.Install(kSurface));
  // Both 0 and 4 are refused; the other tests accept kHookBefore, kHookAfter and kHookBoth.
  EXPECT_EQ(hooked->hooks.AddMessage(kSurface, 6, 0), HookStatus::kBadWhenFlag);
  EXPECT_EQ(hooked->hooks.AddMessage(kSurface, 6, 4), HookStatus::kBadWhenFlag);
  EXPECT_STREQ(DescribeHookStatus(HookStatus::kNotHooked), "the window is not hooked");
}

TEST_F(MessageHooksTest, TheTableReusesFreedEntriesAndHooksAWindowOnce) {
  auto hooked = MakeHooked("c");
  // Install returns an index and also tests true on success, as the other tests' ASSERT_TRUE uses.
  EXPECT_EQ(hooked->hooks.Install(kSurface).index, 0u);
  EXPECT_EQ(hooked->hooks.Install(kParent).index, 1u);
  // Installing kSurface again returns its existing index 0 and adds no second link to its chain.
  EXPECT_EQ(hooked->hooks.Install(kSurface).index, 0u);
  EXPECT_EQ(procedures.ChainLength(kSurface), 1u);
  ASSERT_EQ(hooked->hooks.Remove(kSurface), HookStatus::kOk);
  // Remove keeps the entry but sets its window to 0, which frees it for reuse.
  EXPECT_EQ(hooked->hooks.Entries()[0].window, 0u);
  EXPECT_FALSE(procedures.IsHooked(kSurface));
  // The new window takes the freed index 0, so the table stays at two entries.
  EXPECT_EQ(hooked->hooks.Install(0x3000).index, 0u);
  EXPECT_EQ(hooked->hooks.Entries().size(), 2u);
  hooked->hooks.RemoveAll();
  EXPECT_FALSE(procedures.IsHooked(kParent));
  EXPECT_FALSE(procedures.IsHooked(0x3000));
  // After RemoveAll, delivery reaches only the own handler and logs nothing from the client.
  EXPECT_EQ(Send(kParent, 6), 5);
  EXPECT_EQ(log, (std::vector<std::string>{"own 6"}));
}

// Three controls hook one parent window, the latest outermost; removing them in
// any order leaves the others whole and the removed one silent.
TEST_F(MessageHooksTest, ControlsSharingAParentRemoveTheirHooksInAnyOrder) {
  // Starting from the sorted order, next_permutation visits all six removal orders before
  // returning false.
  std::array<int, 3> order = {0, 1, 2};
  do {
    // The order is traced as a three-digit number, so {2, 0, 1} shows as "201".
    SCOPED_TRACE("removal order " + std::to_string(order[0] * 100 + order[1] * 10 + order[2]));
    std::vector<std::unique_ptr<Hooked>> controls;
    for (const char* name : {"a", "b", "c"}) {
      controls.push_back(MakeHooked(name));
      ASSERT_TRUE(controls.back()->hooks.Install(kParent));
      controls.back()->hooks.AddMessage(kParent, 6, kHookBoth);
    }
    std::vector<std::string> alive = {"a", "b", "c"};
    for (int gone : order) {
      controls[gone]->hooks.RemoveAll();
      std::erase(alive, controls[gone]->client.name);
      log.clear();
      EXPECT_EQ(Send(kParent, 6), 5);
      std::vector<std::string> expected;
      // Before calls run from the latest installed to the earliest, then the own handler, then
      // after calls from the earliest to the latest; with b removed this gives "c before 6", "a
      // before 6", "own 6", "a after 6", "c after 6".
      for (auto it = alive.rbegin(); it != alive.rend(); ++it) expected.push_back(*it + " before 6");
      expected.push_back("own 6");
      for (const std::string& name : alive) expected.push_back(name + " after 6");
      EXPECT_EQ(log, expected);
      // The chain length equals the number of controls still hooked.
      EXPECT_EQ(procedures.ChainLength(kParent), alive.size());
    }
    EXPECT_FALSE(procedures.IsHooked(kParent));
  } while (std::next_permutation(order.begin(), order.end()));
}

// outer is installed last, so it is outermost and its before call runs first; that call destroys
// inner, whose before and after calls then never appear.
TEST_F(MessageHooksTest, AHookRemovedWhileAMessageTravelsIsNotCalledAgain) {
  auto inner = MakeHooked("inner");
  auto outer = MakeHooked("outer");
  ASSERT_TRUE(inner->hooks.Install(kParent));
  ASSERT_TRUE(outer->hooks.Install(kParent));
  inner->hooks.AddMessage(kParent, 6, kHookBoth);
  outer->hooks.AddMessage(kParent, 6, kHookBoth);
  // The outer control's before call removes the inner one's hook, then destroys it.
  outer->client.on_call = [&] {
    // on_call is cleared first so only outer's before call destroys inner, and its after call does
    // nothing extra.
    outer->client.on_call = nullptr;
    inner.reset();
  };
  Send(kParent, 6);
  EXPECT_EQ(log, (std::vector<std::string>{"outer before 6", "own 6", "outer after 6"}));
  EXPECT_EQ(procedures.ChainLength(kParent), 1u);
}

TEST_F(MessageHooksTest, AGoneTableTakesItsHooksWithIt) {
  {
    auto hooked = MakeHooked("c");
    ASSERT_TRUE(hooked->hooks.Install(kSurface));
    ASSERT_TRUE(hooked->hooks.Install(kParent));
    hooked->hooks.AddMessage(kSurface, kAllMessages, kHookBoth);
  }
  EXPECT_FALSE(procedures.IsHooked(kSurface));
  EXPECT_FALSE(procedures.IsHooked(kParent));
  // The kAllMessages list on kSurface no longer produces calls, so only "own 675" is logged.
  EXPECT_EQ(Send(kSurface, 675), 5);
  EXPECT_EQ(log, (std::vector<std::string>{"own 675"}));
}

}  // namespace
}  // namespace styled_button
