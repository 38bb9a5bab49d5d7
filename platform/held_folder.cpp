/*
 * Holds the parts of HeldFolder shared by both platforms. These are moving, destruction, checking
 * a name, and the error for a file with several names. Each platform supplies Open, Close,
 * CheckStillAtPath and TakeExclusive.
 */
#include "platform/held_folder.h"

#include <cerrno>

#include "platform/file_attributes.h"

namespace platform {

// Moving hands the handle on; only the system's Close differs.
HeldFolder::HeldFolder(HeldFolder&& other) noexcept : native_(other.native_), path_(std::move(other.path_)) {
  // Marks the source closed so its destructor does not close the handle now owned here.
  other.native_ = kClosed;
}

HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept {
  // Without this guard, a self-move would close the handle and then keep it.
  if (this != &other) {
    Close();
    native_ = other.native_;
    path_ = std::move(other.path_);
    other.native_ = kClosed;
  }
  return *this;
}

HeldFolder::~HeldFolder() { Close(); }

MaybeError CheckNameInFolder(std::string_view name) {
#ifdef _WIN32
  constexpr std::string_view kSeparators = "/\\:";
  constexpr int kInvalid = 123;  // ERROR_INVALID_NAME
#else
  constexpr std::string_view kSeparators = "/";
  constexpr int kInvalid = EINVAL;
#endif
  // Windows also refuses '\\' and ':', which its path syntax gives meanings of their own.
  if (name.empty() || name == "." || name == ".." || name.find_first_of(kSeparators) != std::string_view::npos) {
    return SystemError{kInvalid, "it is not a name in the chosen folder"};
  }
  return std::nullopt;
}

SystemError SharedAttributes(std::uint64_t links) {
#ifdef _WIN32
  constexpr int kTooManyLinks = 1142;  // ERROR_TOO_MANY_LINKS
#else
  constexpr int kTooManyLinks = EMLINK;
#endif
  // For two links the message begins "2 names link to this file".
  return {kTooManyLinks, std::to_string(links) +
                             " names link to this file (hard links) and share its attributes, which are left "
                             "alone so that the other names keep theirs"};
}

}  // namespace platform
