// Answers the windows' modal boxes, folder chooser and dialogs in tests, so
// that no test waits on a person. Each helper holds its seam while it lives.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/qt/message_box.h"

class QDialog;
class QWidget;

namespace test_support {

class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  const std::vector<forms::MessageText>& messages() const { return messages_; }
  // The window each message was shown over.
  const std::vector<QWidget*>& parents() const { return parents_; }

 private:
  std::vector<forms::MessageText> messages_;
  std::vector<QWidget*> parents_;
};

// The folder chooser answers with the queued paths (a null QString: the user
// cancelled) and keeps the titles it was asked with.
class FolderAnswers {
 public:
  explicit FolderAnswers(std::deque<QString> answers);
  ~FolderAnswers();
  const std::vector<QString>& titles() const { return titles_; }

 private:
  std::deque<QString> answers_;
  std::vector<QString> titles_;
};

// Each modal dialog shown is driven by the next queued script, with real
// input on the shown dialog. A script that leaves its dialog open is a test
// failure (recorded), and the dialog is then rejected so nothing waits.
class DialogScripts {
 public:
  using Script = std::function<void(QDialog& dialog)>;
  explicit DialogScripts(std::deque<Script> scripts);
  ~DialogScripts();
  // Captions of the dialogs shown, in order.
  const std::vector<QString>& shown() const { return shown_; }
  int left_open() const { return left_open_; }

 private:
  std::deque<Script> scripts_;
  std::vector<QString> shown_;
  int left_open_ = 0;
};

}  // namespace test_support
