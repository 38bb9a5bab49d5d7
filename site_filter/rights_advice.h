// tarvik's texts that every window shows alike, in its own language.
#pragma once

#include <string>

#include "site_filter/hosts_writer.h"

namespace site_filter {

// How to gain the rights a failed hosts write lacked, as a paragraph to append
// to the failure's text (it starts with a blank line); empty when rights are
// not what was missing.
std::string RightsAdvice(const WriteResult& result);

}  // namespace site_filter
