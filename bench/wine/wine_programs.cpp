/*
 * Finds the x86_64 Windows build and the Wine launcher by path, and checks before any benchmark
 * starts that the build, a prepared Wine prefix and an X display are there.
 */
#include "wine_programs.h"

#include <stdlib.h>
#include <sys/stat.h>

namespace wine_bench {
namespace {

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

std::string WindowsBuild() {
  const char* set = getenv("OSTREL_WINDOWS_BUILD");
  // An empty OSTREL_WINDOWS_BUILD counts as unset.
  return set != nullptr && *set != '\0' ? set : OSTREL_SOURCE_DIR "/build-windows-x86_64";
}

}  // namespace

std::string WindowsProgram(const std::string& relative) { return WindowsBuild() + "/" + relative; }

std::string WineLauncher() { return OSTREL_SOURCE_DIR "/scripts/wine"; }

std::string PrepareEnvironment() {
  // The overwrite flag 0 keeps a WINEPREFIX already set, and the prefix check below reads
  // whichever is in effect.
  setenv("WINEPREFIX", (WindowsBuild() + "/bench-prefix").c_str(), 0);
  setenv("WINEDEBUG", "-all", 1);
  if (!Exists(WindowsProgram("CMakeCache.txt"))) return "no x86_64 Windows build in " + WindowsBuild();
  if (!Exists(std::string(getenv("WINEPREFIX")) + "/system.reg")) {
    return std::string("no prepared Wine prefix in ") + getenv("WINEPREFIX") + " (scripts/bench prepares it)";
  }
  if (getenv("DISPLAY") == nullptr) return "no X display for Wine's windows (scripts/bench starts Xvfb)";
  return {};
}

}  // namespace wine_bench
