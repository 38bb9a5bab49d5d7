#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace platform {

// What the system said when a call failed: its error number (errno here, the
// system's error code on Windows) and its own text for it, ready for a message.
struct SystemError {
  int number = 0;
  std::string reason;
};

SystemError ErrorFromNumber(int number);
// The error of the system call that failed last on this thread.
SystemError LastSystemError();

// The error a call gives for a path that names nothing.
SystemError NotFoundError();

// True when the error says that the file or its folder does not exist.
bool IsNotFound(const SystemError& error);

// Empty when the call succeeded.
using MaybeError = std::optional<SystemError>;

// A value, or the reason there is none.
template <typename T>
class Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(SystemError error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  const T& value() const { return std::get<0>(state_); }
  T& value() { return std::get<0>(state_); }
  const SystemError& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, SystemError> state_;
};

}  // namespace platform
