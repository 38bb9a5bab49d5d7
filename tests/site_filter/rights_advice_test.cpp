/*
 * Checks the user-facing text built when writing the hosts file fails for lack of rights, and the
 * polkit agent package picked from a desktop list. Each case sets the current desktop through
 * CurrentDesktop, which restores the environment variable afterwards. HelperRefused builds the
 * failure the helper reports when pkexec refuses. Expected texts are matched by fragments: some
 * that must appear, and raw wording that must not.
 */
#include "site_filter/rights_advice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "site_filter/tarvik_texts.h"

namespace site_filter {
namespace {

TEST(PolkitAgentPackageTest, NamesTheAgentOfTheFirstKnownDesktop) {
  const struct {
    const char* desktops;
    const char* package;
  } cases[] = {
      {"KDE", "polkit-kde-agent-1"},
      {"ubuntu:GNOME", "gnome-shell"},
      {"XFCE", "policykit-1-gnome"},
      {"Budgie:GNOME", "policykit-1-gnome"},
      {"X-Cinnamon", "cinnamon"},
      {"MATE", "mate-polkit"},
      {"sway::LXQt", "lxqt-policykit"},
      {"LXDE", "lxpolkit"},
      {"GNOME-Flashback:GNOME", "gnome-shell"},
      {"kde", ""},  // names are matched as the desktops write them
      {"sway", ""},
      {"", ""},
  };
  // The list is colon-separated, and the first entry with a known agent decides. In "ubuntu:GNOME"
  // the unknown first name is passed over, and in "sway::LXQt" the unknown and empty names are.
  // Matching is case-sensitive, so "kde" finds nothing.
  for (const auto& c : cases) EXPECT_EQ(PolkitAgentPackage(c.desktops), c.package) << c.desktops;
}

// XDG_CURRENT_DESKTOP for one test, put back as it was.
class CurrentDesktop {
 public:
  explicit CurrentDesktop(const char* value) {
    // The old value is copied into a string because setenv may replace the storage that getenv's
    // pointer points into.
    if (const char* old = std::getenv(kName)) old_ = old;
    if (value) {
      setenv(kName, value, 1);
    } else {
      // A null value leaves the variable absent for the test.
      unsetenv(kName);
    }
  }
  // Puts back the variable that was there, or removes it if there was none, so later tests see the
  // process's own environment.
  ~CurrentDesktop() {
    if (old_) {
      setenv(kName, old_->c_str(), 1);
    } else {
      unsetenv(kName);
    }
  }

 private:
  static constexpr const char* kName = "XDG_CURRENT_DESKTOP";
  std::optional<std::string> old_;
};

WriteResult HelperRefused(std::string reason) {
  WriteResult result;
  result.error = WriteError::kHelperFailed;
  result.path = "/etc/hosts";
  result.helper_status = 127;
  // The reason carries pkexec's words; the other fields are fixed, so only the reason differs
  // between cases.
  result.reason = std::move(reason);
  return result;
}

// pkexec's words where no agent runs reach the user as advice, never as they are.
TEST(WriteFailedTextTest, NoPolkitAgentSaysWhichPackageAsksForThePassword) {
  const char* pkexec_said[] = {
      "Error creating textual authentication agent: Error opening current controlling terminal for the process "
      "(`/dev/tty'): No such device or address",
      "Error executing command as another user: No authentication agent found.",
  };
  const struct {
    const char* desktops;
    const char* advice;
  } desktops[] = {
      {"KDE", "sudo apt-get install polkit-kde-agent-1"},
      {"XFCE", "sudo apt-get install policykit-1-gnome"},
      {nullptr, "polkit-kde-agent-1 (KDE Plasma), policykit-1-gnome (Xfce)"},
      {"sway", "polkit-kde-agent-1 (KDE Plasma), policykit-1-gnome (Xfce)"},
  };
  // Every pkexec wording is tried with every desktop. A known desktop gets an install command for
  // its agent, and an unset or unknown one gets the list of packages by desktop.
  for (const char* said : pkexec_said) {
    for (const auto& desktop : desktops) {
      const CurrentDesktop current(desktop.desktops);
      const std::string text = WriteFailedText(HelperRefused(said)).text;
      EXPECT_NE(text.find("tidak ada agen autentikasi polkit yang berjalan"), std::string::npos) << text;
      EXPECT_NE(text.find(desktop.advice), std::string::npos) << text;
      // pkexec's own wording, including the terminal path, must not leak into the text.
      EXPECT_EQ(text.find("authentication agent"), std::string::npos) << text;
      EXPECT_EQ(text.find("/dev/tty"), std::string::npos) << text;
    }
  }
}

TEST(WriteFailedTextTest, APlainRefusalIsNoMatterOfAgents) {
  const CurrentDesktop current("KDE");
  const std::string text =
      WriteFailedText(HelperRefused("Error executing command as another user: Not authorized")).text;
  // A refusal without an agent problem quotes the reason in parentheses and mentions no agent,
  // even with a known desktop set.
  EXPECT_NE(text.find("tidak mengizinkan Tarvik mengubahnya (Error executing command as another user: Not authorized)"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("agen"), std::string::npos) << text;
}

TEST(WriteFailedTextTest, WhatIsMissingToAskForRightsIsNamedWithHowToInstallIt) {
  const struct {
    Elevation elevation;
    const char* missing;
    const char* advice;
  } cases[] = {
      {Elevation::kNoPkexec, "/usr/bin/pkexec", "sudo apt-get install pkexec"},
      {Elevation::kNoHelper, "/home/u/ostrel/build/apps/libexec/ostrel/tarvik-hosts-helper",
       "scripts/run tarvik\natau dengan paket Debian ostrel"},
      {Elevation::kNoPolicy, "/usr/share/polkit-1/actions/org.ostrel.tarvik.hosts.policy",
       "scripts/run tarvik\natau dengan paket Debian ostrel"},
  };
  // For a missing pkexec, the advice installs it with apt-get. A missing helper or policy file
  // points to running through the build script or to the Debian package.
  for (const auto& c : cases) {
    WriteResult result;
    result.error = WriteError::kNoElevation;
    result.path = "/etc/hosts";
    result.reason = "Permission denied";
    result.missing = c.missing;
    result.elevation = c.elevation;
    const std::string text = WriteFailedText(result).text;
    EXPECT_NE(text.find("/etc/hosts tidak dapat ditulis: Permission denied"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(c.missing) + " tidak terpasang"), std::string::npos) << text;
    EXPECT_NE(text.find(c.advice), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace site_filter
