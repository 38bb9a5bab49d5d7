// Linux: a direct write, else the pkexec helper. Windows has its own
// composition in system_hosts_writer_win32.cpp.
#ifndef _WIN32

#include "site_filter/system_hosts_writer.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "site_filter/helper_protocol.h"
#include "site_filter/program_run.h"

#include <unistd.h>

#if !defined(OSTREL_HOSTS_HELPER_FROM_PROGRAM) || !defined(OSTREL_HOSTS_POLICY)
#error "the build names where the hosts helper and its policy are installed"
#endif

namespace site_filter {
namespace {

bool IsExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

std::string RunningProgramPath() {
  std::error_code error;
  // If the link cannot be read, the result is an empty path. HelperBesideProgram turns that into
  // an empty helper path, which Check then reports as kNoHelper, because access fails on an empty
  // path.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string FirstLine(std::string_view text) {
  // When there is no LF, find gives npos and substr keeps the whole text. Empty text gives an
  // empty line.
  const std::string_view line = text.substr(0, text.find('\n'));
  return std::string(line);
}

std::string WhyNoElevation(const ElevationCheck& check) {
  switch (check.state) {
    case Elevation::kNoPkexec: return check.missing + " is not installed";
    case Elevation::kNoPolicy: return "its polkit policy " + check.missing + " is not installed";
    case Elevation::kNoHelper: return "its helper " + check.missing + " is not installed";
    case Elevation::kReady: break;
  }
  // This is reached only for kReady, which NoElevation is never given, so it yields no text.
  return {};
}

// The refused result is taken by value, so it keeps the direct write's path and reason. Only the
// error, missing path, elevation state and message are replaced.
WriteResult NoElevation(WriteResult refused, const ElevationCheck& check) {
  const std::string why = WhyNoElevation(check);
  refused.error = WriteError::kNoElevation;
  refused.missing = check.missing;
  refused.elevation = check.state;
  refused.message = "tarvik lacks the rights to change " + refused.path + " (" + refused.reason + "), and " + why +
                    ". Give tarvik the rights: install it with its helper and polkit policy (scripts/run tarvik "
                    "from its sources, or the Debian package ostrel), or start it as administrator (for example "
                    "\"sudo tarvik\" under X11).";
  return refused;
}

std::string HelperFailureText(const WriteResult& result) {
  const std::string& path = result.path;
  switch (ClassifyHelperFailure(result)) {
    case HelperFailure::kNotStarted:
      return "Could not start the helper that writes " + path + ": " + result.reason + ".";
    case HelperFailure::kPasswordNotGiven:
      return "The administrator password was not given; " + path + " was not changed.";
    case HelperFailure::kNotAllowed:
      return "The system did not allow tarvik to change " + path + (result.reason.empty() ? "" : ": " + result.reason) +
             ".";
    case HelperFailure::kNoAgent:
      return "No polkit authentication agent is running to ask for the administrator password; " + path +
             " was not changed.";
    case HelperFailure::kHelperSaid: break;
  }
  // For kHelperSaid, the helper's own words are the message. The status number is used only when
  // the helper said nothing.
  if (!result.reason.empty()) return result.reason;
  return "The helper that writes " + path + " failed (status " + std::to_string(result.helper_status) + ").";
}

// What the helper, pkexec or the system said of the failure, for the window.
std::string HelperReason(const HelperOutcome& outcome) {
  // If pkexec never started, its errno is turned into the system's text. Otherwise the helper's
  // first output line is used, and failing that, the first line of what pkexec wrote to its error
  // stream.
  if (!outcome.started) return std::error_code(outcome.error_number, std::generic_category()).message();
  if (!outcome.line.empty()) return outcome.line;
  return FirstLine(outcome.errors);
}

WriteResult HelperFailed(const HelperOutcome& outcome, WriteResult result) {
  result.error = WriteError::kHelperFailed;
  result.error_number = outcome.started ? 0 : outcome.error_number;
  // -1 marks "not started", and ClassifyHelperFailure reads it back as kNotStarted. The errno is
  // kept only in that case.
  result.helper_status = outcome.started ? outcome.exit_status : -1;
  result.reason = HelperReason(outcome);
  result.message = HelperFailureText(result);
  // A damaged block is the file's fault, not the helper's: told as when the
  // window finds it itself.
  if (result.helper_status == static_cast<int>(HelperStatus::kDamagedBlock)) {
    result.error = WriteError::kDamagedBlock;
    result.damage = DamageNamedIn(result.reason);
  }
  return result;
}

EditResult ThroughHelper(const HostsEdit& edit, HelperRunner& runner, const WriteResult& refused) {
  EditResult result;
  const HelperOutcome outcome = runner.Run(EncodeHelperInput(edit));
  // Any status other than kWritten is a failure, including pkexec's own 126 and 127.
  if (!outcome.started || outcome.exit_status != static_cast<int>(HelperStatus::kWritten)) {
    result.write = HelperFailed(outcome, refused);
    return result;
  }
  HelperReport report = ParseHelperOutput(outcome.output);
  // A written file whose answer was truncated cannot be shown truthfully. It is reported through
  // HelperFailed with the line set here as its reason, and no names reach the list.
  if (!report.whole) {
    HelperOutcome cut = outcome;
    cut.line = "its answer was cut short, so the list cannot show what it wrote";
    result.write = HelperFailed(cut, refused);
    return result;
  }
  // The names and dropped lines are those the helper found in the file as it stood, not the
  // window's copy.
  result.names = std::move(report.names);
  result.dropped = std::move(report.dropped);
  return result;
}

}  // namespace

HelperFailure ClassifyHelperFailure(const WriteResult& result) {
  const int status = result.helper_status;
  // The order of these checks matters. -1 is the "not started" marker set by HelperFailed, and 126
  // and 127 belong to pkexec. Every other status is the helper's own.
  if (status == -1) return HelperFailure::kNotStarted;
  if (status == kPkexecDismissed) return HelperFailure::kPasswordNotGiven;
  if (status == kPkexecNotAuthorized) {
    // pkexec runs without a locale (RunProgram passes no LANG), so its words
    // are these: "No authentication agent found." where polkitd found none,
    // "Error creating textual authentication agent: ... /dev/tty ..." where
    // it then had no terminal to ask on either.
    const bool no_agent = result.reason.find("authentication agent") != std::string::npos;
    // Status 127 covers both an actual refusal and a missing agent, so only pkexec's text can tell
    // them apart.
    return no_agent ? HelperFailure::kNoAgent : HelperFailure::kNotAllowed;
  }
  return HelperFailure::kHelperSaid;
}

std::string HelperBesideProgram(const std::string& program) {
  if (program.empty()) return {};
  const std::filesystem::path folder = std::filesystem::path(program).parent_path();
  // lexically_normal folds a relative part such as "../" in the build's helper path against the
  // program's folder.
  return (folder / OSTREL_HOSTS_HELPER_FROM_PROGRAM).lexically_normal().string();
}

ElevationPaths InstalledElevationPaths() {
  return {"/usr/bin/pkexec", HelperBesideProgram(RunningProgramPath()), OSTREL_HOSTS_POLICY};
}

PkexecHelperRunner::PkexecHelperRunner(ElevationPaths paths) : paths_(std::move(paths)) {}

ElevationCheck PkexecHelperRunner::Check() const {
  // The checks run in this order: pkexec, then helper, then policy. Only the first missing item is
  // reported. A default ElevationCheck means kReady.
  if (!IsExecutable(paths_.pkexec)) return {Elevation::kNoPkexec, paths_.pkexec};
  if (!IsExecutable(paths_.helper)) return {Elevation::kNoHelper, paths_.helper};
  if (!Exists(paths_.policy)) return {Elevation::kNoPolicy, paths_.policy};
  return {};
}

HelperOutcome PkexecHelperRunner::Run(std::string_view input) {
  // The helper is pkexec's only argument. The encoded edit is passed as input, and the answer is
  // bounded by kMaxHelperOutput.
  const ProgramOutcome ran = RunProgram(paths_.pkexec, {paths_.helper}, input, kMaxHelperOutput);
  HelperOutcome outcome;
  outcome.started = ran.started;
  outcome.error_number = ran.error_number;
  outcome.exit_status = ran.exit_status;
  outcome.line = FirstLine(ran.output);
  outcome.output = ran.output;
  outcome.errors = ran.errors;
  return outcome;
}

EditResult EditSystemHostsFile(const HostsEdit& edit, HelperRunner& runner, const std::string& path,
                               std::span<const ResolverCache> caches, const HostsWriter& direct_edit) {
  // The direct write is always tried first. A test's writer, if given, replaces the real file
  // writer.
  EditResult direct = (direct_edit ? direct_edit : FileHostsWriter(path))(edit);
  if (direct.ok()) {
    FlushResolverCaches(caches);
    return direct;
  }
  // Failures other than missing rights, such as a damaged block, are returned as they are, without
  // asking for a password.
  if (!direct.write.RightsMissing()) return direct;
  const ElevationCheck elevation = runner.Check();
  if (elevation.state != Elevation::kReady) {
    direct.write = NoElevation(direct.write, elevation);
    return direct;
  }
  return ThroughHelper(edit, runner, direct.write);
}

HostsWriter SystemHostsWriter(std::string path) {
  // The runner is held by shared_ptr because std::function needs a copyable lambda. Every copy of
  // the writer then shares one runner.
  auto runner = std::make_shared<PkexecHelperRunner>();
  return [path = std::move(path), runner](const HostsEdit& edit) { return EditSystemHostsFile(edit, *runner, path); };
}

}  // namespace site_filter

#endif
