/*
 * Moving hands the lock on and clears the source's held flag, so only the receiving object
 * releases it.
 */
#include "platform/write_lock.h"

#include <utility>

namespace platform {

WriteLock::~WriteLock() { Release(); }

WriteLock::WriteLock(WriteLock&& other) noexcept
    : handle_(other.handle_), held_(std::exchange(other.held_, false)), taken_(other.taken_) {}

WriteLock& WriteLock::operator=(WriteLock&& other) noexcept {
  if (this != &other) {
    // Any lock this object already holds is dropped before it takes the other's.
    Release();
    handle_ = other.handle_;
    held_ = std::exchange(other.held_, false);
    taken_ = other.taken_;
  }
  return *this;
}

}  // namespace platform
