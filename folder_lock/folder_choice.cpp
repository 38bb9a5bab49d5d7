#include "folder_lock/folder_choice.h"

#include "folder_lock/lock_engine.h"
#include "folder_lock/lock_file_reader.h"
#include "folder_lock/lock_files.h"
#include "folder_lock/password_codec.h"
#include "platform/utf8_text.h"

namespace folder_lock {
namespace {

// A drive root ("C:\"), or on this system the root folder, is never locked.
constexpr std::size_t kLongestRefusedPath = 3;

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

#ifdef _WIN32
constexpr std::string_view kSeparators = "/\\";
bool IsRoot(std::string_view parent) { return parent.empty() || parent.back() == ':'; }
#else
constexpr std::string_view kSeparators = "/";
bool IsRoot(std::string_view parent) { return parent.empty(); }
#endif

// A path cut at its last separator into its parent folder and the name in it,
// as Qt's QFileInfo cuts it: a parent that would be a root ("/", "C:/") keeps
// its separator, and a path without one is a name in the current folder.
struct PathParts {
  std::string parent;
  std::string name;
};
PathParts SplitPath(std::string_view path) {
  const std::size_t last = path.find_last_of(kSeparators);
  if (last == std::string_view::npos) return {".", std::string(path)};
  std::string_view parent = path.substr(0, last);
  if (IsRoot(parent)) parent = path.substr(0, last + 1);
  return {std::string(parent), std::string(path.substr(last + 1))};
}

// A name that is not valid UTF-8 reaches the chooser's text with U+FFFD in
// place of its bytes, and that text names no folder, or another one: the text
// is taken only when exactly one name in its parent reads as it does, and
// that name is the one its bytes give.
bool NamesItsFolderExactly(FileSystem& files, const ChosenFolder& chosen, const NameReader& read_name) {
  if (read_name(chosen.bytes) != chosen.text) return false;
  if (chosen.text.find(kReplacementCharacter) == std::string::npos) return true;
  const std::string name_text = SplitPath(chosen.text).name;
  const PathParts bytes = SplitPath(chosen.bytes);
  const auto names = files.NamesInFolder(bytes.parent);
  if (!names.ok()) return false;
  int reading_the_same = 0;
  bool exact = false;
  for (const std::string& name : names.value()) {
    if (read_name(name) != name_text) continue;
    ++reading_the_same;
    exact = exact || name == bytes.name;
  }
  return reading_the_same == 1 && exact;
}

FolderChoice Refused(SelmorMessageId id, std::string path = "", std::string reason = "") {
  FolderChoice choice;
  choice.refusal = SelmorMessage{id, std::move(path), std::move(reason)};
  return choice;
}

FolderChoice Taken(std::string stored_password = "") {
  FolderChoice choice;
  choice.taken = true;
  choice.stored_password = std::move(stored_password);
  return choice;
}

}  // namespace

std::optional<FolderChoice> RefusePath(FileSystem& paths, int direction, const ChosenFolder& chosen,
                                       const NameReader& read_name) {
  const bool locking = direction == kLockDirection;
  if (chosen.text.empty()) return FolderChoice{};
  if (platform::Utf16Length(chosen.text) <= kLongestRefusedPath) {
    return Refused(locking ? SelmorMessageId::kCannotLock : SelmorMessageId::kCannotUnlock, chosen.text);
  }
  if (!NamesItsFolderExactly(paths, chosen, read_name)) {
    return Refused(SelmorMessageId::kUnreadableFolderName, chosen.text);
  }
  return std::nullopt;
}

FolderChoice ChooseFolderState(FileSystem& files, int direction, const ChosenFolder& chosen) {
  const bool locking = direction == kLockDirection;
  const bool locked = files.FileExists(PathInFolder(chosen.bytes, kLockFileName));
  if (locking && locked) return Refused(SelmorMessageId::kAlreadyLocked);
  if (!locking && !locked) return Refused(SelmorMessageId::kNotLocked);
  if (locking) {
    if (files.FileExists(PathInFolder(chosen.bytes, kKeptDesktopIniName))) {
      return Refused(SelmorMessageId::kKeptCopyInTheWay, PathInFolder(chosen.text, kKeptDesktopIniName));
    }
    return Taken();
  }
  const std::string lock_file = PathInFolder(chosen.text, kLockFileName);
  platform::Result<std::string> stored = ReadStoredPassword(files, chosen.bytes);
  if (!stored.ok()) return Refused(SelmorMessageId::kUnreadableLockFile, lock_file, stored.error().reason);
  const std::optional<std::string> decoded = DecodePassword(kPasswordKey, stored.value());
  if (!decoded || decoded->empty()) {
    return Refused(SelmorMessageId::kUnreadableLockFile, lock_file, "its password does not decode");
  }
  return Taken(std::move(stored.value()));
}

std::string FolderAsChosen(std::string path) {
#ifdef _WIN32
  const std::size_t first = path.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return path.substr(first, path.find_last_not_of(' ') - first + 1);
#else
  return path;
#endif
}

}  // namespace folder_lock
