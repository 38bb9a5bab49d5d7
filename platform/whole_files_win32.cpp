#include <windows.h>

#include <array>
#include <cstdint>
#include <random>

#include "platform/held_folder.h"
#include "platform/temporary_name.h"
#include "platform/wide_paths.h"
#include "platform/whole_files.h"

namespace platform {
namespace {

FileOutcome Failed(FileStep step, SystemError error) { return {step, std::move(error)}; }
FileOutcome Failed(FileStep step, DWORD number) { return {step, ErrorFromNumber(static_cast<int>(number))}; }
FileOutcome FailedLast(FileStep step) { return Failed(step, LastSystemError()); }

// ERROR_DIRECTORY_NOT_SUPPORTED, which MinGW-w64's headers lack.
constexpr DWORD kFolderRefused = 336;

FileOutcome LinkRefused(FileStep step) {
  return Failed(step, SystemError{ERROR_CANT_ACCESS_FILE, "a link, which is never followed"});
}
FileOutcome NotRegular(FileStep step, bool folder) {
  if (folder) return Failed(step, SystemError{kFolderRefused, "it is a folder"});
  return Failed(step, SystemError{ERROR_INVALID_PARAMETER, "it is not a regular file"});
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Closed when it goes out of scope; the error of a failed call survives the close.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (valid()) {
      const DWORD saved = GetLastError();
      CloseHandle(handle_);
      SetLastError(saved);
    }
  }
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  bool Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

bool IsLink(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }
bool IsFolder(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
bool IsNotFoundCode(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

DWORD KeptAttributes(DWORD old) {
  const DWORD kept = old & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
  return kept == 0 ? FILE_ATTRIBUTE_NORMAL : kept;
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

// The file a link leads to, so that it is replaced and the link stays.
std::wstring ResolvedTarget(const std::wstring& path) {
  const Handle file(
      CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) return path;
  std::wstring final_path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = GetFinalPathNameByHandleW(file.get(), final_path.data(), static_cast<DWORD>(final_path.size()),
                                                 FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (size == 0) return path;
    if (size < final_path.size()) {
      final_path.resize(size);
      return final_path;
    }
    final_path.assign(size, L'\0');
  }
}

bool WriteAll(HANDLE file, std::string_view content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(content.size() - done, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, content.data() + done, chunk, &written, nullptr)) return false;
    if (written == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    done += written;
  }
  return true;
}

struct Temporary {
  std::wstring path;
  FileOutcome outcome;
};

// CREATE_NEW: a planted file or link at the name is never opened. Nobody else
// may open it while it is written.
Temporary CreateTemporary(const std::wstring& folder, const TemporaryNameSource& names, std::string_view content) {
  constexpr int kAttempts = 16;
  Temporary temporary;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const auto name = WideFromUtf8(names());
    if (!name.ok()) {
      temporary.outcome = Failed(FileStep::kCreateTemporary, name.error());
      return temporary;
    }
    const std::wstring candidate = folder + L"\\" + name.value();
    Handle file(CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid()) {
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
      temporary.outcome = Failed(FileStep::kCreateTemporary, error);
      return temporary;
    }
    temporary.path = candidate;
    if (!WriteAll(file.get(), content)) {
      temporary.outcome = FailedLast(FileStep::kWriteTemporary);
    } else if (!FlushFileBuffers(file.get())) {
      temporary.outcome = FailedLast(FileStep::kSyncTemporary);
    } else if (!file.Close()) {
      temporary.outcome = FailedLast(FileStep::kWriteTemporary);
    }
    return temporary;
  }
  temporary.outcome = Failed(FileStep::kCreateTemporary, static_cast<DWORD>(ERROR_FILE_EXISTS));
  return temporary;
}

// Takes the room for the new content before a byte of the old is overwritten,
// so that a full disk refuses first.
FileOutcome RewriteInPlace(const std::wstring& target, std::string_view content) {
  const Handle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file.valid()) return FailedLast(FileStep::kRewriteInPlace);
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) return FailedLast(FileStep::kRewriteInPlace);
  if (static_cast<std::size_t>(size.QuadPart) < content.size()) {
    FILE_ALLOCATION_INFO room{};
    room.AllocationSize.QuadPart = static_cast<LONGLONG>(content.size());
    if (!SetFileInformationByHandle(file.get(), FileAllocationInfo, &room, sizeof room)) {
      return FailedLast(FileStep::kRewriteInPlace);
    }
  }
  if (!WriteAll(file.get(), content) || !SetEndOfFile(file.get()) || !FlushFileBuffers(file.get())) {
    return FailedLast(FileStep::kRewriteInPlace);
  }
  return {};
}

// Another program holding the file open without sharing its deletion keeps
// it from being replaced; only then may the rules allow a rewrite in place.
bool HeldOpen(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// ReplaceFileW keeps the old file's security descriptor, attributes and
// streams; a new file is moved into place, written through to the disk.
FileOutcome PutInPlace(const std::wstring& temporary, const std::wstring& target, bool exists, std::string_view content,
                       const FileRules& rules, const std::string& path, const WholeFile* unchanged_since) {
  if (unchanged_since) {
    const FileOutcome same = StillHolds(path, *unchanged_since, rules);
    if (!same.ok()) {
      DeleteFileW(temporary.c_str());
      return same;
    }
  }
  if (exists && ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, 0, nullptr, nullptr)) return {};
  DWORD error = exists ? GetLastError() : ERROR_FILE_NOT_FOUND;
  // The old file went but the new one could not take its name: the
  // temporary is then the only copy of the content, and is kept if the
  // move fails too, its name in the message.
  if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
    if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
    FileOutcome failed = FailedLast(FileStep::kReplace);
    const auto kept = Utf8FromWide(temporary);
    failed.error.reason +=
        "; the new content is kept in " + (kept.ok() ? kept.value() : std::string("its temporary file"));
    return failed;
  }
  // Nothing there (any more): the temporary simply takes the name.
  if (IsNotFoundCode(error)) {
    if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
    error = GetLastError();
  }
  DeleteFileW(temporary.c_str());
  if (rules.rewrite_in_place_when_mounted && HeldOpen(error)) return RewriteInPlace(target, content);
  return Failed(FileStep::kReplace, error);
}

// Reads to the end, refusing more than `largest` bytes (0: any number).
FileOutcome ReadAll(HANDLE file, std::string& content, std::size_t largest) {
  std::array<char, 65536> buffer;
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) {
      return FailedLast(FileStep::kRead);
    }
    if (got == 0) return {};
    if (largest != 0 && content.size() + got > largest) return Failed(FileStep::kRead, ERROR_FILE_TOO_LARGE);
    content.append(buffer.data(), got);
  }
}

}  // namespace

std::string RandomTemporaryName(std::string_view path, std::string_view tag) {
  // The system's own random source (RtlGenRandom) with MinGW-w64's libstdc++.
  std::random_device device;
  std::array<unsigned char, 8> bytes{};
  for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device());
  return TemporaryName(path, tag, bytes.data(), bytes.size());
}

// Each step opens the file by its wide path and resolves a link there as it
// goes, so nothing is gained by resolving it beforehand.
WriteTarget ResolveForWriting(const std::string& path, const FileRules& rules) { return {path, rules}; }

WholeFile ReadWholeFile(const std::string& path, const FileRules& rules) {
  WholeFile file;
  const auto wide = WidePath(path);
  if (!wide.ok()) {
    file.outcome = Failed(FileStep::kRead, wide.error());
    return file;
  }
  // A folder opens too, so that it is told apart; a link is opened itself
  // unless it is to be followed.
  const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (rules.follow_links ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
  const Handle handle(
      CreateFileW(wide.value().c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr));
  if (!handle.valid()) {
    if (IsNotFoundCode(GetLastError()))
      file.missing = true;
    else
      file.outcome = FailedLast(FileStep::kRead);
    return file;
  }
  // A pipe, a device or a folder has no end to read to, or no lines to keep.
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle.get(), &info)) {
    file.outcome = NotRegular(FileStep::kRead, false);
    return file;
  }
  if (IsLink(info.dwFileAttributes) && !rules.follow_links) {
    file.outcome = LinkRefused(FileStep::kRead);
    return file;
  }
  if (IsFolder(info.dwFileAttributes)) {
    file.outcome = NotRegular(FileStep::kRead, true);
    return file;
  }
  const std::uint64_t size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  if (rules.largest != 0 && size > rules.largest) {
    file.outcome = Failed(FileStep::kRead, ERROR_FILE_TOO_LARGE);
    return file;
  }
  if (size > 0 && size < (std::uint64_t{1} << 31)) file.content.reserve(static_cast<std::size_t>(size));
  file.outcome = ReadAll(handle.get(), file.content, rules.largest);
  if (!file.outcome.ok()) file.content.clear();
  return file;
}

FileOutcome StillHolds(const std::string& path, const WholeFile& expected, const FileRules& rules) {
  // No file is watched here, so bytes not held never compare equal.
  if (!expected.unheld_size) {
    const WholeFile now = ReadWholeFile(path, rules);
    if (!now.outcome.ok()) return {FileStep::kCompareAgain, now.outcome.error};
    if (now.missing == expected.missing && now.content == expected.content) return {};
  }
  return {FileStep::kCompareAgain, {0, "another program changed it meanwhile"}};
}

FileOutcome ReplaceWholeFile(const std::string& path, std::string_view content, const FileRules& rules,
                             const WholeFile* unchanged_since) {
  const auto wide = WidePath(path);
  if (!wide.ok()) return Failed(FileStep::kReplace, wide.error());
  const std::wstring target = rules.follow_links ? ResolvedTarget(wide.value()) : wide.value();
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && IsLink(attributes)) return LinkRefused(FileStep::kReplace);
  // Refused before a temporary file is made: a folder cannot be replaced.
  if (exists && IsFolder(attributes)) return NotRegular(FileStep::kReplace, true);
  // The Read-only bit is a mark like Linux's immutable flag: more rights
  // would not lift it, so it is told apart from a lack of them.
  if (exists && rules.refuse_read_only && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return Failed(FileStep::kCheckFlags, SystemError{ERROR_ACCESS_DENIED, "it is marked Read-only"});
  }
  const std::string_view tag = rules.temporary_tag;
  const TemporaryNameSource names = rules.temporary_names
                                        ? rules.temporary_names
                                        : TemporaryNameSource([&] { return RandomTemporaryName(path, tag); });
  Temporary temporary = CreateTemporary(FolderOf(target), names, content);
  // ReplaceFileW carries the old attributes over on Windows, Wine's does not:
  // the new file has them before it takes the name. Read-only is not among
  // them: Windows replaces no Read-only file, so a caller that means to
  // replace one clears the bit first (the lock engine does).
  if (temporary.outcome.ok() && exists && !SetFileAttributesW(temporary.path.c_str(), KeptAttributes(attributes))) {
    temporary.outcome = FailedLast(FileStep::kKeepOwnerAndMode);
  }
  if (!temporary.outcome.ok()) {
    if (!temporary.path.empty()) DeleteFileW(temporary.path.c_str());
    return temporary.outcome;
  }
  return PutInPlace(temporary.path, target, exists, content, rules, path, unchanged_since);
}

// The temporary file is made with its whole content in one call: the pieces
// are joined first.
// No file is watched here: `written` is left as it is.
FileOutcome ReplaceWholeFile(const std::string& path, std::span<const std::string_view> pieces, const FileRules& rules,
                             const WholeFile* unchanged_since, WholeFile*) {
  return ReplaceWholeFile(path, JoinPieces(pieces), rules, unchanged_since);
}

// Only ours: named as ours and last written before the lock was taken (every
// writer holds the lock while its temporary file exists). The owner is not
// asked: an administrator's files belong to the Administrators group.
FileOutcome TidyAfterEndedWrites(const std::string& path, const FileRules& rules,
                                 std::chrono::system_clock::time_point lock_taken) {
  const auto wide = WidePath(path);
  if (!wide.ok()) return Failed(FileStep::kTidy, wide.error());
  const std::wstring target = rules.follow_links ? ResolvedTarget(wide.value()) : wide.value();
  const std::wstring folder = FolderOf(target);
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((folder + L"\\.*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return {};
  // FILETIME counts 100 ns from 1601, the system clock from 1970.
  constexpr std::uint64_t kFrom1601To1970 = 116444736000000000ULL;
  const auto taken = std::chrono::duration_cast<std::chrono::nanoseconds>(lock_taken.time_since_epoch()).count();
  const std::uint64_t taken_ticks = kFrom1601To1970 + static_cast<std::uint64_t>(taken / 100);
  do {
    const auto name = Utf8FromWide(found.cFileName);
    const std::uint64_t written =
        (static_cast<std::uint64_t>(found.ftLastWriteTime.dwHighDateTime) << 32) | found.ftLastWriteTime.dwLowDateTime;
    if (name.ok() && IsTemporaryName(name.value(), path, rules.temporary_tag) && !IsFolder(found.dwFileAttributes) &&
        written < taken_ticks) {
      DeleteFileW((folder + L"\\" + found.cFileName).c_str());
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return {};
}

bool FileExistsNoFollow(const std::string& path) {
  const auto wide = WidePath(path);
  if (!wide.ok()) return false;
  const DWORD attributes = GetFileAttributesW(wide.value().c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (!IsFolder(attributes) || IsLink(attributes));
}

MaybeError RemoveFile(const std::string& path) {
  const auto wide = WidePath(path);
  if (!wide.ok()) return wide.error();
  const wchar_t* name = wide.value().c_str();
  const DWORD attributes = GetFileAttributesW(name);
  if (attributes == INVALID_FILE_ATTRIBUTES) return LastSystemError();
  // A link to a folder is removed as a folder, which leaves what it leads to.
  if (IsFolder(attributes) && IsLink(attributes)) {
    if (!RemoveDirectoryW(name)) return LastSystemError();
    return std::nullopt;
  }
  if (IsFolder(attributes)) return SystemError{kFolderRefused, "it is a folder"};
  const bool read_only = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  if (read_only && !SetFileAttributesW(name, attributes & ~FILE_ATTRIBUTE_READONLY)) return LastSystemError();
  if (DeleteFileW(name)) return std::nullopt;
  const SystemError error = LastSystemError();
  if (read_only) SetFileAttributesW(name, attributes);
  return error;
}

// The held folder's handle does not share its deletion, so the path keeps
// naming it while it is held.
WholeFile ReadWholeFile(const HeldFolder& folder, std::string_view name, const FileRules& rules) {
  if (auto error = CheckNameInFolder(name)) return {{}, false, {FileStep::kRead, *error}, nullptr, std::nullopt};
  FileRules own = rules;
  own.follow_links = false;
  return ReadWholeFile(PathInHeldFolder(folder, name), own);
}

FileOutcome ReplaceWholeFile(const HeldFolder& folder, std::string_view name, std::string_view content,
                             const FileRules& rules) {
  if (auto error = CheckNameInFolder(name)) return {FileStep::kReplace, *error};
  FileRules own = rules;
  own.follow_links = false;
  return ReplaceWholeFile(PathInHeldFolder(folder, name), content, own);
}

bool FileExistsNoFollow(const HeldFolder& folder, std::string_view name) {
  return !CheckNameInFolder(name) && FileExistsNoFollow(PathInHeldFolder(folder, name));
}

MaybeError RemoveFile(const HeldFolder& folder, std::string_view name) {
  if (auto error = CheckNameInFolder(name)) return error;
  return RemoveFile(PathInHeldFolder(folder, name));
}

}  // namespace platform
