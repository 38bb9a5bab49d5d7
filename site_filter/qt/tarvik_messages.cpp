/*
 * Wraps each of the core's message texts from tarvik_texts into a Qt message box value through
 * forms::ToMessage, with one function per text.
 */
#include "site_filter/qt/tarvik_messages.h"

namespace site_filter {

forms::Message NothingSelectedMessage() { return forms::ToMessage(NothingSelectedText()); }

forms::Message RefusedNameMessage(const std::string& name, ItemError error) {
  return forms::ToMessage(RefusedNameText(name, error));
}

forms::Message WriteFailedMessage(const WriteResult& result) { return forms::ToMessage(WriteFailedText(result)); }

forms::Message DroppedLinesMessage(const std::string& path, const std::vector<std::string>& lines, bool written) {
  return forms::ToMessage(DroppedLinesText(path, lines, written));
}

}  // namespace site_filter
