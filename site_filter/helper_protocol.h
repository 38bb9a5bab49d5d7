#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "site_filter/deny_list.h"
#include "site_filter/hosts_edit.h"
#include "site_filter/hosts_writer.h"

namespace site_filter {

// The privileged hosts writer reads one edit on standard input, a step per
// line, each line ended by LF, then the line "end":
//   fill            the default fill at start
//   add NAME        the name as typed
//   remove NAME     the name as the list shows it
//   end
// It applies the edit to the block as the file holds it, under the same lock
// every writer takes, and answers with an exit status and a line; after a
// write, the block's names follow ("name NAME"), then the lines the fill left
// out ("dropped LINE"), then "end". An input without its end line was cut
// short and is refused, as is an empty line: nothing is guessed.
inline constexpr std::size_t kMaxHelperSteps = 2;  // a fill still to be written, then the user's change
inline constexpr std::size_t kMaxHelperInput = 4096;
// A full block of the longest names, with its line heads and the answer.
inline constexpr std::size_t kMaxHelperOutput = static_cast<std::size_t>(kMaxItems) * (kMaxItemLength + 9) + 8192;

enum class HelperStatus : int {
  kWritten = 0,
  kBadInput = 2,      // too large, cut short, malformed, or a refused name
  kDamagedBlock = 3,  // the hosts file's block is damaged; nothing written
  kWriteFailed = 4,   // reading or replacing the hosts file failed
};

struct HelperAnswer {
  HelperStatus status = HelperStatus::kWritten;
  std::string text;  // the answer line, then after a write the names and "end", each line ended by LF
};

std::string EncodeHelperInput(const HostsEdit& edit);

struct HelperRequest {
  bool ok = false;
  HostsEdit edit;
  std::string error;
};

// Checks the input: its size, its form, its end line, and each added name as
// the window checks a typed one.
HelperRequest ParseHelperInput(std::string_view input);

// What the window reads back from a helper that wrote: its line, the block's
// names and the dropped lines; `whole` only when the answer reached its end.
struct HelperReport {
  bool whole = false;
  std::string line;
  HostNames names;
  std::vector<std::string> dropped;
};
HelperReport ParseHelperOutput(std::string_view output);

// What the helper does with its input: check it, apply the edit to the file at
// `hosts_path`, and on success call `after_write`, whose text (if any) is added
// to the answer line.
HelperAnswer RunHelper(std::string_view input, const std::string& hosts_path,
                       const std::function<std::string()>& after_write, const TemporaryNameSource& names = {});

}  // namespace site_filter
