#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace site_filter {

struct ProgramOutcome {
  bool started = false;
  int error_number = 0;   // why it could not be started
  int exit_status = -1;   // -1 when it ended by a signal
  std::string output;     // standard output, up to the limit
  std::string errors;     // standard error, up to the limit
};

// Runs `program` (an absolute path, no shell, no search path) with `arguments`
// after argv[0], feeding `input` on its standard input, with an environment
// holding only a fixed PATH. Each output is kept up to `output_limit` bytes.
ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          std::string_view input, std::size_t output_limit = 4096);

}  // namespace site_filter
