#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/whole_files.h"
#include "site_filter/hosts_block.h"

namespace site_filter_test {

// The whole file a write makes of `old_content` with these names, as one
// text; none where the block is damaged.
inline std::optional<std::string> SplicedFile(std::string_view old_content, const site_filter::HostNames& names,
                                              std::string_view line_end) {
  const site_filter::SplicedPieces spliced =
      site_filter::SpliceBlock(old_content, site_filter::ReadBlockNames(old_content).span, names, line_end);
  if (!spliced.ok) return std::nullopt;
  return platform::JoinPieces(spliced.pieces);
}

}  // namespace site_filter_test
