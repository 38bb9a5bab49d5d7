// tarvik's messages as Qt message boxes; the texts are the core's (tarvik_texts.h).
#pragma once

#include <string>
#include <vector>

#include "forms/qt/message_box.h"
#include "site_filter/tarvik_texts.h"

namespace site_filter {

forms::Message NothingSelectedMessage();
forms::Message RefusedNameMessage(const std::string& name, ItemError error);
forms::Message WriteFailedMessage(const WriteResult& result);
forms::Message DroppedLinesMessage(const std::string& path, const std::vector<std::string>& lines, bool written);

}  // namespace site_filter
