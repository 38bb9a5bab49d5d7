#pragma once

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "folder_lock/real_file_system.h"

namespace folder_lock::testing {

// Each system's numbers for the failures the tests make, so that the reasons
// in messages are the system's own.
#ifdef _WIN32
inline constexpr int kNoSpace = 112;   // ERROR_DISK_FULL
inline constexpr int kDenied = 5;      // ERROR_ACCESS_DENIED
inline constexpr int kIoError = 1117;  // ERROR_IO_DEVICE
#else
inline constexpr int kNoSpace = ENOSPC;
inline constexpr int kDenied = EACCES;
inline constexpr int kIoError = EIO;
#endif

enum class Operation {
  kFileExists,
  kReadFileAttributes,
  kWriteFileAttributes,
  kReadFolderAttributes,
  kWriteFolderAttributes,
  kDeleteFile,
  kReadFile,
  kWriteFile,
  kNamesInFolder,
};
const char* OperationName(Operation operation);

struct Call {
  Operation operation;
  std::string path;
};

// The real file system, recording every call and failing chosen ones with a
// given error number, so that every step of a lock can be made to fail. Rules
// add up; the first that matches a call decides its error.
class FaultyFileSystem final : public FileSystem {
 public:
  // Over the real file system, reached by paths.
  FaultyFileSystem();
  // Over the given one (a held folder's, say).
  explicit FaultyFileSystem(std::unique_ptr<FileSystem> inner) : inner_(std::move(inner)) {}

  // Fails only the call with this index (0-based), once.
  void FailCallNumber(std::size_t index, int error_number);
  // Fails one call of the operation on a path ending in the suffix: the first,
  // or the one after skipping as many matching calls.
  void FailMatching(Operation operation, const std::string& path_suffix, int error_number, int skip = 0);
  // Fails every call of the operation.
  void FailAlways(Operation operation, int error_number);
  // Fails every call from the one with this index (0-based) on, as if the
  // program had been killed there: nothing after it reaches the disk.
  void FailFrom(std::size_t index, int error_number);
  // Runs `action` just before the call with this index (0-based) goes to the
  // file system, as another program changing the folder at that moment would.
  void BeforeCall(std::size_t index, std::function<void()> action);

  const std::vector<Call>& calls() const { return calls_; }
  bool failed() const { return failed_; }

  bool FileExists(const std::string& path) override;
  platform::Result<std::uint32_t> ReadFileAttributes(const std::string& path) override;
  platform::MaybeError WriteFileAttributes(const std::string& path, std::uint32_t attributes) override;
  platform::Result<std::uint32_t> ReadFolderAttributes(const std::string& path) override;
  platform::MaybeError WriteFolderAttributes(const std::string& path, std::uint32_t attributes) override;
  platform::MaybeError DeleteFile(const std::string& path) override;
  platform::Result<std::string> ReadFile(const std::string& path) override;
  platform::MaybeError WriteFile(const std::string& path, std::string_view bytes) override;
  platform::Result<std::vector<std::string>> NamesInFolder(const std::string& folder) override;

 private:
  // Records the call and gives the error to report instead of doing it, if any.
  platform::MaybeError Intercept(Operation operation, const std::string& path);

  struct Rule {
    enum class Kind { kCallNumber, kMatching, kAlways, kFrom } kind;
    std::size_t call_index = 0;
    Operation operation = Operation::kFileExists;
    std::string suffix;
    int skip = 0;
    int error_number = 0;
    bool spent = false;
  };
  bool Matches(Rule& rule, std::size_t index, Operation operation, const std::string& path);

  std::unique_ptr<FileSystem> inner_;
  std::size_t action_index_ = 0;
  std::function<void()> action_;
  std::vector<Call> calls_;
  std::vector<Rule> rules_;
  bool failed_ = false;
};

}  // namespace folder_lock::testing
