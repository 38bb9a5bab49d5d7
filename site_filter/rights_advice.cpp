/*
 * Turns a failed hosts write into a paragraph, in Indonesian, telling the user how to gain root
 * rights. On Windows, only missing rights get an answer: restart the program as administrator.
 * Elsewhere, RightsAdvice checks the failure in order: no elevation tool installed, then a helper
 * that failed for lack of a polkit agent, then any other missing right. For the agent case, it
 * looks up the desktop's agent package from XDG_CURRENT_DESKTOP.
 */
#include "site_filter/rights_advice.h"

#ifndef _WIN32
#include <algorithm>
#include <array>
#include <cstdlib>

#include "site_filter/system_hosts_writer.h"
#endif

namespace site_filter {

#ifdef _WIN32

// Windows has no helper to ask: the program runs with the rights it was
// started with.
std::string RightsAdvice(const WriteResult& result) {
  if (!result.RightsMissing()) return {};
  return "\n\nMengubah berkas hosts memerlukan hak administrator. Tutup Tarvik dan jalankan kembali sebagai "
         "administrator (klik kanan pada Tarvik, lalu pilih \"Jalankan sebagai administrator\").";
}

#else

namespace {

struct DesktopAgent {
  const char* desktop;  // as XDG_CURRENT_DESKTOP names it
  const char* package;  // the Debian package of its polkit authentication agent
};

// The desktops whose agent is a package of its own; GNOME's and Cinnamon's
// shells carry theirs.
constexpr std::array<DesktopAgent, 9> kDesktopAgents = {{
    {"GNOME", "gnome-shell"},
    {"X-Cinnamon", "cinnamon"},
    {"KDE", "polkit-kde-agent-1"},
    {"XFCE", "policykit-1-gnome"},
    {"MATE", "mate-polkit"},
    {"LXQt", "lxqt-policykit"},
    {"LXDE", "lxpolkit"},
    {"Budgie", "policykit-1-gnome"},
    {"Unity", "policykit-1-gnome"},
}};

std::string AgentAdvice(const std::string& package) {
  // With no known desktop, the advice lists the agent packages of the common desktops instead of
  // naming one.
  if (package.empty()) {
    return "\n\nKata sandi administrator diminta oleh agen autentikasi polkit milik desktop, dan tidak ada yang "
           "berjalan. Jalankan Tarvik di sesi desktop yang menjalankannya, atau pasang agen untuk desktop Anda, "
           "misalnya polkit-kde-agent-1 (KDE Plasma), policykit-1-gnome (Xfce), mate-polkit (MATE), "
           "lxqt-policykit (LXQt) atau lxpolkit (LXDE), lalu masuk kembali ke desktop.";
  }
  return "\n\nKata sandi administrator diminta oleh agen autentikasi polkit milik desktop, dan tidak ada yang "
         "berjalan. Agen untuk desktop ini ada di paket " +
         package + "; pasang paket itu, misalnya:\n    sudo apt-get install " + package +
         "\nlalu masuk kembali ke desktop.";
}

std::string InstallAdvice(const WriteResult& result) {
  const std::string lacking =
      "\n\nMengubah berkas hosts memerlukan hak administrator (root), dan Tarvik tidak dapat "
      "memintanya karena " +
      result.missing + " tidak terpasang. ";
  // kNoPkexec means the elevation tool itself is missing; any other case means the helper and its
  // polkit policy are not installed beside this copy.
  if (result.elevation == Elevation::kNoPkexec) {
    return lacking + "Pasang paket pkexec, misalnya:\n    sudo apt-get install pkexec\nlalu coba lagi.";
  }
  return lacking +
         "Tarvik ini berjalan tanpa pembantu dan kebijakan polkit-nya di tempat terpasangnya. Pasang Tarvik "
         "bersama keduanya, dari folder sumbernya:\n    scripts/run tarvik\natau dengan paket Debian ostrel, lalu "
         "jalankan Tarvik yang terpasang (dari menu, atau perintah tarvik).";
}

}  // namespace

std::string PolkitAgentPackage(std::string_view current_desktops) {
  std::size_t start = 0;
  // The <= lets an empty or trailing segment be tried, and start = end + 1 moves past the size
  // after the last segment. For example, "ubuntu:GNOME" skips "ubuntu" and returns gnome-shell,
  // while "" tries one empty name and returns empty.
  while (start <= current_desktops.size()) {
    const std::size_t end = std::min(current_desktops.find(':', start), current_desktops.size());
    const std::string_view desktop = current_desktops.substr(start, end - start);
    for (const DesktopAgent& agent : kDesktopAgents) {
      if (desktop == agent.desktop) return agent.package;
    }
    start = end + 1;
  }
  return {};
}

std::string RightsAdvice(const WriteResult& result) {
  if (result.error == WriteError::kNoElevation) return InstallAdvice(result);
  // Only a helper failure classified as a missing agent gets agent advice; other helper failures
  // fall through to the rights check below.
  if (result.error == WriteError::kHelperFailed && ClassifyHelperFailure(result) == HelperFailure::kNoAgent) {
    const char* desktops = std::getenv("XDG_CURRENT_DESKTOP");
    return AgentAdvice(PolkitAgentPackage(desktops ? desktops : ""));
  }
  if (result.RightsMissing()) {
    return "\n\nMengubah berkas hosts memerlukan hak administrator (root). Tutup Tarvik dan jalankan kembali dengan "
           "hak itu, misalnya:\n    sudo tarvik";
  }
  return {};
}

#endif

}  // namespace site_filter
