// Where the benchmarks under Wine find what they start: the x86_64 Windows
// build (OSTREL_WINDOWS_BUILD, else build-windows-x86_64 in the sources), the
// project's Wine launcher, and the Wine prefix (WINEPREFIX, else the Windows
// build's bench-prefix), which scripts/bench prepares and keeps a wineserver
// running for, so that no measurement pays for starting one.
#pragma once

#include <string>

namespace wine_bench {

// Sets WINEPREFIX (when unset) and WINEDEBUG for every program started from
// here; empty when the Windows build and a prepared prefix are there,
// otherwise why the benchmarks cannot run.
std::string PrepareEnvironment();

// The program's path in the Windows build ("tarvik/tarvik.exe" and so on).
std::string WindowsProgram(const std::string& relative);

// The project's Wine launcher, which every Windows program is started through.
std::string WineLauncher();

}  // namespace wine_bench
