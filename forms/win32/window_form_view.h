// Every window of the programs on Win32: built from its stored layout, it
// shows what its presenter tells it and hands the presenter its clicks and
// keys.
#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "forms/form_view.h"
#include "forms/win32/background_runner.h"
#include "forms/win32/form_window.h"

namespace forms {

class WindowFormView final : public FormView {
 public:
  // The window stored in the program's resources under `name`, built hidden:
  // a dialog of `owner`, or, without one, the main window, whose closing ends
  // the program. Refused when a `required` control is missing.
  static Loaded<WindowFormView> Load(std::wstring_view name, HWND owner, std::span<const RequiredControl> required);

  FormWindow& window() { return window_; }
  HWND hwnd() const { return window_.hwnd(); }
  // The control's window by its key; null for none.
  HWND Control(const std::string& key) const { return window_.Control(key); }

  void OnClick(const std::string& control, std::function<void()> handler) override;
  void OnKey(std::function<void(WindowKey key, const std::string& focus)> handler) override;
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
  void OnCloseRequest(std::function<bool()> handler) override { window_.OnCloseRequest(std::move(handler)); }
  void RunInBackground(BackgroundWork work) override { background_.Run(std::move(work)); }
  void ShowMessage(const MessageText& message) override;
  std::optional<std::string> ChooseFolder(const std::string& title) override;
  std::string FileNameBytes(const std::string& text) const override;
  std::string FileNameText(std::string_view bytes) const override;
  LoadedForm LoadDialog(const std::string& layout, std::span<const RequiredControl> required) override;
  void RunModal() override;

 private:
  explicit WindowFormView(HWND owner) : owner_(owner) {}

  HWND owner_;
  FormWindow window_;
  // Last: work in flight is waited for before the window goes.
  BackgroundRunner background_;
};

}  // namespace forms
