# ostrel_subsystem(<folder> [CORE_LIBS libs...] [QT_LIBS libs...] [WIN32_LIBS libs...])
# Builds <folder>_core from <folder>/*.cpp (no Qt may be linked or included there),
# <folder>_qt from <folder>/qt/*.cpp, which links the core and Qt Widgets, and in
# a Windows build <folder>_win32 from <folder>/win32/*.cpp, the plain Win32 side.
function(ostrel_subsystem name)
  cmake_parse_arguments(ARG "" "" "CORE_LIBS;QT_LIBS;WIN32_LIBS" ${ARGN})
  file(GLOB core_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(core_sources)
    add_library(${name}_core STATIC ${core_sources})
    target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_core PUBLIC ${ARG_CORE_LIBS})
  endif()
  file(GLOB qt_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/qt/*.cpp
                                         ${CMAKE_CURRENT_SOURCE_DIR}/qt/*.h
                                         ${CMAKE_CURRENT_SOURCE_DIR}/qt/*.qrc)
  if(OSTREL_WITH_QT AND qt_sources)
    add_library(${name}_qt STATIC ${qt_sources})
    target_include_directories(${name}_qt PUBLIC ${PROJECT_SOURCE_DIR})
    if(TARGET ${name}_core)
      target_link_libraries(${name}_qt PUBLIC ${name}_core)
    endif()
    target_link_libraries(${name}_qt PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets ${ARG_QT_LIBS})
  endif()
  file(GLOB win32_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/win32/*.cpp)
  if(WIN32 AND win32_sources)
    add_library(${name}_win32 STATIC ${win32_sources})
    target_include_directories(${name}_win32 PUBLIC ${PROJECT_SOURCE_DIR})
    if(TARGET ${name}_core)
      target_link_libraries(${name}_win32 PUBLIC ${name}_core)
    endif()
    target_link_libraries(${name}_win32 PUBLIC ${ARG_WIN32_LIBS})
  endif()
endfunction()

# ostrel_tests(LIBS libs... [QT] [LINUX_ONLY names...] [WINDOWS_ONLY names...])
# One test program per *_test.cpp in the calling folder, so a broken file stops
# only its own program. QT tests get a QApplication on the offscreen platform.
# LINUX_ONLY names the programs a Windows build leaves out (each says why where
# it is named); WINDOWS_ONLY the programs of what only a Windows build has.
function(ostrel_tests)
  cmake_parse_arguments(ARG "QT" "" "LIBS;LINUX_ONLY;WINDOWS_ONLY" ${ARGN})
  if(ARG_QT AND NOT OSTREL_WITH_QT)
    return()
  endif()
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(WIN32)
    set(left_out ${ARG_LINUX_ONLY})
  else()
    set(left_out ${ARG_WINDOWS_ONLY})
  endif()
  foreach(name ${left_out})
    list(REMOVE_ITEM test_sources ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  endforeach()
  file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  foreach(src ${test_sources})
    get_filename_component(test_name ${src} NAME_WE)
    add_executable(${test_name} ${src} ${support_sources})
    target_include_directories(${test_name} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${test_name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
    if(ARG_QT)
      target_sources(${test_name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
      target_link_libraries(${test_name} PRIVATE Qt6::Widgets Qt6::Test)
    else()
      target_link_libraries(${test_name} PRIVATE GTest::gtest_main)
    endif()
    add_test(NAME ${test_name} COMMAND ${test_name})
    set_tests_properties(${test_name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OSTREL_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      TIMEOUT 600)
  endforeach()
endfunction()

# The sizes every program's icon is drawn at (scripts/draw_icons renders them).
set(OSTREL_ICON_SIZES 16 24 32 48 64 128 256)

# Where software centres fetch the screenshots the metainfo names (each file
# at <url>/raw/main/<path in the repository>) and link the project's page.
set(OSTREL_REPOSITORY_URL "https://git.ostrel.example.org/ostrel/ostrel"
    CACHE STRING "The project's public repository, for the AppStream metainfo")

# ostrel_install_desktop_data(<program> <icon folder>)
# What a desktop and a software centre need beside the program, from the calling
# folder: <program>.desktop, org.ostrel.<program>.metainfo.xml.in (with the version
# and the repository's address), the man page <program>.1.in (with the version and
# the installed libexec folder) and, from the icon folder, <program>-<size>.png at
# every size and <program>.svg. Each is part of the install component <program>.
function(ostrel_install_desktop_data program icon_dir)
  install(FILES ${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT ${program})
  ostrel_install_configured(org.ostrel.${program}.metainfo.xml.in org.ostrel.${program}.metainfo.xml
                            ${CMAKE_INSTALL_DATADIR}/metainfo ${program})
  foreach(size ${OSTREL_ICON_SIZES})
    install(FILES ${icon_dir}/${program}-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${program}.png
            COMPONENT ${program})
  endforeach()
  install(FILES ${icon_dir}/${program}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          COMPONENT ${program})
  ostrel_install_configured(${program}.1.in ${program}.1 ${CMAKE_INSTALL_MANDIR}/man1 ${program} GZIP)
endfunction()

# ostrel_install_configured(<template> <name> <destination> <component> [GZIP])
# Installs <template> from the calling source folder as <name> in <destination>,
# configured when the install runs, so that the paths it names follow the prefix
# that install is given (`cmake --install --prefix P`), as the programs do. The
# template sees @PROJECT_VERSION@, @OSTREL_REPOSITORY_URL@ and
# @OSTREL_INSTALLED_LIBEXECDIR@. With GZIP it is installed as <name>.gz,
# compressed as Debian ships man pages (gzip -9n: the same bytes every time).
function(ostrel_install_configured template name destination component)
  cmake_parse_arguments(ARG "GZIP" "" "" ${ARGN})
  set(staged ${CMAKE_CURRENT_BINARY_DIR}/install/${name})
  install(CODE "set(PROJECT_VERSION \"${PROJECT_VERSION}\")
set(OSTREL_REPOSITORY_URL \"${OSTREL_REPOSITORY_URL}\")
set(ostrel_libexec \"${CMAKE_INSTALL_LIBEXECDIR}\")
set(ostrel_template \"${CMAKE_CURRENT_SOURCE_DIR}/${template}\")
set(ostrel_staged \"${staged}\")
set(ostrel_gzip ${ARG_GZIP})" COMPONENT ${component})
  install(CODE [[
if(IS_ABSOLUTE "${ostrel_libexec}")
  set(OSTREL_INSTALLED_LIBEXECDIR "${ostrel_libexec}")
else()
  set(OSTREL_INSTALLED_LIBEXECDIR "${CMAKE_INSTALL_PREFIX}/${ostrel_libexec}")
endif()
configure_file("${ostrel_template}" "${ostrel_staged}" @ONLY)
if(ostrel_gzip)
  execute_process(COMMAND gzip -9nf "${ostrel_staged}" COMMAND_ERROR_IS_FATAL ANY)
endif()
]] COMPONENT ${component})
  if(ARG_GZIP)
    string(APPEND staged .gz)
  endif()
  install(FILES ${staged} DESTINATION ${destination} COMPONENT ${component})
endfunction()

# ostrel_win32_resources(<target> <rc template> PICTURES <png>...)
# The resources a Windows program and its window tests are built with, as an
# object library to link into each: <rc template> from the calling folder,
# configured with @ICON@, an .ico holding the pictures (made with icotool,
# each as a bitmap, which every Windows version reads), and @SOURCE@, the
# calling folder.
function(ostrel_win32_resources target template)
  cmake_parse_arguments(ARG "" "" "PICTURES" ${ARGN})
  find_program(OSTREL_ICOTOOL icotool REQUIRED)
  set(ICON ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
  add_custom_command(OUTPUT ${ICON} COMMAND ${OSTREL_ICOTOOL} -c -o ${ICON} ${ARG_PICTURES}
                     DEPENDS ${ARG_PICTURES} VERBATIM)
  set(SOURCE ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(rc_name ${template} NAME_WE)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${rc_name}.rc)
  configure_file(${template} ${rc} @ONLY)
  add_library(${target} OBJECT ${rc})
  # The resource compiler reads the stored layouts the script names, and the
  # build must know: an edited layout would else stay out of the programs.
  file(GLOB layouts CONFIGURE_DEPENDS ${SOURCE}/layouts/*.json)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${ICON};${layouts}")
endfunction()

# ostrel_win32_program(<program> <window library> <resources> DESCRIPTION <text> EXECUTION_LEVEL <level>
#                      [SOURCE <file>] [NOT_INSTALLED])
# A Windows program (no console) from main.cpp of the calling folder (or
# SOURCE), with its version information and its manifest: the common controls
# 6, the DPI awareness the drawing supports, and the rights it asks for.
# NOT_INSTALLED leaves it out of the install (a benchmark's own program).
function(ostrel_win32_program program library resources)
  cmake_parse_arguments(ARG "NOT_INSTALLED" "DESCRIPTION;EXECUTION_LEVEL;SOURCE" "" ${ARGN})
  if(NOT ARG_SOURCE)
    set(ARG_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  endif()
  set(PROGRAM ${program})
  set(DESCRIPTION ${ARG_DESCRIPTION})
  set(EXECUTION_LEVEL ${ARG_EXECUTION_LEVEL})
  set(OSTREL_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
  set(OSTREL_VERSION_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
  set(MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${program}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/apps/program.manifest.in ${MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/apps/program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc @ONLY)
  add_executable(${program} WIN32 ${ARG_SOURCE} ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${program}.rc PROPERTIES OBJECT_DEPENDS ${MANIFEST})
  target_link_libraries(${program} PRIVATE ${library} ${resources})
  target_link_options(${program} PRIVATE -municode)
  if(NOT ARG_NOT_INSTALLED)
    install(TARGETS ${program} RUNTIME DESTINATION .)
  endif()
endfunction()

# ostrel_soname(VAR LIBRARY): the soname LIBRARY (a path, a development link
# included) is loaded by, for a library the programs load when first needed.
function(ostrel_soname var library)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
  if(NOT headers MATCHES "SONAME +([^\n]+)")
    message(FATAL_ERROR "${library} names no soname")
  endif()
  set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
