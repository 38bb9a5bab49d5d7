// Editing a full deny list through the hosts writer, as the window's buttons
// do, against the bare minimum of a safe replace (write, fsync, rename) of the
// same bytes on the same disk.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/whole_files.h"
#include "site_filter/deny_list.h"
#include "site_filter/hosts_block.h"
#include "site_filter/hosts_writer.h"
#include "site_filter/list_editor.h"

namespace {

const char* const kForeign = "127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost ip6-loopback\n";

// A list one name short of full, and the same with the name the edits add
// and remove, so every write changes the file.
constexpr std::string_view kAdded = "www.added.example.com";

std::vector<std::string> FullList(bool with_added) {
  std::vector<std::string> items;
  items.reserve(site_filter::kMaxItems);
  for (int i = 0; i + 1 < site_filter::kMaxItems; ++i) {
    items.push_back("www.site" + std::to_string(i) + ".example.com");
  }
  if (with_added) items.emplace_back(kAdded);
  return items;
}

class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvik-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  std::string File(const char* name) const { return folder_ + "/" + name; }
  bool ok() const { return !folder_.empty(); }

 private:
  std::string folder_;
};

bool PlainReplace(const std::string& path, const std::string& temporary, const std::string& bytes) {
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  const bool synced = fsync(fd) == 0;
  close(fd);
  return written && synced && rename(temporary.c_str(), path.c_str()) == 0;
}

// The two contents the edits alternate between, as a plain writer would
// write them.
std::string Content(bool with_added) {
  const site_filter::HostNames names = FullList(with_added);
  return platform::JoinPieces(site_filter::SpliceBlock(kForeign, {}, names, "\n").pieces);
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void BM_WriteHostsFile(benchmark::State& state) {
  Scratch scratch;
  const std::string hosts = scratch.File("hosts");
  if (!scratch.ok() || !PlainReplace(hosts, scratch.File("seed"), Content(false))) {
    state.SkipWithError("no scratch folder");
    return;
  }
  // The writer the window holds, given the edits its buttons make: lock,
  // tidy up, read the block, apply, splice, write, sync, compare again,
  // rename.
  const site_filter::HostsWriter write = site_filter::FileHostsWriter(hosts);
  const site_filter::HostsEdit edits[2] = {{{site_filter::EditKind::kAdd, std::string(kAdded)}},
                                           {{site_filter::EditKind::kRemove, std::string(kAdded)}}};
  int turn = 0;
  for (auto _ : state) {
    const site_filter::EditResult result = write(edits[turn]);
    if (!result.ok()) {
      state.SkipWithError(result.write.message.c_str());
      return;
    }
    turn ^= 1;
  }
  // The same bytes as the peer writes, or the comparison means nothing.
  if (FileBytes(hosts) != Content(turn == 1)) state.SkipWithError("the edits wrote other bytes than the peer");
}

void BM_PlainWriteSyncRename(benchmark::State& state) {
  Scratch scratch;
  const std::string hosts = scratch.File("hosts");
  const std::string temporary = scratch.File("hosts.new");
  const std::string contents[2] = {Content(true), Content(false)};
  if (!scratch.ok()) {
    state.SkipWithError("no scratch folder");
    return;
  }
  int turn = 0;
  for (auto _ : state) {
    if (!PlainReplace(hosts, temporary, contents[turn])) {
      state.SkipWithError("plain replace failed");
      return;
    }
    turn ^= 1;
  }
}

BENCHMARK(BM_WriteHostsFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteSyncRename)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
