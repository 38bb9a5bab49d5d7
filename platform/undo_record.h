// Inside the platform layer: the record an in-place rewrite leaves beside the
// file while it overwrites it, from which a killed rewrite is undone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A header line with both sizes, then the old content, then the new.
std::string MakeUndoRecord(std::string_view old_content, std::string_view new_content);

struct UndoRecord {
  std::string_view old_content;
  std::string_view new_content;
};

// No value when the record is not whole (it is renamed into place complete,
// so that means it is not ours).
std::optional<UndoRecord> ReadUndoRecord(std::string_view record);

// Whether `file` is what an in-place rewrite between the two contents can
// leave at any moment: each byte the old one's or the new one's at its offset,
// the length between the two. Anything else was written by someone else since.
bool LeftByRewrite(std::string_view file, const UndoRecord& record);

}  // namespace platform
