// The hosts writer the window tests give tarvik's window: the file at a path
// of the test's, written directly with the test's own rights.
#pragma once

#include <string>
#include <vector>

#include "site_filter/hosts_writer.h"
#include "site_filter/start_fill.h"

namespace test_support {

inline site_filter::HostsWriter FileHostsWriter(std::string path) {
  return [path = std::move(path)](const std::vector<std::string>& items) {
    return site_filter::WriteHostsFile(path, items);
  };
}

}  // namespace test_support
