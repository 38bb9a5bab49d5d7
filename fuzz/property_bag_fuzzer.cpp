// A button's property bag as a stored layout holds it, one Key=value line per
// property: any text may come back from a layout file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "styled_button/persistence/bag_text_format.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace styled_button;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParseResult<PropertyBag> parsed = ParseBagText(text);
  if (!parsed.ok()) {
    Check(!parsed.error().empty());
    return 0;
  }
  // Whatever was read is written in a form that reads back; from then on the
  // text no longer changes (sizes may lose digits on the first writing only).
  const std::string written = FormatBagText(parsed.value());
  const ParseResult<PropertyBag> again = ParseBagText(written);
  Check(again.ok());
  Check(again.value().Entries().size() == parsed.value().Entries().size());
  Check(FormatBagText(again.value()) == written);
  return 0;
}
