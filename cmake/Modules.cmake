# One static library per folder: every .cpp beside the CMakeLists.txt is a source,
# every *_test.cpp a test linked into that folder's single test executable.
#
#   game_module(engine_core DEPS Threads::Threads)
#
# THREADED_TESTS marks a folder whose tests run threads (workers, servers, answers handed to the
# main queue): its tests get the label "threads" and its test executable joins the target
# `threaded_tests`, which the ThreadSanitizer pass builds and runs (scripts/test-sanitize).
#
if(GAME_BUILD_TESTS)
  add_custom_target(threaded_tests)
endif()

function(game_module name)
  cmake_parse_arguments(MOD "INTERFACE_ROOM;THREADED_TESTS" "" "DEPS;TEST_DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB all_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(lib_sources "")
  set(test_sources "")
  foreach(src IN LISTS all_sources)
    if(src MATCHES "_test\\.cpp$")
      list(APPEND test_sources "${src}")
    else()
      list(APPEND lib_sources "${src}")
    endif()
  endforeach()

  if(lib_sources)
    add_library(${name} STATIC ${lib_sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${MOD_DEPS} PRIVATE ${MOD_PRIVATE_DEPS})
    game_warnings(${name})
  else()
    # A folder of headers only (interfaces, records): nothing to compile of its own.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${MOD_DEPS})
  endif()

  if(GAME_BUILD_TESTS AND test_sources)
    add_executable(${name}_tests ${test_sources})
    target_link_libraries(${name}_tests PRIVATE ${name} ${MOD_TEST_DEPS} GTest::gtest GTest::gtest_main)
    game_warnings(${name}_tests)
    set(test_properties ENVIRONMENT "GAME_ASSET_DIR=${GAME_ASSET_DIR}")
    if(MOD_THREADED_TESTS)
      list(APPEND test_properties LABELS threads)
      add_dependencies(threaded_tests ${name}_tests)
    endif()
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
      PROPERTIES ${test_properties})
  endif()
endfunction()

function(game_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(GAME_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12 at -O3 reports overlapping copies inside std::char_traits that cannot happen
    # (a known false positive of -Wrestrict): it stays a warning.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-error=restrict)
    endif()
  endif()
endfunction()
