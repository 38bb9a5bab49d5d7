/*
 * Turns an errno into a FileOutcome, writes whole content with positioned vectored writes that
 * pick up after partial writes, creates a temporary file under a fresh, exclusively opened name,
 * and flushes a folder's entries.
 */
#include "platform/posix_io.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace platform {

// The reason is the generic category's text for the number, so the outcome carries both the errno
// and a readable message.
FileOutcome Failed(FileStep step, int error_number) {
  return {step, {error_number, std::generic_category().message(error_number)}};
}

// A single view becomes a one-piece span, so both overloads share the resume logic below.
bool WriteAll(int fd, std::string_view content) { return WriteAll(fd, std::span<const std::string_view>(&content, 1)); }

bool WriteAll(int fd, std::span<const std::string_view> pieces) {
  constexpr std::size_t kBatch = 1024;  // IOV_MAX on Linux
  std::array<iovec, kBatch> batch;
  std::size_t piece = 0;   // the first piece not written whole
  std::size_t within = 0;  // how much of it is written
  // Writing at an explicit offset leaves the descriptor's own position unused; the offset grows by
  // each write's count.
  off_t offset = 0;
  for (;;) {
    // Skips pieces already finished, empty ones included, so `piece` indexes one with bytes left
    // or equals the end.
    while (piece < pieces.size() && within == pieces[piece].size()) {
      ++piece;
      within = 0;
    }
    if (piece == pieces.size()) return true;
    std::size_t count = 0;
    // Each round gathers up to 1024 non-empty remainders; after 3 bytes of a 10-byte first piece,
    // the batch starts with its last 7.
    for (std::size_t i = piece; i < pieces.size() && count < batch.size(); ++i) {
      const std::string_view rest = i == piece ? pieces[i].substr(within) : pieces[i];
      if (!rest.empty()) batch[count++] = {const_cast<char*>(rest.data()), rest.size()};
    }
    const ssize_t written = pwritev(fd, batch.data(), static_cast<int>(count), offset);
    // An interrupted call wrote nothing, so the same batch is tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // No progress is reported as EIO, so the caller never reads a stale errno.
      if (written == 0) errno = EIO;
      return false;
    }
    offset += written;
    // The count written may end inside any piece; with pieces of 4 and 6 bytes and 7 written, this
    // leaves piece 1 with within 3.
    for (auto left = static_cast<std::size_t>(written); left > 0;) {
      const std::size_t taken = std::min(left, pieces[piece].size() - within);
      within += taken;
      left -= taken;
      if (within == pieces[piece].size()) {
        ++piece;
        within = 0;
      }
    }
  }
}

Temporary CreateTemporary(int dir, const std::string& folder, const TemporaryNameSource& names, mode_t mode) {
  // Each EEXIST draws a new name; any other error, or 16 taken names, fails with that errno as
  // kCreateTemporary.
  constexpr int kAttempts = 16;
  Temporary temporary;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string candidate = folder + "/" + names();
    const int fd = openat(dir, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      temporary.fd = fd;
      temporary.path = candidate;
      return temporary;
    }
    if (errno != EEXIST) break;
  }
  temporary.outcome = Failed(FileStep::kCreateTemporary, errno);
  return temporary;
}

// An unopenable folder is skipped and fsync's result is not checked, so this step never fails its
// caller.
void SyncFolder(int dir, const std::string& folder) {
  const Descriptor fd(openat(dir, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) fsync(fd.get());
}

}  // namespace platform
