# SPDX-License-Identifier: GPL-3.0-or-later
# Target helpers that keep the layering of the project:
#   logic libraries link Qt6::Core only and cannot include a Qt Gui or Widgets header, nor a header
#   of the window-system layer ui/ or of a window library (a feature's window/ folder);
#   window libraries, ui and the programs are the only users of Qt6::Widgets;
#   a library of a feature (FEATURE keypractice, article, …) never links a library of another
#   feature: what two features share belongs in chords, codetables, record, report or platform;
#   the headers in a shared library's internal/ folder (record/internal/) are its own: nothing
#   outside its folder includes them.

set(CHORDLET_LOGIC_GUARD_DIR ${CMAKE_CURRENT_LIST_DIR}/logic-guard)
get_filename_component(CHORDLET_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(CHORDLET_WINDOW_GUARD_DIR ${CMAKE_BINARY_DIR}/window-guard)
set_property(GLOBAL PROPERTY CHORDLET_LOGIC_TARGETS "")
set_property(GLOBAL PROPERTY CHORDLET_FEATURE_TARGETS "")

# For every header of ui/ and of the window/ folders, a header of the same path that stops the
# build. Logic libraries search these first, so an include of a window header from logic, however
# indirect, fails with a message naming it.
function(_chordlet_write_window_guards)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CHORDLET_SOURCE_ROOT}
    ${CHORDLET_SOURCE_ROOT}/ui/*.h ${CHORDLET_SOURCE_ROOT}/*/window/*.h)
  foreach(header IN LISTS headers)
    file(CONFIGURE OUTPUT ${CHORDLET_WINDOW_GUARD_DIR}/${header} CONTENT
      "#error \"Logic libraries must not include window headers: ${header} (use platform/)\"\n")
  endforeach()
endfunction()
_chordlet_write_window_guards()

# The libraries with private headers: for each, a header of the same path as each of its
# internal/ folder's that stops the build. Every target made outside the library's folder searches
# these first (_chordlet_guard_all_internals), so that an include of a private header from
# elsewhere, however indirect, fails with a message naming it; the library, its tests and its
# testing/ helpers use them.
set(CHORDLET_PRIVATE_HEADER_FOLDERS record)
set(CHORDLET_INTERNAL_GUARD_DIR ${CMAKE_BINARY_DIR}/internal-guard)
function(_chordlet_write_internal_guards)
  foreach(folder IN LISTS CHORDLET_PRIVATE_HEADER_FOLDERS)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CHORDLET_SOURCE_ROOT}
      ${CHORDLET_SOURCE_ROOT}/${folder}/internal/*.h)
    foreach(header IN LISTS headers)
      file(CONFIGURE OUTPUT ${CHORDLET_INTERNAL_GUARD_DIR}/${folder}/${header} CONTENT
        "#error \"${header} is private to ${folder}/: include the public headers of ${folder}/\"\n")
    endforeach()
  endforeach()
endfunction()
_chordlet_write_internal_guards()

# The targets made in `directory` and below.
function(_chordlet_targets_below directory out)
  get_property(found DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    _chordlet_targets_below(${subdirectory} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Gives every target that compiles and lies outside a library's folder that library's guards.
function(_chordlet_guard_all_internals)
  _chordlet_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(directory ${target} SOURCE_DIR)
    foreach(folder IN LISTS CHORDLET_PRIVATE_HEADER_FOLDERS)
      set(owner ${CHORDLET_SOURCE_ROOT}/${folder})
      cmake_path(IS_PREFIX owner "${directory}" NORMALIZE inside)
      if(NOT inside)
        target_include_directories(${target} BEFORE PRIVATE ${CHORDLET_INTERNAL_GUARD_DIR}/${folder})
      endif()
    endforeach()
  endforeach()
endfunction()

# Marks a library as part of a feature, for the check that no feature links another.
function(_chordlet_mark_feature name feature)
  if(feature)
    set_property(TARGET ${name} PROPERTY CHORDLET_FEATURE ${feature})
    set_property(GLOBAL APPEND PROPERTY CHORDLET_FEATURE_TARGETS ${name})
  endif()
endfunction()

# chordlet_logic_library(<name> SOURCES ... [LINKS ...] [FEATURE <feature>])
function(chordlet_logic_library name)
  cmake_parse_arguments(ARG "" "FEATURE" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CHORDLET_SOURCE_ROOT})
  # Shadow headers that stop the build at the first Gui, Widgets or window header.
  target_include_directories(${name} BEFORE PRIVATE ${CHORDLET_LOGIC_GUARD_DIR}
                                                    ${CHORDLET_WINDOW_GUARD_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_LINKS})
  set_property(GLOBAL APPEND PROPERTY CHORDLET_LOGIC_TARGETS ${name})
  _chordlet_mark_feature(${name} "${ARG_FEATURE}")
endfunction()

# chordlet_window_library(<name> SOURCES ... [LINKS ...] [FEATURE <feature>])
function(chordlet_window_library name)
  cmake_parse_arguments(ARG "" "FEATURE" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_LINKS})
  _chordlet_mark_feature(${name} "${ARG_FEATURE}")
endfunction()

# chordlet_program(<name> SOURCES ... [LINKS ...]): built into the program folder beside the data.
function(chordlet_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Widgets ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CHORDLET_PROGRAM_DIR})
  add_dependencies(${name} program_data)
endfunction()

# chordlet_test(<name> SOURCES ... [LINKS ...] [X11])
#   Registers a Qt Test executable with CTest. Tests run on the offscreen platform unless X11 is
#   given: those need a real X server (./test.sh runs them under xvfb-run) and run one at a time,
#   since they share the keyboard focus of one display. The offscreen screen is 1280 x 1024 at 96
#   dots per inch, as xvfb-run's is (cmake/offscreen-screen.json), where every window's design fits.
set(CHORDLET_OFFSCREEN "offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/offscreen-screen.json")
# The code of a test or a driver itself is compiled unoptimised where the build optimises: it
# runs once, and optimising it took more than a third of the build's time. What it tests, the
# libraries it links, stays optimised. (A packaging build, configuration None, gives its own flags.)
function(_chordlet_test_code name)
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O0>)
endfunction()

function(chordlet_test name)
  cmake_parse_arguments(ARG "X11" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  _chordlet_test_code(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LINKS})
  add_test(NAME ${name} COMMAND ${name})
  # The programs' modules (the progress charts) are found in the program folder of the build. Not
  # by the test's run path alone: a sanitizer's runtime takes the module's loading over, and the
  # loader then looks at the run path of the runtime, not of the test.
  set(modules "LD_LIBRARY_PATH=${CHORDLET_PROGRAM_DIR}")
  if(ARG_X11)
    set_tests_properties(${name} PROPERTIES LABELS x11 RUN_SERIAL ON
      ENVIRONMENT "QT_QPA_PLATFORM=xcb;${modules}")
  else()
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=${CHORDLET_OFFSCREEN};${modules}")
  endif()
endfunction()

# chordlet_thread_test(<name> ...): a test of code that runs threads of its own (the sound and
#   the voice workers, the practice record's writing thread). It carries the label "threads" and
#   belongs to the target thread_tests, so that ./test.sh --tsan can build and run just these
#   under ThreadSanitizer.
function(chordlet_thread_test name)
  if(NOT TARGET thread_tests)
    add_custom_target(thread_tests)
  endif()
  chordlet_test(${name} ${ARGN})
  set_property(TEST ${name} APPEND PROPERTY LABELS threads)
  add_dependencies(thread_tests ${name})
endfunction()

# chordlet_test_as_user(<name> <test> <function>...): where the tests run as root, runs the given
#   functions of the test <test> once more as an ordinary user (cmake/as_ordinary_user.sh): root
#   may write where a learner may not, and such a test would pass as root whatever the program
#   does. Skipped where the tests run as an ordinary user already, as on a build daemon.
function(chordlet_test_as_user name test)
  add_test(NAME ${name}
    COMMAND ${CHORDLET_SOURCE_ROOT}/cmake/as_ordinary_user.sh $<TARGET_FILE:${test}> ${ARGN})
  get_test_property(${test} ENVIRONMENT environment)
  get_test_property(${test} LABELS labels)
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 ENVIRONMENT "${environment}")
  if(labels)
    set_tests_properties(${name} PROPERTIES LABELS "${labels}")
  endif()
endfunction()

# chordlet_driver(<name> SOURCES ... [LINKS ...]): a program that puts a window in a state to
#   measure or look at, run by a developer; it finds the data in the program folder of the build.
function(chordlet_driver name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  _chordlet_test_code(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LINKS})
  target_compile_definitions(${name} PRIVATE CHORDLET_PROGRAM_DIR="${CHORDLET_PROGRAM_DIR}")
  add_dependencies(${name} program_data)
endfunction()

# chordlet_benchmark(<name> SOURCES ... [LINKS ...])
function(chordlet_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LINKS})
endfunction()

# The targets that `target` links, directly or through others, itself included.
function(_chordlet_link_closure target out)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(imported ${current} IMPORTED)
    get_target_property(libs ${current} INTERFACE_LINK_LIBRARIES)
    if(NOT imported)
      get_target_property(own ${current} LINK_LIBRARIES)
      if(own)
        list(APPEND libs ${own})
      endif()
    endif()
    foreach(lib IN LISTS libs)
      if(lib AND NOT lib MATCHES "^\\$<")
        list(APPEND pending ${lib})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configuration if a logic library reaches Gui or Widgets, or a library of a feature
# reaches a library of another feature.
function(_chordlet_check_all_links)
  get_property(targets GLOBAL PROPERTY CHORDLET_LOGIC_TARGETS)
  foreach(target IN LISTS targets)
    _chordlet_link_closure(${target} reached)
    foreach(current IN LISTS reached)
      if(current MATCHES "^Qt6::(Gui|Widgets)$")
        message(FATAL_ERROR
          "Logic library ${target} reaches ${current}: logic links Qt6::Core only.")
      endif()
    endforeach()
  endforeach()
  get_property(features GLOBAL PROPERTY CHORDLET_FEATURE_TARGETS)
  foreach(target IN LISTS features)
    get_target_property(own ${target} CHORDLET_FEATURE)
    _chordlet_link_closure(${target} reached)
    foreach(current IN LISTS reached)
      get_target_property(imported ${current} IMPORTED)
      if(imported)
        continue()
      endif()
      get_target_property(other ${current} CHORDLET_FEATURE)
      if(other AND NOT other STREQUAL own)
        message(FATAL_ERROR "Library ${target} of the feature ${own} links ${current} of the "
          "feature ${other}: what two features share belongs in chords, codetables, record, "
          "report or platform.")
      endif()
    endforeach()
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _chordlet_check_all_links)
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _chordlet_guard_all_internals)
