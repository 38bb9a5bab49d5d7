#ifdef _WIN32

#include "site_filter/dns_client_cache.h"
#include "site_filter/system_hosts_writer.h"

namespace site_filter {

EditResult EditSystemHostsFile(const HostsEdit& edit, const std::string& path,
                               const std::function<void()>& after_write) {
  EditResult result = FileHostsWriter(path)(edit);
  if (result.ok()) {
    if (after_write) after_write();
    return result;
  }
  if (!result.write.RightsMissing()) return result;
  result.write.error = WriteError::kNoElevation;
  result.write.message = "tarvik lacks the rights to change " + result.write.path + " (" + result.write.reason +
                         "). Close tarvik and start it again as administrator.";
  return result;
}

HostsWriter SystemHostsWriter(std::string path) {
  return [path = std::move(path)](const HostsEdit& edit) {
    // A cache the system cannot flush keeps old answers only until they
    // expire; the file itself is written, so nothing is reported.
    return EditSystemHostsFile(edit, path, [] { FlushDnsClientCache(); });
  };
}

}  // namespace site_filter

#endif
