# Checking builds: every target compiled and linked with a sanitizer (scripts/test-sanitize).
#
#   -DGAME_SANITIZE=address   AddressSanitizer with LeakSanitizer, and UndefinedBehaviorSanitizer
#                             (any undefined behaviour ends the program)
#   -DGAME_SANITIZE=thread    ThreadSanitizer
#
# The build type `Sanitize` keeps these builds cheap: light optimisation, line tables only.
set(GAME_SANITIZE "" CACHE STRING "Sanitizer build: empty, address (with leaks and undefined behaviour) or thread")
set_property(CACHE GAME_SANITIZE PROPERTY STRINGS "" address thread)

set(CMAKE_C_FLAGS_SANITIZE "-O1 -g1" CACHE STRING "C flags of the Sanitize build type")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1" CACHE STRING "C++ flags of the Sanitize build type")

if(GAME_SANITIZE STREQUAL "address")
  set(sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined)
elseif(GAME_SANITIZE STREQUAL "thread")
  set(sanitizer_flags -fsanitize=thread)
elseif(GAME_SANITIZE)
  message(FATAL_ERROR "GAME_SANITIZE is '${GAME_SANITIZE}': expected address or thread")
endif()

if(sanitizer_flags)
  add_compile_options(${sanitizer_flags} -fno-omit-frame-pointer)
  add_link_options(${sanitizer_flags})
  # The checks' data is mostly pointers, each with a relocation: packed, they take a third
  # less disk, which matters with a hundred and fifty test programs.
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" GAME_LINKER_PACKS_RELOCS)
  if(GAME_LINKER_PACKS_RELOCS)
    add_link_options(-Wl,-z,pack-relative-relocs)
  endif()
endif()
