// Whether anything touched a file since it was opened for reading, told by
// the system instead of by reading the whole file again. The hosts writer
// compares the file with what it read just before replacing it; a full list
// is over a megabyte, and reading it back costs more than writing it, while
// a watch costs a few system calls.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>

namespace platform {

class ChangeWatch {
 public:
  // Watches the regular file open at `fd` from now on; null where the system
  // cannot (no watch left for this user) or would not see every writer: a
  // file system other than the local ones, whose other machines' writes it
  // is never told of.
  static std::shared_ptr<const ChangeWatch> Start(int fd);
  // Watches the file this process has just written at `fd` and is about to
  // close and rename into place, told only of writes, truncation and
  // attribute changes: the close and the rename are its own. Placed() then
  // takes the file's status once it stands at its name.
  static std::shared_ptr<ChangeWatch> StartOwn(int fd);
  // False when `placed` is another file than the one watched.
  bool Placed(const struct stat& placed);

  ~ChangeWatch();
  ChangeWatch(const ChangeWatch&) = delete;
  ChangeWatch& operator=(const ChangeWatch&) = delete;

  // True only when `now` (the file at the path, as it stands) is the same
  // file with the same size and times, and the system told of no write,
  // truncation, attribute change, rename or removal of it since Start.
  bool Untouched(const struct stat& now) const;

 private:
  ChangeWatch(int watch, const struct stat& status) : watch_(watch), status_(status) {}
  static std::shared_ptr<ChangeWatch> Begin(int fd, std::uint32_t events);

  int watch_;  // in the process's one queue
  struct stat status_;
};

}  // namespace platform
