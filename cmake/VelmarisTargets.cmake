# Common settings of every target of the project.

set(VELMARIS_VERSION_DATE "2024-03-26")
set(VELMARIS_SCHEMA_VERSION "24.01")

function(velmaris_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
                                           -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual)
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER QT_NO_KEYWORDS QT_NO_FOREACH)
endfunction()

# velmaris_add_library(name SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# Headers are included from src/ ("core/db/Connection.h").
function(velmaris_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  velmaris_target_defaults(${name})
  velmaris_register_program_library(${name})
endfunction()

# velmaris_add_test_support(name SOURCES ... LIBS ... [MAIN])
# Code several tests share (fixtures, seeds, servers they start), compiled once
# and linked by the tests that use it; its folder is its include folder. A
# MAIN is an object library: its main() goes into each test that links it and
# stands in for the plain one of velmaris_testsupport.
function(velmaris_add_test_support name)
  cmake_parse_arguments(ARG "MAIN" "" "SOURCES;LIBS" ${ARGN})
  if(ARG_MAIN)
    add_library(${name} OBJECT ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} velmaris_testsupport GTest::gtest GTest::gmock)
  velmaris_target_defaults(${name})
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source "${source}" ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY VELMARIS_TEST_SUPPORT_SOURCES "${source}" ${name})
  endforeach()
endfunction()

# velmaris_add_test(name SOURCES ... LIBS ... [LABELS ...] [BACKENDS]
#                   [OWN_PROCESS regex...])
# One GoogleTest executable; CTest runs its cases a few per process
# (cmake/TestShards.cmake). With BACKENDS, the cases instantiated for PostgreSQL
# (VELMARIS_INSTANTIATE_BACKENDS) carry the label "pg" and the others the label
# "unit". OWN_PROCESS names (by regular expressions) the cases that change what
# their process keeps and so each run in a process of their own.
function(velmaris_add_test name)
  cmake_parse_arguments(ARG "BACKENDS" "" "SOURCES;LIBS;LABELS;OWN_PROCESS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} velmaris_testsupport GTest::gtest GTest::gmock)
  velmaris_target_defaults(${name})
  set(labels unit)
  if(ARG_LABELS)
    set(labels ${ARG_LABELS})
  endif()
  set(backends)
  if(ARG_BACKENDS)
    set(backends BACKENDS)
  endif()
  velmaris_add_test_shards(${name} LABELS ${labels} ${backends} OWN_PROCESS ${ARG_OWN_PROCESS})
endfunction()
