#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace site_filter {

struct ProgramOutcome {
  bool started = false;
  int error_number = 0;    // why it could not be started
  int exit_status = -1;    // -1 when it ended by a signal
  bool timed_out = false;  // stopped after its time limit
  std::string output;      // standard output, up to the limit
  std::string errors;      // standard error, up to the limit
};

// Runs `program` (an absolute path, no shell, no search path) with `arguments`
// after argv[0], feeding `input` on its standard input, with an environment
// holding only a fixed PATH. Each output is kept up to `output_limit` bytes.
// With a `time_limit`, a program that has not ended by then is killed with its
// process group, so a hung program cannot hang its caller.
ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments, std::string_view input,
                          std::size_t output_limit = 4096,
                          std::optional<std::chrono::milliseconds> time_limit = std::nullopt);

}  // namespace site_filter
