/*
 * Builds and reads the line protocol between the program and its root helper. EncodeHelperInput
 * writes one line per step, then "end"; ParseHelperInput checks that text and turns it back into
 * steps. RunHelper parses, edits the hosts file, runs the after-write callback and answers with a
 * status line, then "name" and "dropped" lines and "end". ParseHelperOutput reads that answer
 * back.
 */
#include "site_filter/helper_protocol.h"

#include <algorithm>
#include <array>
#include <variant>

#include "site_filter/deny_list.h"
#include "site_filter/hosts_writer.h"

namespace site_filter {
namespace {

constexpr std::string_view kEndLine = "end";
constexpr std::string_view kNameHead = "name ";
constexpr std::string_view kDroppedHead = "dropped ";

// Named words end in a space, so a named step matches by prefix while "fill" must be the whole
// line.
struct StepWord {
  EditKind kind;
  std::string_view word;  // the line's start; a named step's name follows it
  bool named;
};
constexpr std::array<StepWord, 3> kStepWords = {{
    {EditKind::kFill, "fill", false},
    {EditKind::kAdd, "add ", true},
    {EditKind::kRemove, "remove ", true},
}};

// A request that carries only the reason it was refused.
HelperRequest Refused(std::string error) {
  HelperRequest request;
  request.error = std::move(error);
  return request;
}

// The answer is read as one line whatever a message holds.
std::string OneLine(std::string line) {
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

// Every answer's first line ends in exactly one newline.
HelperAnswer Answer(HelperStatus status, std::string line) { return {status, OneLine(std::move(line)) + "\n"}; }

// A final '\n' adds no empty last line: "a\n\nb\n" gives "a", "", "b", and empty text gives no
// lines.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t lf = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, lf - start));
    start = lf + 1;
  }
  return lines;
}

// One step line, or why it is none.
std::variant<EditStep, std::string> ParseStep(std::string_view line, std::size_t number) {
  const std::string where = "Line " + std::to_string(number) + ": ";
  if (line.empty()) return where + "an empty line, which no edit holds.";
  for (const StepWord& step : kStepWords) {
    // Only the exact line "fill" matches; "fill x" falls through to the error at the end.
    if (!step.named && line == step.word) return EditStep{step.kind, {}};
    if (!step.named || !line.starts_with(step.word)) continue;
    const std::string_view name = line.substr(step.word.size());
    // A name to add must pass the item rules; a name to remove only needs to be non-empty.
    if (step.kind == EditKind::kAdd) {
      const ItemCheck check = ValidateItem(name);
      if (!check.ok()) return where + check.message;
    } else if (name.empty()) {
      return where + "no name to remove.";
    }
    return EditStep{step.kind, std::string(name)};
  }
  return where + "not a step of an edit (fill, add NAME, remove NAME).";
}

}  // namespace

std::string EncodeHelperInput(const HostsEdit& edit) {
  std::string input;
  for (const EditStep& step : edit) {
    for (const StepWord& word : kStepWords) {
      if (word.kind == step.kind) input.append(word.word).append(word.named ? step.name : "").push_back('\n');
    }
  }
  return input.append(kEndLine).append("\n");
}

// The checks run in order (size, empty input, final newline, a lone final "end", step count)
// before any step is parsed, so a cut-short edit is refused whole.
HelperRequest ParseHelperInput(std::string_view input) {
  if (input.size() > kMaxHelperInput) {
    return Refused("The edit is larger than " + std::to_string(kMaxHelperInput) + " bytes.");
  }
  if (input.empty()) return Refused("No edit was given: the input is empty.");
  if (input.back() != '\n') return Refused("The edit ends in the middle of a line; it was cut short.");
  const std::vector<std::string_view> lines = SplitLines(input);
  // The first "end" must also be the last line, so "fill\nend\nend\n" is refused as going on after
  // its end.
  const auto end = std::find(lines.begin(), lines.end(), kEndLine);
  if (end == lines.end()) return Refused("The edit has no end line; it was cut short.");
  if (end + 1 != lines.end()) return Refused("The edit goes on after its end line.");
  if (lines.size() == 1) return Refused("The edit holds no step.");
  // The end line is not a step: "fill\nend\n" splits into two lines and holds one step.
  if (lines.size() - 1 > kMaxHelperSteps) {
    return Refused("The edit holds more than " + std::to_string(kMaxHelperSteps) + " steps.");
  }
  HelperRequest request;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    auto step = ParseStep(lines[i], i + 1);
    if (auto* error = std::get_if<std::string>(&step)) return Refused(std::move(*error));
    request.edit.push_back(std::move(std::get<EditStep>(step)));
  }
  request.ok = true;
  return request;
}

// The first line is the status line. "name" and "dropped" lines are collected until "end", and an
// unknown line stops reading.
HelperReport ParseHelperOutput(std::string_view output) {
  HelperReport report;
  const std::vector<std::string_view> lines = SplitLines(output);
  if (lines.empty()) return report;
  report.line = lines.front();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line == kEndLine) {
      // The report is whole only when "end" is the last line and the output ends in a newline.
      report.whole = i + 1 == lines.size() && output.back() == '\n';
      return report;
    }
    if (line.starts_with(kNameHead)) {
      report.names.push_back(line.substr(kNameHead.size()));
    } else if (line.starts_with(kDroppedHead)) {
      report.dropped.emplace_back(line.substr(kDroppedHead.size()));
    } else {
      return report;
    }
  }
  return report;
}

// Each write error maps to its own helper status, and a refused item counts as bad input.
// after_write runs only after a successful write, and any note it returns is added to the status
// line.
HelperAnswer RunHelper(std::string_view input, const std::string& hosts_path,
                       const std::function<std::string()>& after_write, const TemporaryNameSource& names) {
  const HelperRequest request = ParseHelperInput(input);
  if (!request.ok) return Answer(HelperStatus::kBadInput, request.error);
  const EditResult edited = EditHostsFile(hosts_path, request.edit, names);
  if (edited.write.error == WriteError::kDamagedBlock) return Answer(HelperStatus::kDamagedBlock, edited.write.message);
  if (edited.write.error == WriteError::kRefusedItem) return Answer(HelperStatus::kBadInput, edited.write.message);
  if (!edited.ok()) return Answer(HelperStatus::kWriteFailed, edited.write.message);
  std::string line = "The hosts file " + hosts_path + " was written.";
  // An empty callback leaves no note.
  const std::string note = after_write ? after_write() : std::string();
  if (!note.empty()) line += " " + note;
  HelperAnswer answer = Answer(HelperStatus::kWritten, line);
  // Block lines hold no line end, and a dropped line is one line of the file.
  for (const std::string_view name : edited.names) answer.text.append(kNameHead).append(name).push_back('\n');
  for (const std::string& dropped : edited.dropped) answer.text.append(kDroppedHead).append(dropped).push_back('\n');
  answer.text.append(kEndLine).push_back('\n');
  return answer;
}

}  // namespace site_filter
