#include "platform/in_place_rewrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix_io.h"
#include "platform/resolved_paths.h"
#include "platform/temporary_name.h"
#include "platform/undo_record.h"

namespace platform {
namespace {

// Takes the room for `size` bytes without changing the file, so that a full
// file system refuses before a byte of the old content is overwritten. Where
// the file system cannot reserve room, the write goes ahead unguarded.
int ReserveRoom(int fd, std::size_t size) {
#ifdef FALLOC_FL_KEEP_SIZE
  if (size == 0 || fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return 0;
  return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
#else
  (void)fd;
  (void)size;
  return 0;
#endif
}

FileOutcome Overwrite(const std::string& target, std::string_view content, FileStep step) {
  const Descriptor fd(open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) return Failed(step, errno);
  if (const int error = ReserveRoom(fd.get(), content.size())) return Failed(step, error);
  if (!WriteAll(fd.get(), content) || ftruncate(fd.get(), static_cast<off_t>(content.size())) != 0 ||
      fsync(fd.get()) != 0) {
    return Failed(step, errno);
  }
  return {};
}

std::string UndoRecordPath(const std::string& target, const FileRules& rules) {
  return FolderOf(target) + "/" + UndoRecordName(target, rules.temporary_tag);
}

// The record is written whole under a temporary name, then renamed to its
// own: a record found under that name is complete.
FileOutcome SaveUndoRecord(const std::string& target, const std::string& record_path, std::string_view record,
                           const FileRules& rules) {
  const std::string folder = FolderOf(target);
  const TemporaryNameSource names = [&] { return RandomTemporaryName(target, rules.temporary_tag); };
  const Temporary temporary = CreateTemporary(AT_FDCWD, folder, names, 0600);
  if (!temporary.outcome.ok()) return {FileStep::kRewriteInPlace, temporary.outcome.error};
  Descriptor fd(temporary.fd);
  if (!WriteAll(fd.get(), record) || fsync(fd.get()) != 0 || !fd.Close() ||
      rename(temporary.path.c_str(), record_path.c_str()) != 0) {
    const FileOutcome failed = Failed(FileStep::kRewriteInPlace, errno);
    unlink(temporary.path.c_str());
    return failed;
  }
  SyncFolder(AT_FDCWD, folder);
  return {};
}

void DropUndoRecord(const std::string& record_path) {
  unlink(record_path.c_str());
  // A rewrite reported done must not be undone by a record a crash brings back.
  SyncFolder(AT_FDCWD, FolderOf(record_path));
}

WholeFile ReadRecord(const std::string& record_path) {
  FileRules plain;
  return ReadWholeFile(record_path, plain);
}

// Only ours: named as ours, a regular file of this user's, last changed
// before the lock was taken (every writer holds the lock while its temporary
// file exists, so such a file's writer has ended).
bool EndedTemporary(int folder_fd, const char* name, const std::string& target, const FileRules& rules,
                    std::chrono::system_clock::time_point lock_taken) {
  if (!IsTemporaryName(name, target, rules.temporary_tag)) return false;
  struct stat info {};
  if (fstatat(folder_fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
  const auto changed =
      std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
  return S_ISREG(info.st_mode) && info.st_uid == geteuid() && changed < lock_taken;
}

void RemoveEndedTemporaries(const std::string& target, const FileRules& rules,
                            std::chrono::system_clock::time_point lock_taken) {
  const int folder_fd = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) return;
  DIR* folder = fdopendir(folder_fd);
  if (folder == nullptr) {
    close(folder_fd);
    return;
  }
  while (const dirent* entry = readdir(folder)) {
    if (EndedTemporary(folder_fd, entry->d_name, target, rules, lock_taken)) unlinkat(folder_fd, entry->d_name, 0);
  }
  closedir(folder);
}

// A record left by a killed rewrite: while the file is still what that
// rewrite could have left, the old content is put back (the killed writer
// reported no success); a file someone has written since is theirs, and the
// stale record goes.
FileOutcome UndoKilledRewrite(const std::string& target, const FileRules& rules) {
  const std::string record_path = UndoRecordPath(target, rules);
  const WholeFile saved = ReadRecord(record_path);
  if (saved.missing) return {};
  if (!saved.outcome.ok()) return {FileStep::kTidy, saved.outcome.error};
  const std::optional<UndoRecord> record = ReadUndoRecord(saved.content);
  if (record) {
    const WholeFile now = ReadWholeFile(target, rules);
    if (!now.outcome.ok()) return {FileStep::kTidy, now.outcome.error};
    if (!now.missing && now.content != record->old_content && LeftByRewrite(now.content, *record)) {
      const FileOutcome undone = Overwrite(target, record->old_content, FileStep::kTidy);
      if (!undone.ok()) return undone;
    }
  }
  DropUndoRecord(record_path);
  return {};
}

}  // namespace

FileOutcome RewriteInPlace(const std::string& target, std::string_view old_content, std::string_view new_content,
                           const FileRules& rules) {
  const std::string record_path = UndoRecordPath(target, rules);
  const FileOutcome saved = SaveUndoRecord(target, record_path, MakeUndoRecord(old_content, new_content), rules);
  if (!saved.ok()) return saved;
  const FileOutcome written = Overwrite(target, new_content, FileStep::kRewriteInPlace);
  // A failed write (a full disk) puts the old content straight back.
  if (!written.ok() && !Overwrite(target, old_content, FileStep::kRewriteInPlace).ok()) return written;
  DropUndoRecord(record_path);
  return written;
}

FileOutcome TidyAfterEndedWrites(const std::string& path, const FileRules& rules,
                                 std::chrono::system_clock::time_point lock_taken) {
  const std::string target = rules.follow_links ? ResolvedTarget(path) : path;
  RemoveEndedTemporaries(target, rules, lock_taken);
  return UndoKilledRewrite(target, rules);
}

}  // namespace platform
