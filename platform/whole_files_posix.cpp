#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>

#include "platform/change_watch.h"
#include "platform/held_folder.h"
#include "platform/in_place_rewrite.h"
#include "platform/kept_attributes.h"
#include "platform/posix_io.h"
#include "platform/resolved_paths.h"
#include "platform/temporary_name.h"
#include "platform/whole_files.h"

namespace platform {
namespace {

constexpr std::string_view kNotRegular = "it is not a regular file";
constexpr std::string_view kLinkRefused = "a symbolic link, which is never followed";

FileOutcome LinkRefused(FileStep step) { return {step, {ELOOP, std::string(kLinkRefused)}}; }

FileOutcome KeepOwnerAndMode(int fd, const struct stat* old_status, const FileRules& rules) {
  if (old_status && rules.keep_owner) {
    struct stat now {};
    if (fstat(fd, &now) != 0) return Failed(FileStep::kKeepOwnerAndMode, errno);
    const bool same_owner = now.st_uid == old_status->st_uid && now.st_gid == old_status->st_gid;
    if (!same_owner && fchown(fd, old_status->st_uid, old_status->st_gid) != 0) {
      return Failed(FileStep::kKeepOwnerAndMode, errno);
    }
  }
  // A new file without a set mode keeps the one it was created with.
  if (!old_status && rules.new_file_mode < 0) return {};
  const mode_t mode = old_status ? (old_status->st_mode & 07777) : static_cast<mode_t>(rules.new_file_mode);
  // After the owner, which may clear set-id bits, and after the write, which
  // clears them too.
  if (fchmod(fd, mode) != 0) return Failed(FileStep::kKeepOwnerAndMode, errno);
  return {};
}

// The old file, open for reading what it keeps (flags, extended attributes);
// not blocking, not following a link.
struct OldFile {
  int fd = -1;  // open for a regular file only
  struct stat status {};
  bool exists = false;
};

// Flags before the first byte, extended attributes (ACLs among them) while
// this user still owns the file, then owner and mode; one sync after all of
// them, so that it saves them with the bytes. With `watch`, the file is
// watched from then on: nothing after is this process's own but the close
// and the rename.
FileOutcome FillTemporary(Descriptor& fd, std::span<const std::string_view> content, const OldFile& old,
                          const FileRules& rules, std::shared_ptr<ChangeWatch>* watch) {
  if (old.exists) {
    const FileOutcome flags = KeepFlags(old.fd, fd.get());
    if (!flags.ok()) return flags;
  }
  if (!WriteAll(fd.get(), content)) return Failed(FileStep::kWriteTemporary, errno);
  if (old.exists) {
    const FileOutcome attributes = KeepExtendedAttributes(old.fd, fd.get());
    if (!attributes.ok()) return attributes;
  }
  const FileOutcome kept = KeepOwnerAndMode(fd.get(), old.exists ? &old.status : nullptr, rules);
  if (!kept.ok()) return kept;
  if (fsync(fd.get()) != 0) return Failed(FileStep::kSyncTemporary, errno);
  if (watch) *watch = ChangeWatch::StartOwn(fd.get());
  if (!fd.Close()) return Failed(FileStep::kWriteTemporary, errno);
  return {};
}

// The content the in-place rewrite can be undone to: the one compared just
// before, or the file as it is now (also where those bytes are not held).
FileOutcome RewriteMounted(const std::string& target, std::span<const std::string_view> pieces, const FileRules& rules,
                           const WholeFile* unchanged_since) {
  // The undo record keeps both contents whole.
  const std::string content = JoinPieces(pieces);
  if (unchanged_since && !unchanged_since->unheld_size)
    return RewriteInPlace(target, unchanged_since->content, content, rules);
  const WholeFile now = ReadWholeFile(target, rules);
  if (!now.outcome.ok()) return {FileStep::kRewriteInPlace, now.outcome.error};
  return RewriteInPlace(target, now.content, content, rules);
}

// The file renamed into place as `watch` saw it from before the rename:
// unset where the name now leads to another file.
void KeepWritten(int dir, const std::string& target, std::size_t size, std::shared_ptr<ChangeWatch> watch,
                 WholeFile& written) {
  struct stat placed {};
  if (fstatat(dir, target.c_str(), &placed, AT_SYMLINK_NOFOLLOW) != 0 || !watch->Placed(placed)) return;
  written = WholeFile{};
  written.unheld_size = size;
  written.watch = std::move(watch);
}

// `dir` is the folder descriptor the names are relative to (AT_FDCWD for plain
// paths); the re-check and the in-place rewrite are asked for on plain paths only.
FileOutcome PutInPlace(int dir, const std::string& temporary, const std::string& target,
                       std::span<const std::string_view> content, const FileRules& rules,
                       const WholeFile* unchanged_since, std::shared_ptr<ChangeWatch> watch, WholeFile* written) {
  if (unchanged_since) {
    const FileOutcome same = StillHolds(target, *unchanged_since, rules);
    if (!same.ok()) {
      unlinkat(dir, temporary.c_str(), 0);
      return same;
    }
  }
  if (renameat(dir, temporary.c_str(), dir, target.c_str()) == 0) {
    if (rules.sync_folder) SyncFolder(dir, FolderOf(target));
    if (watch && written) KeepWritten(dir, target, SizeOfPieces(content), std::move(watch), *written);
    return {};
  }
  const int rename_error = errno;
  unlinkat(dir, temporary.c_str(), 0);
  if (rules.rewrite_in_place_when_mounted && (rename_error == EBUSY || rename_error == EXDEV)) {
    return RewriteMounted(target, content, rules, unchanged_since);
  }
  return Failed(FileStep::kReplace, rename_error);
}

// What stands in the way of replacing the file at `target`, checked before a
// temporary file is made.
FileOutcome RefuseReplacing(int dir, const std::string& path, const std::string& target, const OldFile& old,
                            const FileRules& rules) {
  struct stat link {};
  // A link that leads nowhere names no file to write; replacing it would
  // put a file where the link was.
  if (!old.exists && rules.follow_links && fstatat(dir, path.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISLNK(link.st_mode)) {
    return {FileStep::kReplace, {ENOENT, "a symbolic link that leads to no file, which is never replaced"}};
  }
  if (!old.exists) return {};
  if (S_ISLNK(old.status.st_mode)) return LinkRefused(FileStep::kReplace);
  // A folder cannot be renamed over.
  if (S_ISDIR(old.status.st_mode)) return Failed(FileStep::kReplace, EISDIR);
  if (old.fd >= 0) {
    const FileOutcome flags = RefuseUnchangeableFile(old.fd);
    if (!flags.ok()) return flags;
  }
  if (rules.refuse_read_only && faccessat(dir, target.c_str(), W_OK, AT_EACCESS) != 0) {
    return Failed(FileStep::kCheckRights, errno);
  }
  return {};
}

// Reads to the end straight into `content`, which is made the size the file
// had when opened, refusing more than `largest` bytes (0: any number).
FileOutcome ReadAll(int fd, std::string& content, std::size_t size_hint, std::size_t largest) {
  // One byte more than expected, so that the end is found without growing.
  content.resize(size_hint + 1);
  std::size_t done = 0;
  for (;;) {
    if (done == content.size()) content.resize(2 * content.size());
    const ssize_t got = read(fd, content.data() + done, content.size() - done);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return Failed(FileStep::kRead, errno);
    }
    done += static_cast<std::size_t>(got);
    if (largest != 0 && done > largest) return Failed(FileStep::kRead, EFBIG);
  }
  content.resize(done);
  return {};
}

// Opens the file for reading as the rules say, without blocking (a FIFO in
// its place must not hang the caller), and only a regular file: a FIFO, a
// device or a folder has no end to read to, or no lines to keep. Returns the
// descriptor, or -1 with `file` saying why (or that nothing is there).
int OpenRegular(int dir, const std::string& path, const FileRules& rules, WholeFile& file, struct stat& status) {
  const int no_follow = rules.follow_links ? 0 : O_NOFOLLOW;
  Descriptor fd(openat(dir, path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | no_follow));
  if (!fd.valid()) {
    if (errno == ENOENT)
      file.missing = true;
    else if (errno == ELOOP && !rules.follow_links)
      file.outcome = LinkRefused(FileStep::kRead);
    else
      file.outcome = Failed(FileStep::kRead, errno);
    return -1;
  }
  if (fstat(fd.get(), &status) != 0) {
    file.outcome = Failed(FileStep::kRead, errno);
    return -1;
  }
  if (!S_ISREG(status.st_mode)) {
    file.outcome = Failed(FileStep::kRead, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    file.outcome.error.reason = kNotRegular;
    return -1;
  }
  return fd.Release();
}

FileOutcome ChangedSince() { return {FileStep::kCompareAgain, {0, "another program changed it meanwhile"}}; }

// Whether the rest of the file is `expected`, compared a piece at a time as
// it is read: the file is as large as the content about to replace it, and
// a whole copy would be thrown away at once.
FileOutcome ReadsAs(int fd, std::string_view expected) {
  std::array<char, 65536> buffer;
  std::size_t done = 0;
  for (;;) {
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return Failed(FileStep::kCompareAgain, errno);
    }
    if (got == 0) return done == expected.size() ? FileOutcome{} : ChangedSince();
    const auto size = static_cast<std::size_t>(got);
    if (size > expected.size() - done || expected.compare(done, size, buffer.data(), size) != 0) return ChangedSince();
    done += size;
  }
}

}  // namespace

std::string RandomTemporaryName(std::string_view path, std::string_view tag) {
  std::array<unsigned char, 8> bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got > 0)
      filled += static_cast<std::size_t>(got);
    else if (errno != EINTR)
      break;
  }
  return TemporaryName(path, tag, bytes.data(), bytes.size());
}

namespace {

WholeFile ReadWholeFileAt(int dir, const std::string& path, const FileRules& rules) {
  WholeFile file;
  struct stat status {};
  const Descriptor fd(OpenRegular(dir, path, rules, file, status));
  if (!fd.valid()) return file;
  if (rules.largest != 0 && static_cast<std::size_t>(status.st_size) > rules.largest) {
    file.outcome = Failed(FileStep::kRead, EFBIG);
    return file;
  }
  if (rules.watch_changes) file.watch = ChangeWatch::Start(fd.get());
  file.outcome = ReadAll(fd.get(), file.content, static_cast<std::size_t>(status.st_size), rules.largest);
  if (!file.outcome.ok()) file.content.clear();
  return file;
}

FileOutcome ReplaceWholeFileAt(int dir, const std::string& path, std::span<const std::string_view> content,
                               const FileRules& rules, const WholeFile* unchanged_since, WholeFile* written) {
  const std::string target = rules.follow_links ? ResolvedTarget(path) : path;
  OldFile old;
  old.exists = fstatat(dir, target.c_str(), &old.status, rules.follow_links ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
  const bool regular = old.exists && S_ISREG(old.status.st_mode);
  const Descriptor old_fd(regular ? openat(dir, target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC) : -1);
  if (regular && !old_fd.valid()) return Failed(FileStep::kCheckRights, errno);
  old.fd = old_fd.get();
  const FileOutcome refused = RefuseReplacing(dir, path, target, old, rules);
  if (!refused.ok()) return refused;
  const std::string_view tag = rules.temporary_tag;
  const TemporaryNameSource names = rules.temporary_names
                                        ? rules.temporary_names
                                        : TemporaryNameSource([&] { return RandomTemporaryName(target, tag); });
  // Private while it is written; a new file without a set mode takes the umask's.
  const mode_t mode = old.exists || rules.new_file_mode >= 0 ? 0600 : 0666;
  Temporary temporary = CreateTemporary(dir, FolderOf(target), names, mode);
  if (!temporary.outcome.ok()) return temporary.outcome;
  Descriptor fd(temporary.fd);
  std::shared_ptr<ChangeWatch> watch;
  const FileOutcome filled = FillTemporary(fd, content, old, rules, written && rules.watch_changes ? &watch : nullptr);
  if (!filled.ok()) {
    unlinkat(dir, temporary.path.c_str(), 0);
    return filled;
  }
  return PutInPlace(dir, temporary.path, target, content, rules, unchanged_since, std::move(watch), written);
}

bool FileExistsAt(int dir, const std::string& path) {
  struct stat info {};
  return fstatat(dir, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(info.st_mode);
}

MaybeError RemoveFileAt(int dir, const std::string& path) {
  struct stat info {};
  if (fstatat(dir, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return LastSystemError();
  if (S_ISDIR(info.st_mode)) return ErrorFromNumber(EISDIR);
  if (unlinkat(dir, path.c_str(), 0) != 0) return LastSystemError();
  return std::nullopt;
}

// A held folder's files are never reached through a link: one in the file's
// place is refused. Nor are they rewritten in place, whose undo record is
// found by path, not through the folder's handle.
FileRules HeldFolderRules(const FileRules& rules) {
  FileRules own = rules;
  own.follow_links = false;
  own.rewrite_in_place_when_mounted = false;
  return own;
}

int FolderDescriptor(const HeldFolder& folder) { return static_cast<int>(folder.native()); }

}  // namespace

WriteTarget ResolveForWriting(const std::string& path, const FileRules& rules) {
  WriteTarget target{path, rules};
  if (!rules.follow_links) return target;
  // A link that leads nowhere stays as it is: the steps refuse it themselves.
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return target;
  target.path = resolved;
  target.rules.follow_links = false;
  return target;
}

WholeFile ReadWholeFile(const std::string& path, const FileRules& rules) {
  return ReadWholeFileAt(AT_FDCWD, path, rules);
}

FileOutcome ReplaceWholeFile(const std::string& path, std::string_view content, const FileRules& rules,
                             const WholeFile* unchanged_since) {
  return ReplaceWholeFileAt(AT_FDCWD, path, {&content, 1}, rules, unchanged_since, nullptr);
}

FileOutcome ReplaceWholeFile(const std::string& path, std::span<const std::string_view> pieces, const FileRules& rules,
                             const WholeFile* unchanged_since, WholeFile* written) {
  return ReplaceWholeFileAt(AT_FDCWD, path, pieces, rules, unchanged_since, written);
}

FileOutcome StillHolds(const std::string& path, const WholeFile& expected, const FileRules& rules) {
  WholeFile now;
  struct stat status {};
  const Descriptor fd(OpenRegular(AT_FDCWD, path, rules, now, status));
  if (!now.outcome.ok()) return {FileStep::kCompareAgain, now.outcome.error};
  if (now.missing != expected.missing) return ChangedSince();
  if (now.missing) return {};
  // Another size is another content, told without reading a byte.
  if (static_cast<std::size_t>(status.st_size) != expected.unheld_size.value_or(expected.content.size())) {
    return ChangedSince();
  }
  if (expected.watch && expected.watch->Untouched(status)) return {};
  // Bytes not held cannot be compared: they may have been written again.
  if (expected.unheld_size) return ChangedSince();
  return ReadsAs(fd.get(), expected.content);
}

bool FileExistsNoFollow(const std::string& path) { return FileExistsAt(AT_FDCWD, path); }

MaybeError RemoveFile(const std::string& path) { return RemoveFileAt(AT_FDCWD, path); }

WholeFile ReadWholeFile(const HeldFolder& folder, std::string_view name, const FileRules& rules) {
  if (auto error = CheckNameInFolder(name)) return {{}, false, {FileStep::kRead, *error}, nullptr, std::nullopt};
  return ReadWholeFileAt(FolderDescriptor(folder), std::string(name), HeldFolderRules(rules));
}

FileOutcome ReplaceWholeFile(const HeldFolder& folder, std::string_view name, std::string_view content,
                             const FileRules& rules) {
  if (auto error = CheckNameInFolder(name)) return {FileStep::kReplace, *error};
  return ReplaceWholeFileAt(FolderDescriptor(folder), std::string(name), {&content, 1}, HeldFolderRules(rules), nullptr,
                            nullptr);
}

bool FileExistsNoFollow(const HeldFolder& folder, std::string_view name) {
  return !CheckNameInFolder(name) && FileExistsAt(FolderDescriptor(folder), std::string(name));
}

MaybeError RemoveFile(const HeldFolder& folder, std::string_view name) {
  if (auto error = CheckNameInFolder(name)) return error;
  return RemoveFileAt(FolderDescriptor(folder), std::string(name));
}

}  // namespace platform
