#include <windows.h>

#include "platform/wide_paths.h"
#include "platform/write_lock.h"

namespace platform {
namespace {

// A writer holds the lock for one read, splice and replace; one that holds it
// far longer is stuck, and the caller is told rather than kept waiting.
constexpr int kWaitRounds = 500;
constexpr DWORD kRoundMilliseconds = 20;

std::wstring LockFileBeside(const std::wstring& path, std::string_view tag) {
  const std::size_t slash = path.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? L"." : path.substr(0, slash);
  const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  return folder + L"\\." + name + L"." + std::wstring(tag.begin(), tag.end()) + L".lock";
}

}  // namespace

void WriteLock::Release() {
  if (!held_) return;
  held_ = false;
  CloseHandle(handle_);  // drops the lock with it
}

WriteLockOutcome LockForWriting(const std::string& path, const FileRules& rules) {
  const auto wide = WidePath(path);
  if (!wide.ok()) return {{}, {FileStep::kLock, wide.error()}};
  // The lock file stays: removing it would let a waiter lock a file no longer there.
  const HANDLE file = CreateFileW(LockFileBeside(wide.value(), rules.temporary_tag).c_str(),
                                  GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {{}, {FileStep::kLock, LastSystemError()}};
  for (int round = 0; round < kWaitRounds; ++round) {
    OVERLAPPED whole{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
      return {WriteLock(file, std::chrono::system_clock::now()), {}};
    }
    if (GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING) break;
    Sleep(kRoundMilliseconds);
  }
  const DWORD error = GetLastError();
  CloseHandle(file);
  if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
    return {{}, {FileStep::kLock, {static_cast<int>(error), "another writer has held it for over 10 seconds"}}};
  }
  return {{}, {FileStep::kLock, ErrorFromNumber(static_cast<int>(error))}};
}

}  // namespace platform
