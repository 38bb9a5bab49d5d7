/*
 * Splits off a path's folder, and resolves a write target through ResolveForWriting with links
 * followed.
 */
#include "platform/resolved_paths.h"
#include "platform/whole_files.h"

namespace platform {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // A path such as "/x" keeps the root "/" instead of an empty folder.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ResolvedTarget(const std::string& path) {
  FileRules following;
  following.follow_links = true;
  return ResolveForWriting(path, following).path;
}

}  // namespace platform
