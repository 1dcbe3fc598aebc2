# Build conventions shared by every folder.
#
# Each source folder that holds a CMakeLists.txt declares one module (a static library) with
# q88_module(); sources are collected from the folder itself, so adding a file needs no edit here.
# Tests, tools, benchmarks and fuzzers have their own small helpers below.

set(Q88_ROOT ${CMAKE_SOURCE_DIR})

add_library(q88_build_flags INTERFACE)
target_include_directories(q88_build_flags INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
target_compile_options(q88_build_flags INTERFACE -Wall -Wextra)
if(Q88_WERROR)
  target_compile_options(q88_build_flags INTERFACE -Werror)
endif()
if(Q88_FUZZ)
  # Coverage instrumentation everywhere, so the fuzzers are guided inside the libraries too.
  target_compile_options(q88_build_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(Q88_SANITIZE)
  target_compile_options(q88_build_flags INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(q88_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# Adds every direct sub-folder of DIR that has a CMakeLists.txt.
function(q88_add_subdirectories dir)
  if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    return()
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child})
      file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${child})
      q88_add_subdirectories(${rel})
    endif()
  endforeach()
endfunction()

# q88_module(NAME [RECURSE] [EXCLUDE regex...] [LIBS ...])
# A static library from the .cpp/.c files of the current folder.
function(q88_module name)
  cmake_parse_arguments(M "RECURSE" "" "EXCLUDE;LIBS" ${ARGN})
  if(M_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  endif()
  # The patterns see paths relative to this folder ("/controls/x.cpp"), so the folders above the
  # repository cannot match them.
  set(kept)
  foreach(src IN LISTS srcs)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${src})
    set(excluded FALSE)
    foreach(rx IN LISTS M_EXCLUDE)
      if("/${rel}" MATCHES "${rx}")
        set(excluded TRUE)
      endif()
    endforeach()
    if(NOT excluded)
      list(APPEND kept ${src})
    endif()
  endforeach()
  set(srcs ${kept})
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC q88_build_flags ${M_LIBS})
endfunction()

# q88_test(NAME LIBS ...): one GoogleTest executable from the *_test.cpp files of the current folder.
function(q88_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "LIBS;SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE q88_build_flags ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # Tests find their data and the built tools through these two paths.
  target_compile_definitions(${name} PRIVATE
    Q88_SOURCE_DIR="${CMAKE_SOURCE_DIR}" Q88_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT Q88_DISPLAY=headless)
endfunction()

# q88_tool(NAME SOURCES ... LIBS ...): a command-line program in bin/.
function(q88_tool name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    file(GLOB T_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE q88_build_flags ${T_LIBS})
endfunction()

# q88_bench(NAME LIBS ...): a Google Benchmark program in bench/.
function(q88_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT B_SOURCES)
    file(GLOB B_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE q88_build_flags ${B_LIBS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# q88_fuzzer(NAME SOURCES ... LIBS ...)
# With Q88_FUZZ (clang) this is a libFuzzer binary. Otherwise the same entry point is linked with a
# small driver that replays the stored corpus and every saved crash, and that replay is a test.
function(q88_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT F_SOURCES)
    file(GLOB F_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE q88_build_flags ${F_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  if(Q88_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name} PRIVATE ${Q88_ROOT}/fuzz/replay_main.cpp)
    add_test(NAME fuzz_replay.${name}
      COMMAND ${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus ${CMAKE_CURRENT_SOURCE_DIR}/regressions)
    set_tests_properties(fuzz_replay.${name} PROPERTIES TIMEOUT 300)
  endif()
endfunction()
