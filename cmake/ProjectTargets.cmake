# Compiler settings shared by every target the project builds itself.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
  -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
if(VS_WARNINGS_AS_ERRORS)
  target_compile_options(project_options INTERFACE -Werror)
endif()
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR})
# Content the build makes (the table streams built from content/tables) lives in the build
# tree, searched after content/ by every world.
set(VS_GENERATED_CONTENT_DIR "${PROJECT_BINARY_DIR}/generated-content")
target_compile_definitions(project_options INTERFACE GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)

# vs_source_paths(<target> <file>...): only the few files that locate the source and generated
# content trees get their absolute paths, so every other object is the same in any checkout and
# the compiler cache can share it between checkouts.
function(vs_source_paths target)
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_DEFINITIONS
    "VS_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\";VS_GENERATED_CONTENT_DIR=\"${VS_GENERATED_CONTENT_DIR}\"")
endfunction()

# vs_add_folder_library(<target> DEPS ...): one static library per code folder, built from
# every .cpp below it. New files need no CMake edit.
function(vs_add_folder_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  add_library(${target} STATIC ${srcs})
  target_link_libraries(${target} PUBLIC project_options ${ARG_DEPS})
endfunction()

# vs_add_test_folder(<name> <dir> DEPS ...): one GoogleTest executable per test folder. Tests find
# tests/fixtures and content/ through the engine testing helpers (VS_FIXTURES / VS_CONTENT override them).
function(vs_add_test_folder name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name}_tests ${srcs})
  target_link_libraries(${name}_tests PRIVATE project_options ${ARG_DEPS} engine_testing GTest::gtest_main
    GTest::gmock)
  vs_needs_generated_content(${name}_tests)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST)
endfunction()

# vs_needs_generated_content(<target>): the target runs against the generated content, so
# building it builds that content first.
function(vs_needs_generated_content target)
  add_dependencies(${target} generated_content)
endfunction()
