#include "site_filter/helper_protocol.h"

#include "site_filter/deny_list.h"
#include "site_filter/hosts_writer.h"

namespace site_filter {
namespace {

HelperRequest Refused(std::string error) {
  HelperRequest request;
  request.error = std::move(error);
  return request;
}

HelperAnswer Answer(HelperStatus status, std::string line) {
  // The answer is shown as one line whatever a message holds.
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return {status, std::move(line)};
}

}  // namespace

std::string EncodeHelperInput(const std::vector<std::string>& items) {
  std::string input;
  for (const std::string& item : items) input.append(item).push_back('\n');
  return input;
}

HelperRequest ParseHelperInput(std::string_view input) {
  if (input.size() > kMaxHelperInput) {
    return Refused("The list is larger than " + std::to_string(kMaxHelperInput) + " bytes.");
  }
  if (!input.empty() && input.back() != '\n') {
    return Refused("The list ends in the middle of a line; it may have been cut short.");
  }
  HelperRequest request;
  std::size_t start = 0;
  while (start < input.size()) {
    if (request.items.size() == static_cast<std::size_t>(kMaxItems)) {
      return Refused("The list holds more than " + std::to_string(kMaxItems) + " names.");
    }
    const std::size_t lf = input.find('\n', start);
    const std::string_view item = input.substr(start, lf - start);
    const ItemCheck check = ValidateItem(item);
    if (!check.ok()) {
      return Refused("Name " + std::to_string(request.items.size() + 1) + ": " + check.message);
    }
    request.items.emplace_back(item);
    start = lf + 1;
  }
  request.ok = true;
  return request;
}

HelperAnswer RunHelper(std::string_view input, const std::string& hosts_path,
                       const std::function<std::string()>& after_write, const TemporaryNameSource& names) {
  const HelperRequest request = ParseHelperInput(input);
  if (!request.ok) return Answer(HelperStatus::kBadInput, request.error);
  const WriteResult written = WriteHostsFile(hosts_path, request.items, names);
  if (written.error == WriteError::kDamagedBlock) {
    return Answer(HelperStatus::kDamagedBlock, written.message);
  }
  if (!written.ok()) return Answer(HelperStatus::kWriteFailed, written.message);
  std::string line = "The hosts file " + hosts_path + " was written.";
  const std::string note = after_write ? after_write() : std::string();
  if (!note.empty()) line += " " + note;
  return Answer(HelperStatus::kWritten, line);
}

}  // namespace site_filter
