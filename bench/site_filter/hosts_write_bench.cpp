// Writing a full deny list through the hosts writer against the bare minimum
// of a safe replace (write, fsync, rename) of the same bytes.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "site_filter/deny_list.h"
#include "site_filter/hosts_block.h"
#include "site_filter/hosts_writer.h"

namespace {

const char* const kForeign = "127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost ip6-loopback\n";

// Two lists that differ in their last name, so every write changes the file.
std::vector<std::string> FullList(int variant) {
  std::vector<std::string> items;
  items.reserve(site_filter::kMaxItems);
  for (int i = 0; i + 1 < site_filter::kMaxItems; ++i) {
    items.push_back("www.site" + std::to_string(i) + ".example.com");
  }
  items.push_back("www.last" + std::to_string(variant) + ".example.com");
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

void BM_WriteHostsFile(benchmark::State& state) {
  Scratch scratch;
  const std::string hosts = scratch.File("hosts");
  const std::vector<std::string> lists[2] = {FullList(0), FullList(1)};
  if (!scratch.ok() || !PlainReplace(hosts, scratch.File("seed"), kForeign)) {
    state.SkipWithError("no scratch folder");
    return;
  }
  int turn = 0;
  for (auto _ : state) {
    // An edit as the window makes it: locked, read, one name changed,
    // compared again, replaced.
    const site_filter::EditResult result = site_filter::ChangeHostsFile(hosts, [&](site_filter::BlockNames block) {
      site_filter::EditApplied applied;
      applied.names = std::move(block.names);
      if (applied.names.empty()) applied.names = lists[turn];
      applied.names.back() = lists[turn].back();
      return applied;
    });
    if (!result.ok()) {
      state.SkipWithError(result.write.message.c_str());
      return;
    }
    turn ^= 1;
  }
}

void BM_PlainWriteSyncRename(benchmark::State& state) {
  Scratch scratch;
  const std::string hosts = scratch.File("hosts");
  const std::string temporary = scratch.File("hosts.new");
  std::string contents[2];
  for (int variant = 0; variant < 2; ++variant) {
    std::vector<std::string> texts = FullList(variant);
    contents[variant] = site_filter::SpliceBlock(kForeign, texts, "\n").content;
  }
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
