#ifdef _WIN32

#include "site_filter/dns_client_cache.h"
#include "site_filter/system_hosts_writer.h"

namespace site_filter {

WriteResult WriteSystemHostsFile(const std::vector<std::string>& items, const std::string& path,
                                 const std::function<void()>& after_write) {
  WriteResult result = WriteHostsFile(path, items);
  if (result.ok()) {
    if (after_write) after_write();
    return result;
  }
  if (!result.RightsMissing()) return result;
  result.error = WriteError::kNoElevation;
  result.message = "tarvik lacks the rights to change " + result.path + " (" + result.reason +
                   "). Close tarvik and start it again as administrator.";
  return result;
}

HostsWriter SystemHostsWriter(std::string path) {
  return [path = std::move(path)](const std::vector<std::string>& items) {
    // A cache the system cannot flush keeps old answers only until they
    // expire; the file itself is written, so nothing is reported.
    return WriteSystemHostsFile(items, path, [] { FlushDnsClientCache(); });
  };
}

}  // namespace site_filter

#endif
