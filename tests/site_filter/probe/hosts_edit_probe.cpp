// A window's edit as one program, for tests that run it under strace or
// beside another copy: `hosts_edit_probe PATH add NAME` (or `remove NAME`,
// `fill`) goes through the entry the window uses, without a helper and
// without flushing the machine's resolver caches.
#include <iostream>
#include <string>

#include "site_filter/system_hosts_writer.h"

namespace {

using namespace site_filter;

class NoHelper final : public HelperRunner {
 public:
  ElevationCheck Check() const override { return {Elevation::kNoHelper, "the probe asks no helper"}; }
  HelperOutcome Run(std::string_view) override { return {}; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: hosts_edit_probe PATH fill | add NAME | remove NAME\n";
    return 2;
  }
  const std::string step = argv[2];
  const std::string name = argc > 3 ? argv[3] : "";
  const EditKind kind = step == "fill" ? EditKind::kFill : step == "add" ? EditKind::kAdd : EditKind::kRemove;
  NoHelper runner;
  const EditResult result = EditSystemHostsFile({{kind, name}}, runner, argv[1], {});
  if (!result.ok()) {
    std::cerr << result.write.message << "\n";
    return 1;
  }
  return 0;
}
