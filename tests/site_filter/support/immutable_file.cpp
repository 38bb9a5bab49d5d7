// chattr flags and mount namespaces are Linux's own; no Windows test uses them.
#ifndef _WIN32

#include "support/immutable_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace site_filter_test {

// Reads the inode flags, sets or clears the given bit, and writes them back. Returns false if the
// open or either ioctl fails, and closes the descriptor in every case once it is open.
bool SetFileFlag(const std::string& path, int flag, bool on) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? (flags | flag) : (flags & ~flag);
  done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  close(fd);
  return done;
}

// Returns -1 when the file cannot be opened or its flags cannot be read.
int FileFlags(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return -1;
  int flags = 0;
  const bool got = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  close(fd);
  return got ? flags : -1;
}

bool SetImmutable(const std::string& path, bool on) { return SetFileFlag(path, FS_IMMUTABLE_FL, on); }

}  // namespace site_filter_test

#endif
