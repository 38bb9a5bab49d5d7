/*
 * Stands in for a window in form tests with no screen. It logs calls, keeps control texts, lists,
 * selections and enabled states in maps, and hands out scripted answers. A view shares its Record
 * with every dialog it loads, so messages, folder answers and dialog answers sit in one set of
 * queues and are used front first. A dialog's script runs in RunModal and must close the view.
 * Background work runs at once unless work is being held; ReleaseBackground runs the oldest held
 * work and then its delivery step.
 */
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

namespace test_support {

// A top-level view gets a fresh record and no script.
RecordingView::RecordingView(std::string name) : RecordingView(std::move(name), std::make_shared<Record>(), {}) {}

RecordingView::RecordingView(std::string name, std::shared_ptr<Record> record,
                             std::function<void(RecordingView&)> script)
    : name_(std::move(name)), record_(std::move(record)), script_(std::move(script)) {}

std::vector<forms::MessageText> RecordingView::MessageTexts() const {
  std::vector<forms::MessageText> texts;
  for (const Shown& shown : record_->messages) texts.push_back(shown.message);
  return texts;
}

void RecordingView::ClearRecord() {
  record_->calls.clear();
  record_->messages.clear();
}

// Clicking a control with no handler fails the test; a click on a disabled control is dropped
// without a failure.
void RecordingView::Click(const std::string& control) {
  auto it = clicks_.find(control);
  if (it == clicks_.end()) {
    ADD_FAILURE() << name_ << " has no click handler for " << control;
    return;
  }
  if (!Enabled(control)) return;
  // A copy: the handler may close the window.
  std::function<void()> handler = it->second;
  handler();
}

void RecordingView::AskToClose() {
  Log("AskToClose");
  // With no close-request handler the view closes; with one, it closes only when the handler
  // returns true.
  if (!close_request_ || close_request_()) Close();
}

void RecordingView::Press(forms::WindowKey key, const std::string& focus) {
  if (!keys_) {
    ADD_FAILURE() << name_ << " has no key handler";
    return;
  }
  // A copy: the handler may close the window.
  auto handler = keys_;
  handler(key, focus);
}

void RecordingView::OnKey(std::function<void(forms::WindowKey key, const std::string& focus)> handler) {
  keys_ = std::move(handler);
}

void RecordingView::OnClick(const std::string& control, std::function<void()> handler) {
  clicks_[control] = std::move(handler);
}

std::string RecordingView::Text(const std::string& control) const {
  auto it = texts_.find(control);
  return it == texts_.end() ? std::string() : it->second;
}

void RecordingView::SetText(const std::string& control, const std::string& text) {
  Log("SetText " + control + "=" + text);
  texts_[control] = text;
}

void RecordingView::SetEnabled(const std::string& control, bool enabled) {
  if (enabled) {
    disabled_.erase(control);
  } else {
    disabled_.insert(control);
  }
}

bool RecordingView::Checked(const std::string& control) const {
  auto it = checked_.find(control);
  return it != checked_.end() && it->second;
}

void RecordingView::ShowInClear(const std::string& control, bool clear) {
  Log("ShowInClear " + control + (clear ? " clear" : " masked"));
}

int RecordingView::ListCount(const std::string& list) const {
  auto it = lists_.find(list);
  return it == lists_.end() ? 0 : static_cast<int>(it->second.size());
}

std::string RecordingView::ListItem(const std::string& list, int index) const {
  auto it = lists_.find(list);
  // An unknown list or an index out of range gives "".
  if (it == lists_.end() || index < 0 || index >= static_cast<int>(it->second.size())) return {};
  return it->second[static_cast<std::size_t>(index)];
}

void RecordingView::AppendListItem(const std::string& list, const std::string& item) { lists_[list].push_back(item); }

void RecordingView::RemoveListItem(const std::string& list, int index) {
  // operator[] creates a missing list as empty, so removing any row from it fails the test.
  std::vector<std::string>& items = lists_[list];
  if (index < 0 || index >= static_cast<int>(items.size())) {
    ADD_FAILURE() << "removed row " << index << " of " << items.size();
    return;
  }
  items.erase(items.begin() + index);
  // Any removal resets the selection to -1, even when the removed row was not the one selected.
  selections_[list] = -1;
}

int RecordingView::ListSelection(const std::string& list) const {
  auto it = selections_.find(list);
  return it == selections_.end() ? -1 : it->second;
}

void RecordingView::Show(std::function<void()> shown) {
  Log("Show");
  if (shown) shown();
}

void RecordingView::Close() {
  Log("Close");
  closed_ = true;
}

void RecordingView::RunInBackground(forms::BackgroundWork work) {
  held_.push_back(std::move(work));
  if (!hold_background_) ReleaseBackground();
}

void RecordingView::ReleaseBackground() {
  if (held_.empty()) {
    ADD_FAILURE() << name_ << " holds no work to release";
    return;
  }
  forms::BackgroundWork work = std::move(held_.front());
  held_.pop_front();
  // The work returns its delivery step, which may be empty, and that step then runs right away.
  const std::function<void()> deliver = work();
  if (deliver) deliver();
}

void RecordingView::ShowMessage(const forms::MessageText& message) {
  Log("Message " + message.text);
  record_->messages.push_back({name_, message});
}

std::optional<std::string> RecordingView::ChooseFolder(const std::string& title) {
  Log("ChooseFolder " + title);
  if (record_->folders.empty()) {
    ADD_FAILURE() << "the folder chooser was asked once too often";
    return std::nullopt;
  }
  // Each queued folder answer is used once, in the order queued.
  std::optional<std::string> answer = record_->folders.front();
  record_->folders.pop_front();
  return answer;
}

forms::LoadedForm RecordingView::LoadDialog(const std::string& layout, std::span<const forms::RequiredControl>) {
  Log("LoadDialog " + layout);
  if (record_->dialogs.empty()) {
    ADD_FAILURE() << "no answer for the dialog " << layout;
    return {nullptr, "no answer"};
  }
  DialogAnswer answer = std::move(record_->dialogs.front());
  record_->dialogs.pop_front();
  // A scripted error makes the load fail with that text, and no view is made.
  if (!answer.error.empty()) return {nullptr, answer.error};
  // The dialog shares this record, so what it shows lands in the same queues the test reads.
  return {std::unique_ptr<RecordingView>(new RecordingView(layout, record_, std::move(answer.script))), {}};
}

void RecordingView::RunModal() {
  Log("RunModal");
  if (script_) script_(*this);
  // A dialog still open after its script has run fails the test.
  if (!closed_) ADD_FAILURE() << name_ << " was left open";
}

}  // namespace test_support
