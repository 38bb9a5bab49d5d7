// Programs are started only on Linux: Windows has no resolver programs to run
// and no helper to elevate.
#ifndef _WIN32

#include "site_filter/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace site_filter {
namespace {

constexpr const char* kFixedEnvironment[] = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", nullptr};

struct Channels {
  int input[2] = {-1, -1};  // a socket pair: writes to it never raise SIGPIPE
  int output[2] = {-1, -1};
  int errors[2] = {-1, -1};
  int start[2] = {-1, -1};  // carries execve's errno; closed unread when it works
};

void CloseAll(Channels& channels) {
  for (int* pair : {channels.input, channels.output, channels.errors, channels.start}) {
    for (int i = 0; i < 2; ++i) {
      if (pair[i] >= 0) close(pair[i]);
      pair[i] = -1;
    }
  }
}

bool OpenChannels(Channels& channels) {
  return socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channels.input) == 0 &&
         fcntl(channels.input[0], F_SETFL, O_NONBLOCK) == 0 && pipe2(channels.output, O_CLOEXEC) == 0 &&
         pipe2(channels.errors, O_CLOEXEC) == 0 && pipe2(channels.start, O_CLOEXEC) == 0;
}

// Only async-signal-safe calls here: the caller may have other threads.
[[noreturn]] void BecomeProgram(const Channels& channels, char* const* argv, bool own_group) {
  // Its own process group, so a stop after the time limit reaches its children.
  // Only then: a program that may ask on the terminal stays in the foreground.
  if (own_group) setpgid(0, 0);
  if (dup2(channels.input[1], STDIN_FILENO) >= 0 && dup2(channels.output[1], STDOUT_FILENO) >= 0 &&
      dup2(channels.errors[1], STDERR_FILENO) >= 0) {
    execve(argv[0], argv, const_cast<char* const*>(kFixedEnvironment));
  }
  const int error_number = errno;
  [[maybe_unused]] const ssize_t ignored = write(channels.start[1], &error_number, sizeof error_number);
  _exit(127);
}

// 0 when the program started, else the errno of the failed execve.
int StartError(int start_pipe) {
  int error_number = 0;
  ssize_t got;
  do {
    got = read(start_pipe, &error_number, sizeof error_number);
  } while (got < 0 && errno == EINTR);
  return got == static_cast<ssize_t>(sizeof error_number) ? error_number : 0;
}

void Keep(std::string& into, const char* data, std::size_t size, std::size_t limit) {
  if (into.size() < limit) into.append(data, std::min(size, limit - into.size()));
}

using Clock = std::chrono::steady_clock;
using Deadline = std::optional<Clock::time_point>;

// Milliseconds poll may wait: forever without a deadline, never negative.
int PollTimeout(const Deadline& deadline) {
  if (!deadline) return -1;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, 60'000));
}

bool Passed(const Deadline& deadline) { return deadline && Clock::now() >= *deadline; }

// Feeds the input and drains both outputs together, so neither side can block
// the other however much either writes. False when the deadline passed first.
bool Exchange(int input, int output, int errors, std::string_view data, ProgramOutcome& outcome, std::size_t limit,
              const Deadline& deadline) {
  std::size_t sent = 0;
  if (data.empty()) {
    close(input);
    input = -1;
  }
  std::array<char, 4096> buffer;
  bool in_time = true;
  while (output >= 0 || errors >= 0) {
    if (Passed(deadline)) {
      in_time = false;
      break;
    }
    std::array<pollfd, 3> watched = {{{input, POLLOUT, 0}, {output, POLLIN, 0}, {errors, POLLIN, 0}}};
    const int ready = poll(watched.data(), watched.size(), PollTimeout(deadline));
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (ready == 0) continue;
    if (input >= 0 && watched[0].revents != 0) {
      const ssize_t n = send(input, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n > 0) sent += static_cast<std::size_t>(n);
      if ((n < 0 && errno != EINTR && errno != EAGAIN) || sent == data.size()) {
        close(input);
        input = -1;
      }
    }
    for (int i = 1; i < 3; ++i) {
      int& fd = i == 1 ? output : errors;
      if (fd < 0 || watched[i].revents == 0) continue;
      const ssize_t n = read(fd, buffer.data(), buffer.size());
      if (n > 0) Keep(i == 1 ? outcome.output : outcome.errors, buffer.data(), static_cast<std::size_t>(n), limit);
      if (n == 0 || (n < 0 && errno != EINTR)) {
        close(fd);
        fd = -1;
      }
    }
  }
  for (const int fd : {input, output, errors}) {
    if (fd >= 0) close(fd);
  }
  return in_time;
}

int ExitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

int WaitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return ExitStatus(status);
}

// Waits until the deadline at most; a program that closed its outputs but
// goes on running is still bounded by it. nullopt when it did not end in time.
std::optional<int> WaitUntil(pid_t child, const Deadline& deadline) {
  if (!deadline) return WaitFor(child);
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) return ExitStatus(status);
    if (ended < 0 && errno != EINTR) return -1;
    if (Passed(deadline)) return std::nullopt;
    poll(nullptr, 0, std::min(PollTimeout(deadline), 10));
  }
}

void Stop(pid_t child) {
  kill(-child, SIGKILL);
  kill(child, SIGKILL);
  WaitFor(child);
}

}  // namespace

ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments, std::string_view input,
                          std::size_t output_limit, std::optional<std::chrono::milliseconds> time_limit) {
  ProgramOutcome outcome;
  const Deadline deadline = time_limit ? Deadline(Clock::now() + *time_limit) : Deadline(std::nullopt);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  Channels channels;
  if (!OpenChannels(channels)) {
    outcome.error_number = errno;
    CloseAll(channels);
    return outcome;
  }
  const pid_t child = fork();
  if (child < 0) {
    outcome.error_number = errno;
    CloseAll(channels);
    return outcome;
  }
  if (child == 0) BecomeProgram(channels, argv.data(), deadline.has_value());
  for (int* end : {&channels.input[1], &channels.output[1], &channels.errors[1], &channels.start[1]}) {
    close(*end);
    *end = -1;
  }
  outcome.error_number = StartError(channels.start[0]);
  outcome.started = outcome.error_number == 0;
  bool in_time = true;
  if (outcome.started) {
    in_time =
        Exchange(channels.input[0], channels.output[0], channels.errors[0], input, outcome, output_limit, deadline);
    channels.input[0] = channels.output[0] = channels.errors[0] = -1;
  }
  const std::optional<int> status = in_time ? WaitUntil(child, deadline) : std::nullopt;
  if (!status) {
    Stop(child);
    outcome.timed_out = true;
  } else if (outcome.started) {
    outcome.exit_status = *status;
  }
  CloseAll(channels);
  return outcome;
}

}  // namespace site_filter

#endif
