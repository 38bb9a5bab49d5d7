#include "site_filter/hosts_writer.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

#include "site_filter/hosts_block.h"
#include "site_filter/item_rules.h"

namespace site_filter {
namespace {

WriteResult FileFailure(const std::string& path, const platform::FileOutcome& outcome) {
  WriteResult result;
  result.error = WriteError::kFileFailed;
  result.path = path;
  result.step = outcome.failed_step;
  result.error_number = outcome.error.number;
  result.reason = outcome.error.reason;
  result.message = "Could not write " + path + " while " + std::string(StepName(outcome.failed_step)) + ": " +
                   outcome.error.reason + ".";
  return result;
}

WriteResult Refusal(const std::string& path, WriteError error, const std::string& message) {
  WriteResult result;
  result.error = error;
  result.path = path;
  result.reason = message;
  result.message = message;
  return result;
}

}  // namespace

platform::FileRules HostsFileRules(const TemporaryNameSource& names) {
  platform::FileRules rules;
  rules.follow_links = true;
  rules.refuse_read_only = true;
  rules.keep_owner = true;
  rules.new_file_mode = 0644;
  rules.rewrite_in_place_when_mounted = true;
  rules.sync_folder = false;
  rules.temporary_tag = "tarvik";
  rules.temporary_names = names;
  return rules;
}

bool WriteResult::RightsMissing() const {
  if (error != WriteError::kFileFailed && error != WriteError::kNoElevation) return false;
#ifdef _WIN32
  return error_number == ERROR_ACCESS_DENIED || error_number == ERROR_PRIVILEGE_NOT_HELD;
#else
  return error_number == EACCES || error_number == EPERM || error_number == EROFS;
#endif
}

HostsTexts HostsTextsOf(const std::vector<std::string>& items) {
  HostsTexts result;
  result.texts.reserve(items.size());
  for (const std::string& item : items) {
    ItemCheck check = ValidateItem(item);
    if (!check.ok()) {
      result.texts.clear();
      result.error = Refusal({}, WriteError::kRefusedItem, check.message);
      return result;
    }
    result.texts.push_back(std::move(check.hosts_text));
  }
  return result;
}

WriteResult WriteHostsFile(const std::string& path, const std::vector<std::string>& items,
                           const TemporaryNameSource& names) {
  // A list of plain names goes into the file as typed; only one holding an
  // international name or a refused one needs the checked copy.
  HostsTexts checked;
  if (!std::all_of(items.begin(), items.end(), WrittenAsTyped)) {
    checked = HostsTextsOf(items);
    if (!checked.error.ok()) {
      checked.error.path = path;
      return checked.error;
    }
  }
  const std::vector<std::string>& texts = checked.texts.empty() ? items : checked.texts;
  const platform::FileRules rules = HostsFileRules(names);
  const platform::WholeFile old = platform::ReadWholeFile(path, rules);
  if (!old.outcome.ok()) return FileFailure(path, old.outcome);
  const SpliceResult spliced = SpliceBlock(old.content, texts, kHostsLineEnd);
  if (!spliced.ok) return Refusal(path, WriteError::kDamagedBlock, path + ": " + spliced.error);
  if (spliced.content == old.content && !old.missing) return {};
  if (spliced.content.empty() && old.missing) return {};
  const platform::FileOutcome written = platform::ReplaceWholeFile(path, spliced.content, rules);
  if (!written.ok()) return FileFailure(path, written);
  return {};
}

}  // namespace site_filter
