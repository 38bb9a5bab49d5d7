#include "forms/qt/password_char_style.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace forms {
namespace {

class PasswordCharStyle : public QProxyStyle {
 public:
  explicit PasswordCharStyle(QChar mask) : mask_(mask) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* result) const override {
    if (hint == QStyle::SH_LineEdit_PasswordCharacter) return mask_.unicode();
    return QProxyStyle::styleHint(hint, option, widget, result);
  }

 private:
  QChar mask_;
};

}  // namespace

void SetPasswordChar(QLineEdit& edit, QChar mask) {
  auto* style = new PasswordCharStyle(mask);
  // The box owns its style; the box forgets a style that is deleted.
  style->setParent(&edit);
  edit.setStyle(style);
}

}  // namespace forms
