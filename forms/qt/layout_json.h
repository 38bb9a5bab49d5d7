// Reads a stored layout from its JSON text. Every key is checked: a misspelt
// key is an error rather than a property silently left at its default.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "forms/layout.h"

namespace forms {

struct LayoutResult {
  std::optional<WindowLayout> layout;
  std::string error;  // set when there is no layout
};

LayoutResult ParseLayout(const QByteArray& json);
// Reads the layout from a file or a compiled-in resource (":/...").
LayoutResult LoadLayout(const QString& path);

}  // namespace forms
