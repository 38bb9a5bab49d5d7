/*
 * Holds a folder on Windows through a handle that shares reading and writing but not deletion.
 * Identity is compared by volume serial number and file index. That pair also names the mutex
 * behind Exclusive, so every hold of one folder in the session meets the same mutex. The files in
 * the folder are reached by joining a name to the folder's path.
 */
#include <windows.h>

#include <string>

#include "platform/held_folder.h"
#include "platform/wide_paths.h"

namespace platform {
namespace {

HANDLE HandleOf(std::intptr_t native) { return reinterpret_cast<HANDLE>(native); }

bool IsLink(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

// Opened as itself, never through a reparse point. Reading its list counts
// for the sharing rules, so that a handle that does not share its deletion
// keeps the folder from being renamed or removed.
HANDLE OpenFolderHandle(const std::wstring& path, DWORD access, DWORD share) {
  // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself, so its reparse attribute can be seen.
  return CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

MaybeError CheckIsFolder(HANDLE handle, BY_HANDLE_FILE_INFORMATION& info) {
  if (!GetFileInformationByHandle(handle, &info)) return LastSystemError();
  // The link test comes before the folder test, because a junction carries both bits and must be
  // refused.
  if (IsLink(info.dwFileAttributes))
    return SystemError{ERROR_CANT_ACCESS_FILE, "it is a link, which is never followed"};
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return ErrorFromNumber(ERROR_DIRECTORY);
  return std::nullopt;
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace

Result<HeldFolder> HeldFolder::Open(const std::string& path) {
  const auto wide = WidePath(path);
  if (!wide.ok()) return wide.error();
  const HANDLE handle =
      OpenFolderHandle(wide.value(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE);
  if (handle == INVALID_HANDLE_VALUE) return LastSystemError();
  // Built before the check, so its destructor closes the handle when the check fails.
  HeldFolder folder(reinterpret_cast<std::intptr_t>(handle), path);
  BY_HANDLE_FILE_INFORMATION info{};
  if (auto error = CheckIsFolder(handle, info)) return *error;
  return folder;
}

void HeldFolder::Close() {
  if (native_ != kClosed) CloseHandle(HandleOf(native_));
  native_ = kClosed;
}

MaybeError HeldFolder::CheckStillAtPath() const {
  BY_HANDLE_FILE_INFORMATION held{};
  if (!GetFileInformationByHandle(HandleOf(native_), &held)) return LastSystemError();
  const SystemError moved{ERROR_FILE_INVALID, "the path no longer names the folder that was chosen"};
  const auto wide = WidePath(path_);
  // A path that cannot be widened, or cannot be opened, cannot name the held folder, so either
  // counts as moved.
  if (!wide.ok()) return moved;
  const HANDLE there =
      OpenFolderHandle(wide.value(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  if (there == INVALID_HANDLE_VALUE) return moved;
  BY_HANDLE_FILE_INFORMATION info{};
  // CheckIsFolder gives nothing on success; a link or a file now at the path counts as moved.
  const bool same = !CheckIsFolder(there, info) && SameFile(info, held);
  CloseHandle(there);
  if (same) return std::nullopt;
  return moved;
}

// A mutex named after the folder's volume and file number: the system gives
// it up for a process that dies holding it (WAIT_ABANDONED).
Result<HeldFolder::Exclusive> HeldFolder::TakeExclusive() const {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(HandleOf(native_), &info)) return LastSystemError();
  const std::wstring name = L"Local\\ostrel-selmor-" + std::to_wstring(info.dwVolumeSerialNumber) + L"-" +
                            std::to_wstring(info.nFileIndexHigh) + L"-" + std::to_wstring(info.nFileIndexLow);
  // Opens the existing mutex when one of that name exists; it is not owned on creation, so
  // ownership comes only from the wait.
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
  if (!mutex) return LastSystemError();
  const DWORD waited = WaitForSingleObject(mutex, INFINITE);
  // WAIT_ABANDONED still grants ownership, after a holder's process ended without releasing.
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    const SystemError error = LastSystemError();
    CloseHandle(mutex);
    return error;
  }
  return Exclusive(reinterpret_cast<std::intptr_t>(mutex));
}

// Leaves the source closed so only one destructor releases the mutex.
HeldFolder::Exclusive::Exclusive(Exclusive&& other) noexcept : token_(other.token_) { other.token_ = kClosed; }

HeldFolder::Exclusive::~Exclusive() {
  if (token_ == kClosed) return;
  ReleaseMutex(HandleOf(token_));
  CloseHandle(HandleOf(token_));
}

std::string PathInHeldFolder(const HeldFolder& folder, std::string_view name) {
  std::string path = folder.path();
  // "C:\\data" and "a.txt" give "C:\\data\\a.txt"; a path that already ends in a separator gets
  // none added.
  if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '\\';
  path += name;
  return path;
}

}  // namespace platform
