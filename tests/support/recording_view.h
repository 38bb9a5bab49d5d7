// A window view for the presenters' tests: it records, in order, every call a
// presenter makes of it, holds the controls' texts, lists and ticks the test
// sets, clicks by control name, and answers the folder chooser and the
// dialogs from queues. A dialog it loads shares its record. Work for another
// thread runs at once, or, once the test holds it, waits until it is released.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "forms/form_view.h"

namespace test_support {

class RecordingView;

// What the next dialog loaded does: its script runs while it is shown
// modally; with an error it is not built.
struct DialogAnswer {
  using Script = std::function<void(RecordingView& dialog)>;
  // A dialog built, and what the user does in it.
  DialogAnswer(Script script) : script(std::move(script)) {}  // NOLINT: a script is an answer
  // A dialog that cannot be built, and why.
  static DialogAnswer NotBuilt(std::string error) {
    DialogAnswer answer({});
    answer.error = std::move(error);
    return answer;
  }

  Script script;
  std::string error;
};

// A message as shown: over which window, and the message.
struct Shown {
  std::string over;
  forms::MessageText message;

  bool operator==(const Shown&) const = default;
};

class RecordingView final : public forms::FormView {
 public:
  explicit RecordingView(std::string name = "main");

  // The calls of every window of this record, each "<window>: <call>".
  const std::vector<std::string>& calls() const { return record_->calls; }
  const std::vector<Shown>& messages() const { return record_->messages; }
  // The messages alone, whichever window showed them.
  std::vector<forms::MessageText> MessageTexts() const;
  void ClearRecord();

  // The chooser's answers (nullopt: cancelled) and the dialogs', in order.
  void AnswerFolders(std::deque<std::optional<std::string>> answers) { record_->folders = std::move(answers); }
  void AnswerDialogs(std::deque<DialogAnswer> answers) { record_->dialogs = std::move(answers); }

  // What the user does.
  void Type(const std::string& control, const std::string& text) { texts_[control] = text; }
  void Tick(const std::string& control, bool ticked) { checked_[control] = ticked; }
  void Select(const std::string& list, int index) { selections_[list] = index; }
  // Runs the control's click handler, unless the control is disabled (a
  // window system delivers no click then); a control without one fails the test.
  void Click(const std::string& control);
  // The close button: closes the window unless the handler says no.
  void AskToClose();
  // Runs the window's key handler as the key pressed with the focus on
  // `focus`; a window without one fails the test.
  void Press(forms::WindowKey key, const std::string& focus);

  const std::vector<std::string>& Items(const std::string& list) { return lists_[list]; }
  bool closed() const { return closed_; }
  bool Enabled(const std::string& control) const { return !disabled_.contains(control); }

  // From now on work for another thread waits until released; released, it
  // runs and its result is delivered, as if the window's loop took it then.
  void HoldBackground() { hold_background_ = true; }
  std::size_t HeldBackground() const { return held_.size(); }
  // Releases the oldest held work; none held fails the test.
  void ReleaseBackground();

  void OnClick(const std::string& control, std::function<void()> handler) override;
  void OnKey(std::function<void(forms::WindowKey key, const std::string& focus)> handler) override;
  std::string Text(const std::string& control) const override;
  void SetEnabled(const std::string& control, bool enabled) override;
  void SetText(const std::string& control, const std::string& text) override;
  bool Checked(const std::string& control) const override;
  void ShowInClear(const std::string& control, bool clear) override;
  int ListCount(const std::string& list) const override;
  std::string ListItem(const std::string& list, int index) const override;
  void AppendListItem(const std::string& list, const std::string& item) override;
  void RemoveListItem(const std::string& list, int index) override;
  int ListSelection(const std::string& list) const override;
  void Show(std::function<void()> shown) override;
  void Close() override;
  void OnCloseRequest(std::function<bool()> handler) override { close_request_ = std::move(handler); }
  void RunInBackground(forms::BackgroundWork work) override;
  void ShowMessage(const forms::MessageText& message) override;
  std::optional<std::string> ChooseFolder(const std::string& title) override;
  std::string FileNameBytes(const std::string& text) const override { return text; }
  std::string FileNameText(std::string_view bytes) const override { return std::string(bytes); }
  forms::LoadedForm LoadDialog(const std::string& layout, std::span<const forms::RequiredControl> required) override;
  void RunModal() override;

 private:
  struct Record {
    std::vector<std::string> calls;
    std::vector<Shown> messages;
    std::deque<std::optional<std::string>> folders;
    std::deque<DialogAnswer> dialogs;
  };
  RecordingView(std::string name, std::shared_ptr<Record> record, std::function<void(RecordingView&)> script);
  void Log(const std::string& call) const { record_->calls.push_back(name_ + ": " + call); }

  std::string name_;
  std::shared_ptr<Record> record_;
  std::function<void(RecordingView&)> script_;
  std::map<std::string, std::function<void()>> clicks_;
  std::function<void(forms::WindowKey, const std::string&)> keys_;
  std::map<std::string, std::string> texts_;
  std::map<std::string, bool> checked_;
  std::map<std::string, std::vector<std::string>> lists_;
  std::map<std::string, int> selections_;
  std::set<std::string> disabled_;
  std::function<bool()> close_request_;
  bool hold_background_ = false;
  std::deque<forms::BackgroundWork> held_;
  bool closed_ = false;
};

}  // namespace test_support
