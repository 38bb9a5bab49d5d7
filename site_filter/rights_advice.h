// tarvik's texts that every window shows alike, in its own language.
#pragma once

#include <string>
#include <string_view>

#include "site_filter/hosts_writer.h"

namespace site_filter {

// How to gain the rights a failed hosts write lacked, as a paragraph to append
// to the failure's text (it starts with a blank line): start tarvik with them,
// install what asks for them, or a polkit agent to ask for the password
// (named for the desktop in XDG_CURRENT_DESKTOP); empty when rights are not
// what was missing.
std::string RightsAdvice(const WriteResult& result);

#ifndef _WIN32
// The Debian package of the polkit authentication agent of the first desktop
// that `current_desktops` (XDG_CURRENT_DESKTOP: names separated by ':') names
// and has a known agent; empty for none.
std::string PolkitAgentPackage(std::string_view current_desktops);
#endif

}  // namespace site_filter
