/*
 * Reads a layout file from under the folder named by OSTREL_SOURCE_DIR, parses it as a layout and
 * checks it for the required controls. The first problem met is returned as text; otherwise the
 * control check's own answer is returned.
 */
#include "tests/support/stored_layout.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "forms/layout_json.h"
#include "forms/layout_rules.h"

namespace test_support {

std::string CheckStoredLayout(const std::string& file, std::span<const forms::RequiredControl> required) {
  const char* root = std::getenv("OSTREL_SOURCE_DIR");
  if (root == nullptr) return "OSTREL_SOURCE_DIR is not set";
  std::ifstream in(std::string(root) + "/" + file, std::ios::binary);
  if (!in) return file + " cannot be read";
  std::ostringstream text;
  text << in.rdbuf();
  const forms::LayoutResult read = forms::ParseLayout(text.str());
  if (!read.layout) return read.error;
  return forms::CheckControls(*read.layout, required);
}

}  // namespace test_support
