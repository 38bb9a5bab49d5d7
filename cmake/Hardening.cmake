# The protections Debian's own packages are built with (dpkg-buildflags with
# hardening=+all), for every build and not only the package's: the hosts
# helper runs as root on any local user's input, and a build that a user
# installs with cmake deserves the same as one installed from the package.
# MinGW-w64 builds are left as they are: its stack protector needs a runtime
# library the static Windows programs do not carry.
if(WIN32)
  return()
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
# Fortified functions need the optimiser: a Debug build would only warn.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(-Wl,-z,relro -Wl,-z,now)
