/*
 * Makes and removes the per-test scratch folder and reads and writes whole files in it. The folder
 * lives from the constructor to the destructor.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace site_filter_test {

TempFolder::TempFolder() {
  // mkdtemp fills in the XXXXXX in place, so the pattern string itself becomes the folder's path.
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvik-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(path_, ignored);
}

void WriteText(const std::string& path, std::string_view text) {
  // Binary mode writes the bytes unchanged, so a test can check exact line ends. A failed open is
  // not reported.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace site_filter_test
