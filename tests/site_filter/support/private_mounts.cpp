// chattr flags and mount namespaces are Linux's own; no Windows test uses them.
#ifndef _WIN32

#include "support/private_mounts.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace site_filter_test {
namespace {

// The first byte of the child's message says how to read the rest.
constexpr char kReport = 'R';
constexpr char kSkip = 'S';

// Sends the kind byte and then the text, looping over partial writes. It exits 0 when everything
// is sent and 2 when a write fails. _exit skips the atexit handlers and static destructors the
// forked child copied from the parent.
void SendAndExit(int fd, char kind, const std::string& text) {
  std::string message = kind + text;
  std::size_t sent = 0;
  while (sent < message.size()) {
    const ssize_t n = write(fd, message.data() + sent, message.size() - sent);
    if (n <= 0) _exit(2);
    sent += static_cast<std::size_t>(n);
  }
  _exit(0);
}

// Must run straight after the failing call, before anything else can change errno.
std::string Why(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

void MountTmpfs(const std::string& where, const std::string& options) {
  if (mount("none", where.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    throw MountUnavailable{Why("cannot mount a tmpfs (" + options + ") at " + where)};
  }
}

void BindMount(const std::string& from, const std::string& to, bool read_only) {
  if (mount(from.c_str(), to.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    throw MountUnavailable{Why("cannot bind " + from + " to " + to)};
  }
  // A bind mount takes the read-only flag only when remounted.
  if (read_only && mount(nullptr, to.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
    throw MountUnavailable{Why("cannot make the bind mount at " + to + " read-only")};
  }
}

// The child reports through a pipe, and the parent reads until end-of-file and then reaps the
// child. The exit status and the kind byte together decide which ChildRun field is set.
ChildRun InPrivateMountNamespace(const std::function<std::string()>& body) {
  ChildRun run;
  int channel[2];
  if (pipe(channel) != 0) {
    run.failure = Why("pipe");
    return run;
  }
  const pid_t child = fork();
  if (child < 0) {
    run.failure = Why("fork");
    return run;
  }
  if (child == 0) {
    close(channel[0]);
    // Making every mount under / private keeps the child's later mounts from spreading back into
    // the parent's namespace.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      SendAndExit(channel[1], kSkip, Why("no private mount namespace here (needs root)"));
    }
    try {
      SendAndExit(channel[1], kReport, body());
    } catch (const MountUnavailable& unavailable) {
      SendAndExit(channel[1], kSkip, unavailable.reason);
    }
  }
  // The parent closes its write end; otherwise read would never see end-of-file.
  close(channel[1]);
  std::string message;
  char buffer[4096];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    message.append(buffer, static_cast<std::size_t>(n));
  }
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A signal, a nonzero exit or an empty message is a failure. The number shown is waitpid's raw
  // status, not the exit code.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || message.empty()) {
    run.failure = "the child ended with status " + std::to_string(status) + " after saying \"" + message + "\"";
  } else if (message[0] == kSkip) {
    run.skip_reason = message.substr(1);
  } else {
    run.report = message.substr(1);
  }
  return run;
}

}  // namespace site_filter_test

#endif
