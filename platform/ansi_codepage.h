#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Conversions between the windows' UTF-8 text and the ANSI code page that
// stored files use, one byte per character: the system's own on Windows,
// Windows-1252 elsewhere. No value when a
// character has no form on the other side; nothing is replaced or dropped.
std::optional<std::string> Utf8ToAnsi(std::string_view utf8);
std::optional<std::string> AnsiToUtf8(std::string_view ansi);

// The code page's number, and its name for messages ("Windows-1252", or
// "code page 932" for one Windows names otherwise).
unsigned AnsiCodePage();
std::string AnsiCodePageName();

}  // namespace platform
