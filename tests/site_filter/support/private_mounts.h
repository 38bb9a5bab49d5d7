#pragma once

#include <functional>
#include <string>

namespace site_filter_test {

// What a child process run in a mount namespace of its own handed back.
struct ChildRun {
  std::string report;       // what the body returned
  std::string skip_reason;  // set when the namespace or a mount could not be made
  std::string failure;      // set when the child died or said nothing
};

// Forks a child that enters a private mount namespace (its mounts vanish with
// it, so files on them must be checked inside), runs `body` there and hands
// back the text it returns. A body that cannot set up its mounts throws
// MountUnavailable, which becomes a skip.
ChildRun InPrivateMountNamespace(const std::function<std::string()>& body);

struct MountUnavailable {
  std::string reason;
};

// Mounts for use inside such a body; each throws MountUnavailable on failure.
void MountTmpfs(const std::string& where, const std::string& options);
void BindMount(const std::string& from, const std::string& to, bool read_only);

}  // namespace site_filter_test
