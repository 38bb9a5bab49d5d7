// selmor's lock and unlock as its windows run them (the folder held from the
// choice to OK), from the command line, for tests that run them as separate
// processes: killed at a chosen system call, or two at once.
//   selmor_probe lock|unlock FOLDER PASSWORD   exit 0 done, 3 refused at the
//                                              choice, 4 refused or failed at OK
//   selmor_probe prepare FOLDER own|none       a user's folder: notes.txt, and
//                                              a Hidden Desktop.ini of its own
//   selmor_probe describe FOLDER               every entry's kind, attributes, bytes
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "folder_lock/held_choice.h"
#include "folder_lock/lock_engine.h"
#include "folder_lock/real_file_system.h"
#include "folder_lock/selmor_texts.h"
#include "platform/file_attributes.h"
#include "support/folder_state.h"
#include "tests/support/temp_folder.h"

namespace {

using folder_lock::SelmorMessageId;

std::string AsIs(std::string_view name) { return std::string(name); }

int Say(const folder_lock::SelmorMessage& message, int status) {
  std::printf("%s\n", folder_lock::SelmorText(message).text.c_str());
  return status;
}

int Run(int direction, const std::string& folder, const char* password) {
  folder_lock::RealFileSystem paths;
  folder_lock::HeldChoice choice(paths, direction, {folder, folder}, AsIs);
  if (!choice.choice().taken) {
    return choice.choice().refusal ? Say(*choice.choice().refusal, 3) : 3;
  }
  const folder_lock::SelmorMessage outcome = choice.LockOrUnlock(password);
  const bool done = outcome.id == SelmorMessageId::kLocked || outcome.id == SelmorMessageId::kUnlocked;
  return Say(outcome, done ? 0 : 4);
}

int Prepare(const std::string& folder, bool own_desktop_ini) {
  std::filesystem::create_directory(folder);
  ostrel_test::PutFile(folder + "/notes.txt", "keep me");
  if (!own_desktop_ini) return 0;
  ostrel_test::PutFile(folder + "/Desktop.ini", "[.ShellClassInfo]\r\nIconResource=folder.ico,0\r\n");
  return platform::WriteFileAttributes(folder + "/Desktop.ini", platform::kAttributeHidden) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if ((command == "lock" || command == "unlock") && argc == 4) {
    return Run(command == "lock" ? folder_lock::kLockDirection : folder_lock::kUnlockDirection, argv[2], argv[3]);
  }
  if (command == "prepare" && argc == 4) return Prepare(argv[2], std::strcmp(argv[3], "own") == 0);
  if (command == "describe" && argc == 3) {
    std::printf("%s", folder_lock::testing::Describe(folder_lock::testing::CaptureFolder(argv[2])).c_str());
    return 0;
  }
  std::fprintf(stderr, "usage: selmor_probe lock|unlock FOLDER PASSWORD | prepare FOLDER own|none | describe FOLDER\n");
  return 2;
}
