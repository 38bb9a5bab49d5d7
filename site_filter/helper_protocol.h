#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "site_filter/deny_list.h"
#include "site_filter/hosts_writer.h"

namespace site_filter {

// The privileged hosts writer reads the whole list on standard input, one item
// per line, each line ended by LF, and answers with an exit status and one line.
// A full list of the longest items is the most it ever needs to read.
inline constexpr std::size_t kMaxHelperInput = static_cast<std::size_t>(kMaxItems) * (kMaxItemLength + 1);

enum class HelperStatus : int {
  kWritten = 0,
  kBadInput = 2,      // too large, too many items, a truncated or refused item
  kDamagedBlock = 3,  // the hosts file's block is damaged; nothing written
  kWriteFailed = 4,   // reading or replacing the hosts file failed
};

struct HelperAnswer {
  HelperStatus status = HelperStatus::kWritten;
  std::string line;  // one line, without its line end
};

std::string EncodeHelperInput(const std::vector<std::string>& items);

struct HelperRequest {
  bool ok = false;
  std::vector<std::string> items;
  std::string error;
};

// Checks the input as the window checks typed names: its size, the number of
// items, the refused characters and the international form of each name.
HelperRequest ParseHelperInput(std::string_view input);

// What the helper does with its input: check it, write the block into the
// file at `hosts_path`, and on success call `after_write`, whose text (if any)
// is added to the answer.
HelperAnswer RunHelper(std::string_view input, const std::string& hosts_path,
                       const std::function<std::string()>& after_write, const TemporaryNameSource& names = {});

}  // namespace site_filter
