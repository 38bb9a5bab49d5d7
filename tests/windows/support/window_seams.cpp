/*
 * Installs test handlers into the forms layer's message, folder-chooser and modal-runner seams,
 * and records what the windows asked of them. Each constructor registers a lambda that captures
 * this, and each destructor passes an empty handler back, so each helper serves its seam only
 * while it lives.
 */
#include "window_seams.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include "forms/qt/folder_chooser.h"
#include "forms/qt/modal.h"

namespace test_support {

MessageRecorder::MessageRecorder() {
  forms::SetMessageHandler([this](QWidget* parent, const forms::MessageText& message) {
    messages_.push_back(message);
    parents_.push_back(parent);
  });
}

MessageRecorder::~MessageRecorder() { forms::SetMessageHandler({}); }

FolderAnswers::FolderAnswers(std::deque<QString> answers) : answers_(std::move(answers)) {
  forms::SetFolderChooser([this](QWidget*, const QString& title) -> std::optional<QString> {
    titles_.push_back(title);
    if (answers_.empty()) return std::nullopt;
    const QString answer = answers_.front();
    answers_.pop_front();
    // A queued null QString stands for a cancelled chooser and gives nullopt, just as an exhausted
    // queue does.
    if (answer.isNull()) return std::nullopt;
    return answer;
  });
}

FolderAnswers::~FolderAnswers() { forms::SetFolderChooser({}); }

DialogScripts::DialogScripts(std::deque<Script> scripts) : scripts_(std::move(scripts)) {
  // The dialog is shown, not executed, so the script runs at once on the test's own thread.
  forms::SetModalRunner([this](QDialog& dialog) {
    shown_.push_back(dialog.windowTitle());
    dialog.setModal(true);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    if (!scripts_.empty()) {
      Script script = std::move(scripts_.front());
      scripts_.pop_front();
      script(dialog);
    }
    // Still visible after its script means nothing closed it; rejecting it keeps the caller from
    // waiting.
    if (dialog.isVisible()) {
      ++left_open_;
      dialog.reject();
    }
  });
}

DialogScripts::~DialogScripts() { forms::SetModalRunner({}); }

}  // namespace test_support
