# The tests and benchmarks link the program's code (statically with
# -DVELMARIS_TEST_SHARED_PROGRAM=OFF, cmake/TestProgram.cmake); with its debug
# information each such executable weighs 100-200 MB, the two builds together
# over 50 GB, more than a shared machine can be counted on to have. Their
# links, and the shared library's, keep the symbol table (sanitizer reports and
# profiles still name functions) and leave the debug sections out; the
# programs keep theirs.
# -DVELMARIS_TEST_DEBUG_INFO=ON keeps them, e.g. to step through a test in gdb.
# They are also linked at a fixed address: the sanitizers' check records are
# tables of pointers, and in a position-independent executable each pointer
# carries a load-time relocation, a third of a sanitized test's size.
option(VELMARIS_TEST_DEBUG_INFO "Keep debug information in test and benchmark executables" OFF)
macro(velmaris_lean_test_links)
  if(NOT VELMARIS_TEST_DEBUG_INFO)
    add_link_options(LINKER:--strip-debug)
  endif()
  add_link_options(-no-pie)
endmacro()

# Thin archives name their objects instead of copying them: the libraries
# stop doubling the size of the object files.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()
