/*
 * Builds and parses the files a lock leaves in a folder: a Desktop.ini naming a class chosen by
 * lock action, the lock file holding the encoded password, and the kept copy of the folder's own
 * Desktop.ini with its attributes on a first line. PathInFolder joins each of these names to the
 * folder, and IsDesktopIniName matches the Desktop.ini name without regard to ASCII case.
 */
#include "folder_lock/lock_files.h"

#include <algorithm>
#include <iterator>

#include "platform/file_attributes.h"

namespace folder_lock {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

constexpr std::string_view kClassIds[] = {
    "{645FF040-5081-101B-9F08-00AA002F954E}",  // 1
    "{21EC2020-3AEA-1069-A2DD-08002B30309D}",  // 2
    "{7007ACC7-3202-11D1-AAD2-00805FC1270E}",  // 3
    "{208D2C60-3AEA-1069-A2D7-08002B30309D}",  // 4
    "{20D04FE0-3AEA-1069-A2D8-08002B30309D}",  // 5
    "{2559a1f2-21d7-11d4-bdaf-00c04f60b9f0}",  // 6
};

#ifdef _WIN32
constexpr char kSeparator = '\\';
constexpr std::string_view kSeparators = "\\/";
#else
constexpr char kSeparator = '/';
constexpr std::string_view kSeparators = "/";
#endif

}  // namespace

std::string_view ClassIdForAction(int lock_action) {
  constexpr int kCount = static_cast<int>(std::size(kClassIds));
  // Actions count from 1, so action 3 takes the third entry; 0, negatives and values past the
  // table give an empty view, which DesktopIniBytes then writes after CLSID=.
  if (lock_action < 1 || lock_action > kCount) return {};
  return kClassIds[lock_action - 1];
}

bool IsDesktopIniName(std::string_view name) {
  // Only ASCII A to Z fold, so other bytes must match exactly; std::equal over both ranges also
  // requires equal lengths.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(name.begin(), name.end(), kDesktopIniName.begin(), kDesktopIniName.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

std::string DesktopIniBytes(int lock_action) {
  std::string bytes = "[.ShellClassInfo]";
  bytes += kLineEnd;
  bytes += "CLSID=";
  bytes += ClassIdForAction(lock_action);
  bytes += kLineEnd;
  return bytes;
}

std::string LockFileBytes(std::string_view encoded_password) {
  std::string bytes(encoded_password);
  bytes += kLineEnd;
  return bytes;
}

std::string KeptDesktopIniBytes(const KeptDesktopIni& kept) {
  std::string stored = platform::FormatDosAttributes(kept.attributes);
  stored += kLineEnd;
  stored += kept.bytes;
  return stored;
}

std::optional<KeptDesktopIni> ParseKeptDesktopIni(std::string_view stored) {
  const auto line_end = stored.find(kLineEnd);
  if (line_end == std::string_view::npos) return std::nullopt;
  const auto attributes = platform::ParseDosAttributes(stored.substr(0, line_end));
  if (!attributes) return std::nullopt;
  // Everything after the first CR LF is kept whole, so a kept file with its own CR LF lines comes
  // back unchanged.
  return KeptDesktopIni{std::string(stored.substr(line_end + kLineEnd.size())), *attributes};
}

std::string PathInFolder(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // A separator is added only when the folder does not already end in one; an empty folder gives,
  // for example, /kclck.ini outside Windows.
  if (path.empty() || kSeparators.find(path.back()) == std::string_view::npos) path += kSeparator;
  path += name;
  return path;
}

}  // namespace folder_lock
