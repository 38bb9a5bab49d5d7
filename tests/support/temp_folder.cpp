#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ostrel_test {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& parent) {
  const std::string base = parent.empty() ? fs::temp_directory_path().string() : parent;
  std::string pattern = base + "/ostrel-test-XXXXXX";
  // Going on with the pattern as a path would write beside other tests' files.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder in " + base);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void PutFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace ostrel_test
