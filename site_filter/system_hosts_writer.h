#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system_paths.h"
#include "site_filter/hosts_writer.h"
#include "site_filter/list_editor.h"

#ifndef _WIN32
#include "site_filter/resolver_caches.h"
#endif

namespace site_filter {

#ifdef _WIN32

// Edits the system's hosts file with the program's own rights: Windows has no
// helper to ask, and the program's manifest asks for the rights at start.
// `after_write` runs after each successful edit (the program's flushes the DNS
// client's cache). Without the rights the result says to start tarvik as
// administrator.
EditResult EditSystemHostsFile(const HostsEdit& edit, const std::string& path,
                               const std::function<void()>& after_write);

#else

// pkexec's own exit statuses: the password was not given, or the action was
// not allowed.
inline constexpr int kPkexecDismissed = 126;
inline constexpr int kPkexecNotAuthorized = 127;

// Why a write through the helper failed, from the result's `helper_status`
// and `reason`: the one reading of pkexec's statuses, for the result's text
// and the window's. Without a polkit authentication agent pkexec fails as if
// refused, saying so in its own words.
enum class HelperFailure { kNotStarted, kPasswordNotGiven, kNotAllowed, kNoAgent, kHelperSaid };
HelperFailure ClassifyHelperFailure(const WriteResult& result);

// Whether the privileged hosts writer can be asked to write.
struct ElevationCheck {
  Elevation state = Elevation::kReady;
  std::string missing;  // the path of what is missing
};

struct HelperOutcome {
  bool started = false;
  int error_number = 0;  // why it could not be started
  int exit_status = -1;
  std::string output;  // all it answered: its line, then after a write the block's names
  std::string line;    // its one-line answer
  std::string errors;  // what the elevation program itself said
};

// Runs the privileged hosts writer; the window uses PkexecHelperRunner, tests
// answer through a fake.
class HelperRunner {
 public:
  virtual ~HelperRunner() = default;
  virtual ElevationCheck Check() const = 0;
  virtual HelperOutcome Run(std::string_view input) = 0;
};

struct ElevationPaths {
  std::string pkexec;
  std::string helper;
  std::string policy;
};

// The helper's installed place seen from the program at `program`: the two
// are installed together, under one prefix.
std::string HelperBesideProgram(const std::string& program);

// Where the installed program finds pkexec, its helper and its policy.
ElevationPaths InstalledElevationPaths();

class PkexecHelperRunner final : public HelperRunner {
 public:
  explicit PkexecHelperRunner(ElevationPaths paths = InstalledElevationPaths());
  ElevationCheck Check() const override;
  HelperOutcome Run(std::string_view input) override;

 private:
  ElevationPaths paths_;
};

// Edits the system's hosts file: directly when the program has the rights to
// read and write it, otherwise through the helper, which applies the same
// edit to the file as it then is (so names a user cannot read are kept, not
// dropped). After a successful direct edit the resolver caches forget old
// answers (the helper does so itself). `direct` stands in for the direct
// edit of the file at `path` where a test needs it refused.
EditResult EditSystemHostsFile(const HostsEdit& edit, HelperRunner& runner,
                               const std::string& path = platform::HostsFilePath(),
                               std::span<const ResolverCache> caches = KnownResolverCaches(),
                               const HostsWriter& direct = {});

#endif

// The program's editor of the system's hosts file at `path`: direct when it
// has the rights; on Linux otherwise through the helper with pkexec.
HostsWriter SystemHostsWriter(std::string path);

}  // namespace site_filter
