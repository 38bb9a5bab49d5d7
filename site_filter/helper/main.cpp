// Writes the site filter's block into the system's hosts file on behalf of a
// user without the rights to. It runs as root under pkexec, so it takes
// nothing from its caller but the edit on standard input: no arguments, no
// environment, no path.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "site_filter/helper_protocol.h"
#include "site_filter/resolver_caches.h"

namespace {

#ifdef TARVIK_HELPER_TEST_HOSTS_PATH
constexpr char kHostsPath[] = TARVIK_HELPER_TEST_HOSTS_PATH;
#else
constexpr char kHostsPath[] = "/etc/hosts";
#endif

// A closed standard stream would let the hosts file land on descriptor 0-2.
void OpenStandardStreams() {
  for (int fd = 0; fd < 3; ++fd) {
    if (fcntl(fd, F_GETFD) < 0 && open("/dev/null", O_RDWR) != fd) _exit(1);
  }
}

// Limits the caller set could stop the write half way or leave a core file of
// a root process behind. Raising them needs root; where that fails, the write
// meets the limit as an error and is undone, since SIGXFSZ is ignored below.
void ResetLimits() {
  const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
  for (const int resource : {RLIMIT_FSIZE, RLIMIT_CPU, RLIMIT_AS, RLIMIT_DATA}) {
    setrlimit(resource, &unlimited);
  }
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
}

// Dispositions and a mask inherited through exec: a blocked or ignored signal
// must not change how the helper ends, and a write past a limit or to a closed
// pipe must fail as an error, not kill the helper between two steps.
void ResetSignals() {
  sigset_t nothing;
  sigemptyset(&nothing);
  sigprocmask(SIG_SETMASK, &nothing, nullptr);
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (signal_number != SIGKILL && signal_number != SIGSTOP) signal(signal_number, SIG_DFL);
  }
  signal(SIGXFSZ, SIG_IGN);
  signal(SIGPIPE, SIG_IGN);
}

void DropInheritedState() {
  ResetLimits();
  ResetSignals();
  clearenv();
  umask(022);
  OpenStandardStreams();
  close_range(3, ~0U, 0);
}

// Reads one byte past the bound so an oversized list is seen as such.
std::optional<std::string> ReadInput() {
  std::string input;
  char buffer[65536];
  while (input.size() <= site_filter::kMaxHelperInput) {
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got == 0) return input;
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    input.append(buffer, static_cast<std::size_t>(got));
  }
  return input;
}

std::string FlushCaches() {
  std::string note;
  for (const std::string& problem : site_filter::FlushResolverCaches().problems) {
    note += (note.empty() ? "" : " ") + problem;
  }
  return note;
}

void Say(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

int main() {
  DropInheritedState();
  const std::optional<std::string> input = ReadInput();
  if (!input) {
    Say("Could not read the edit from standard input.\n");
    return static_cast<int>(site_filter::HelperStatus::kBadInput);
  }
  const site_filter::HelperAnswer answer = site_filter::RunHelper(*input, kHostsPath, FlushCaches);
  Say(answer.text);
  return static_cast<int>(answer.status);
}
