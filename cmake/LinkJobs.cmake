# Linking a test program that carries the whole game takes far more memory than compiling one
# file (about 2 GB, and 3 GB with the address sanitizer): links share a pool sized to the machine's
# memory, so a build on every core never runs out of it. -DGAME_LINK_JOBS=N sets the size.
if(NOT GAME_LINK_JOBS)
  if(GAME_SANITIZE)
    set(link_budget_mib 3584)
  else()
    set(link_budget_mib 2048)
  endif()
  cmake_host_system_information(RESULT host_memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
  math(EXPR GAME_LINK_JOBS "${host_memory_mib} / ${link_budget_mib}")
  if(GAME_LINK_JOBS LESS 1)
    set(GAME_LINK_JOBS 1)
  endif()
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS game_link=${GAME_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK game_link)
