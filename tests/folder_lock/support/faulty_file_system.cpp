/*
 * Wraps another file system, recording every call in order and, before passing it on, checking the
 * failure rules in the order they were added; the first rule that matches makes the call return
 * that rule's error without reaching the wrapped file system. Intercept is the one path each
 * override takes: it numbers the call, runs any action set for that number, then consults the
 * rules. Rules that fire once mark themselves spent, while kAlways and kFrom rules keep firing.
 */
#include "support/faulty_file_system.h"

#include <utility>

namespace folder_lock::testing {

// Indexed by the enum's value, so the names must stay in the enum's order.
const char* OperationName(Operation operation) {
  static const char* const kNames[] = {
      "FileExists", "ReadFileAttributes", "WriteFileAttributes", "ReadFolderAttributes", "WriteFolderAttributes",
      "DeleteFile", "ReadFile",           "WriteFile",           "NamesInFolder"};
  return kNames[static_cast<int>(operation)];
}

FaultyFileSystem::FaultyFileSystem() : inner_(std::make_unique<RealFileSystem>()) {}

// kFrom rules look only at the call index; their operation and suffix fields are not used.
void FaultyFileSystem::FailFrom(std::size_t index, int error_number) {
  rules_.push_back({Rule::Kind::kFrom, index, Operation::kFileExists, "", 0, error_number});
}

void FaultyFileSystem::FailCallNumber(std::size_t index, int error_number) {
  rules_.push_back({Rule::Kind::kCallNumber, index, Operation::kFileExists, "", 0, error_number});
}

void FaultyFileSystem::FailMatching(Operation operation, const std::string& path_suffix, int error_number, int skip) {
  rules_.push_back({Rule::Kind::kMatching, 0, operation, path_suffix, skip, error_number});
}

void FaultyFileSystem::FailAlways(Operation operation, int error_number) {
  rules_.push_back({Rule::Kind::kAlways, 0, operation, "", 0, error_number});
}

// Holds one action: a second call replaces the first.
void FaultyFileSystem::BeforeCall(std::size_t index, std::function<void()> action) {
  action_index_ = index;
  action_ = std::move(action);
}

// An empty suffix ends every path, so the suffix test only narrows kMatching rules.
bool FaultyFileSystem::Matches(Rule& rule, std::size_t index, Operation operation, const std::string& path) {
  if (rule.spent) return false;
  const bool ends_with_suffix = path.size() >= rule.suffix.size() &&
                                path.compare(path.size() - rule.suffix.size(), rule.suffix.size(), rule.suffix) == 0;
  switch (rule.kind) {
    // Marked spent when it fires, so the rule fails its call once.
    case Rule::Kind::kCallNumber: return rule.spent = index == rule.call_index;
    case Rule::Kind::kMatching:
      if (operation != rule.operation || !ends_with_suffix) return false;
      // skip counts matching calls down after the comparison: with skip 1 the first match leaves 0
      // and passes, the second compares 0, fails and spends the rule.
      return rule.spent = rule.skip-- == 0;
    // Never spent, so it fails every later call of the operation.
    case Rule::Kind::kAlways: return operation == rule.operation;
    case Rule::Kind::kFrom: return index >= rule.call_index;
  }
  return false;
}

platform::MaybeError FaultyFileSystem::Intercept(Operation operation, const std::string& path) {
  // The number of earlier calls, which makes indices 0-based.
  const std::size_t index = calls_.size();
  // Recorded before the rules, so calls that fail appear in calls() too.
  calls_.push_back({operation, path});
  // exchange clears the action before running it, so it runs once even if it calls back into this
  // file system; it runs before the rules and the wrapped call.
  if (action_ && index == action_index_) std::exchange(action_, nullptr)();
  // Stops at the first match, so later rules are not consulted and their counts and spent flags
  // stay as they were.
  for (auto& rule : rules_) {
    if (Matches(rule, index, operation, path)) {
      // Stays true once set, reporting that some call was failed.
      failed_ = true;
      return platform::ErrorFromNumber(rule.error_number);
    }
  }
  return std::nullopt;
}

bool FaultyFileSystem::FileExists(const std::string& path) {
  // A failing existence test can only answer "no".
  if (Intercept(Operation::kFileExists, path)) return false;
  return inner_->FileExists(path);
}

platform::Result<std::uint32_t> FaultyFileSystem::ReadFileAttributes(const std::string& path) {
  // The error converts into a failed Result of the declared type.
  if (auto error = Intercept(Operation::kReadFileAttributes, path)) return *error;
  return inner_->ReadFileAttributes(path);
}

platform::MaybeError FaultyFileSystem::WriteFileAttributes(const std::string& path, std::uint32_t attributes) {
  if (auto error = Intercept(Operation::kWriteFileAttributes, path)) return error;
  return inner_->WriteFileAttributes(path, attributes);
}

platform::Result<std::uint32_t> FaultyFileSystem::ReadFolderAttributes(const std::string& path) {
  if (auto error = Intercept(Operation::kReadFolderAttributes, path)) return *error;
  return inner_->ReadFolderAttributes(path);
}

platform::MaybeError FaultyFileSystem::WriteFolderAttributes(const std::string& path, std::uint32_t attributes) {
  if (auto error = Intercept(Operation::kWriteFolderAttributes, path)) return error;
  return inner_->WriteFolderAttributes(path, attributes);
}

platform::MaybeError FaultyFileSystem::DeleteFile(const std::string& path) {
  if (auto error = Intercept(Operation::kDeleteFile, path)) return error;
  return inner_->DeleteFile(path);
}

platform::Result<std::string> FaultyFileSystem::ReadFile(const std::string& path) {
  if (auto error = Intercept(Operation::kReadFile, path)) return *error;
  return inner_->ReadFile(path);
}

platform::MaybeError FaultyFileSystem::WriteFile(const std::string& path, std::string_view bytes) {
  if (auto error = Intercept(Operation::kWriteFile, path)) return error;
  return inner_->WriteFile(path, bytes);
}

platform::Result<std::vector<std::string>> FaultyFileSystem::NamesInFolder(const std::string& folder) {
  if (auto error = Intercept(Operation::kNamesInFolder, folder)) return *error;
  return inner_->NamesInFolder(folder);
}

}  // namespace folder_lock::testing
