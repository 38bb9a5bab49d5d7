/*
 * Records what a folder holds, one Entry per name with its kind, bytes and attributes, plus the
 * folder's own attributes, so tests can compare two states whole and print one.
 */
#include "support/folder_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/file_attributes.h"
#include "tests/support/temp_folder.h"

namespace folder_lock::testing {

namespace fs = std::filesystem;

namespace {

FolderState::Entry CaptureEntry(const fs::path& path) {
  FolderState::Entry entry;
  const std::string name = path.string();
  // Links are tested first because is_directory follows links; a link keeps its target as its
  // bytes and keeps attributes of 0.
  if (fs::is_symlink(path)) {
    entry.kind = 'l';
    entry.bytes = fs::read_symlink(path).string();
  } else if (fs::is_directory(path)) {
    entry.kind = 'd';
    // ~0u records an attribute read that failed.
    entry.attributes = platform::ReadFolderAttributes(name).ok() ? platform::ReadFolderAttributes(name).value() : ~0u;
  } else {
    entry.kind = 'f';
    entry.bytes = ostrel_test::FileBytes(name);
    const auto attributes = platform::ReadFileAttributes(name);
    entry.attributes = attributes.ok() ? attributes.value() : ~0u;
  }
  return entry;
}

}  // namespace

FolderState CaptureFolder(const std::string& path) {
  FolderState state;
  const auto attributes = platform::ReadFolderAttributes(path);
  state.attributes = attributes.ok() ? attributes.value() : ~0u;
  std::error_code error;
  // The error_code form makes an unreadable folder give no entries instead of throwing.
  for (const auto& entry : fs::directory_iterator(path, error)) {
    // Keyed by the bare name in a std::map, so Describe prints the entries sorted by name.
    state.entries[entry.path().filename().string()] = CaptureEntry(entry.path());
  }
  return state;
}

std::string Describe(const FolderState& state) {
  std::ostringstream text;
  text << "folder attributes " << state.attributes << "\n";
  for (const auto& [name, entry] : state.entries) {
    // PrintToString escapes the bytes, so unprintable content shows legibly.
    text << "  " << entry.kind << " " << name << " attributes " << entry.attributes << " bytes "
         << ::testing::PrintToString(entry.bytes) << "\n";
  }
  return text.str();
}

}  // namespace folder_lock::testing
