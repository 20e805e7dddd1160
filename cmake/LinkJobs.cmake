# Linking the desktop program with debug information takes about 4 GiB of
# memory, 6.5 GiB with the sanitizers' run time (the tests' program library
# 0.5 and 5.5 GiB; a test itself under 0.2); as many parallel links as cores
# run the machine out of memory once the compiles come from the cache. Links
# share a Ninja pool sized to the memory there is, while compiles keep every
# core: the few large links seldom meet, the many small ones must not wait.
cmake_host_system_information(RESULT velmaris_memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
if(VELMARIS_SANITIZE)
  set(velmaris_mib_per_link 5120)
else()
  set(velmaris_mib_per_link 3072)
endif()
math(EXPR velmaris_link_jobs "${velmaris_memory_mib} / ${velmaris_mib_per_link}")
if(velmaris_link_jobs LESS 1)
  set(velmaris_link_jobs 1)
endif()
# -DVELMARIS_LINK_JOBS=N or the environment variable of that name sets the
# pool by hand, e.g. for several builds sharing one machine.
if(NOT VELMARIS_LINK_JOBS AND DEFINED ENV{VELMARIS_LINK_JOBS})
  set(VELMARIS_LINK_JOBS "$ENV{VELMARIS_LINK_JOBS}")
endif()
if(VELMARIS_LINK_JOBS)
  set(velmaris_link_jobs "${VELMARIS_LINK_JOBS}")
endif()
set_property(GLOBAL PROPERTY JOB_POOLS velmaris_link=${velmaris_link_jobs})
set(CMAKE_JOB_POOL_LINK velmaris_link)
