// An existing hosts file is outside data: other tools and people edit it. The
// block is found, its names read back as the start fill does, and a new block
// spliced in as the writer does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/whole_files.h"
#include "site_filter/hosts_block.h"
#include "site_filter/hosts_writer.h"
#include "site_filter/item_rules.h"
#include "site_filter/hosts_edit.h"

namespace {

using namespace site_filter;

void Check(bool holds) {
  if (!holds) std::abort();
}

// The bytes before the block: at most up to the first place the begin
// marker's text stands (the marker's own line starts there or later).
std::string_view BeforeBlock(std::string_view content) { return content.substr(0, content.find(kBeginMarker)); }

// The bytes after the block: at least what follows the line of the last place
// the end marker's text stands.
std::string_view AfterBlock(std::string_view content) {
  const std::size_t end = content.rfind(kEndMarker);
  if (end == std::string_view::npos) return {};
  const std::size_t lf = content.find('\n', end);
  return lf == std::string_view::npos ? std::string_view() : content.substr(lf + 1);
}

void CheckSplice(std::string_view content, const BlockNames& found, const HostNames& texts) {
  const SplicedPieces spliced = SpliceBlock(content, found.span, texts, kHostsLineEnd);
  Check(spliced.ok == (found.state != BlockState::kDamaged));
  if (!spliced.ok) {
    Check(!found.error.empty());
    return;
  }
  const std::string file = platform::JoinPieces(spliced.pieces);
  const BlockNames back = ReadBlockNames(file);
  Check(back.state == (texts.empty() ? BlockState::kNoBlock : BlockState::kFound));
  Check(back.names == texts);
  if (found.state == BlockState::kFound) {
    Check(file.starts_with(BeforeBlock(content)));
    Check(file.ends_with(AfterBlock(content)));
  } else {
    Check(file.starts_with(content));
  }
}

// The writer's fast path takes a name as typed without the full check: it
// must never take one the check refuses or would write otherwise.
void CheckFastPath(std::string_view item) {
  if (!WrittenAsTyped(item)) return;
  const ItemCheck check = ValidateItem(item);
  Check(check.ok());
  Check(check.hosts_text == item);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  CheckFastPath(content);
  const BlockNames found = ReadBlockNames(content);
  Check((found.state == BlockState::kDamaged) == !found.error.empty());
  Check(found.state == BlockState::kFound || found.names.empty());
  for (const std::string_view name : found.names) {
    Check(name.find('\n') == std::string_view::npos);
    CheckFastPath(name);
  }

  // The block's names written back as the start fill makes them, and an
  // empty list, which removes the block.
  const EditApplied filled = ApplyEdit(found, {{EditKind::kFill, {}}});
  Check(filled.ok());
  CheckSplice(content, found, filled.names);
  CheckSplice(content, found, {});
  // The block's own names, written back in runs, and with one taken out of
  // the middle of a run (where each reads back as itself: a CR that ends a
  // name becomes its line's end).
  const bool ends_in_cr =
      std::any_of(found.names.begin(), found.names.end(), [](std::string_view name) { return name.ends_with('\r'); });
  if (ends_in_cr) return 0;
  CheckSplice(content, found, found.names);
  if (found.names.size() > 2) {
    HostNames fewer = found.names;
    fewer.erase(HostNames::const_iterator(&fewer, fewer.size() / 2));
    CheckSplice(content, found, fewer);
  }
  return 0;
}
