// The work thread behind every window's background work: the work runs off
// the calling thread, what it returns reaches the way back, and the thread
// is waited for before it goes.
#include "forms/background_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace forms {
namespace {

TEST(BackgroundThread, RunsTheWorkElsewhereAndPostsItsResultBack) {
  std::promise<std::function<void()>> posted;
  std::thread::id worked_on;
  std::thread::id posted_from;
  BackgroundThread thread([&](std::function<void()> result) {
    posted_from = std::this_thread::get_id();
    posted.set_value(std::move(result));
  });
  int delivered = 0;
  thread.Run([&]() -> std::function<void()> {
    worked_on = std::this_thread::get_id();
    return [&delivered] { ++delivered; };
  });
  std::function<void()> result = posted.get_future().get();
  thread.Wait();
  EXPECT_NE(worked_on, std::this_thread::get_id());
  EXPECT_EQ(posted_from, worked_on);
  EXPECT_EQ(delivered, 0);  // the way back runs it, on the window thread
  result();
  EXPECT_EQ(delivered, 1);
}

// Work that returns nothing posts nothing; a thread that goes waits for the
// work in flight, so nothing it captured is left to a thread still running.
TEST(BackgroundThread, PostsNothingForNoResultAndWaitsBeforeItGoes) {
  std::atomic<int> posts = 0;
  std::atomic<bool> finished = false;
  std::promise<void> started;
  std::promise<void> go;
  {
    BackgroundThread thread([&](std::function<void()>) { ++posts; });
    thread.Run([&]() -> std::function<void()> {
      started.set_value();
      go.get_future().wait();
      finished = true;
      return {};
    });
    started.get_future().wait();
    go.set_value();
  }
  EXPECT_TRUE(finished);
  EXPECT_EQ(posts, 0);
}

}  // namespace
}  // namespace forms
