// Every window of the programs on Qt: built from its stored layout, it shows
// what its presenter tells it and hands the presenter its clicks and keys.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <span>
#include <string>

#include "forms/form_view.h"
#include "forms/qt/background_runner.h"
#include "forms/qt/form_builder.h"

namespace forms {

class WidgetFormView final : public FormView {
 public:
  // The window stored as `layouts` + `name` + ".json" (a resource folder such
  // as ":/selmor/layouts/"), built hidden: a dialog of `owner`, or a main
  // window without one. Refused when a `required` control is missing.
  static Loaded<WidgetFormView> Load(const QString& layouts, const std::string& name, QWidget* owner,
                                     std::span<const RequiredControl> required);

  QWidget& widget() { return *window_; }
  // The control's widget by its key; null for none.
  QWidget* Control(const std::string& key) const { return form_.Control(key); }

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
  void OnCloseRequest(std::function<bool()> handler) override { close_request_ = std::move(handler); }
  void RunInBackground(BackgroundWork work) override { background_.Run(std::move(work)); }
  void ShowMessage(const MessageText& message) override;
  std::optional<std::string> ChooseFolder(const std::string& title) override;
  std::string FileNameBytes(const std::string& text) const override;
  std::string FileNameText(std::string_view bytes) const override;
  LoadedForm LoadDialog(const std::string& layout, std::span<const RequiredControl> required) override;
  void RunModal() override;

 private:
  WidgetFormView(QString layouts, std::unique_ptr<QWidget> window);
  // Hands the key to the presenter; false when it asked for none.
  bool ReportKey(WindowKey key);
  // Whether a close may go ahead: Close() always may, the user's request when
  // the presenter agrees.
  bool MayClose();

  QString layouts_;
  std::unique_ptr<QWidget> window_;
  Form form_;
  std::function<void(WindowKey key, const std::string& focus)> key_handler_;
  std::function<bool()> close_request_;
  bool closing_ = false;
  // Last: work in flight is waited for before the window goes.
  BackgroundRunner background_;
};

}  // namespace forms
