# CTest runs the cases of a GoogleTest executable a few at a time, in shards,
# rather than starting one process per case: a process of the sanitized build
# takes about a second to load the program's shared library before its first
# case, longer than most cases take. Each case still builds its own database
# and temporary folders. A case that changes what its process keeps for good
# (the environment, Qt's application-wide settings) is named by OWN_PROCESS in
# velmaris_add_test: it keeps a process of its own and the label own-process.
#
# The cases are listed when CTest starts (as gtest_discover_tests' PRE_TEST
# mode does: once after each build of the executable), each shard runs through
# cmake/run-test-shard.sh, which records every case it ran in
# <build>/Testing/cases/, names a failed case and runs it again on its own.
set(VELMARIS_TEST_CASES_PER_SHARD 20 CACHE STRING
  "How many cases of a GoogleTest executable CTest runs in one process")

# velmaris_add_test_shards(target LABELS ... [BACKENDS] [OWN_PROCESS regex...])
# With BACKENDS the cases instantiated for PostgreSQL (named Postgres/...) run
# in shards of their own labelled pg.
function(velmaris_add_test_shards target)
  cmake_parse_arguments(ARG "BACKENDS" "" "LABELS;OWN_PROCESS" ${ARGN})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(settings
    "_shard_target [==[${target}]==]"
    "_shard_executable [==[$<TARGET_FILE:${target}>]==]"
    "_shard_listing [==[${base}_cases.txt]==]"
    "_shard_working_dir [==[${CMAKE_CURRENT_BINARY_DIR}]==]"
    "_shard_labels [==[${ARG_LABELS}]==]"
    "_shard_backends [==[${ARG_BACKENDS}]==]"
    "_shard_own_process [==[${ARG_OWN_PROCESS}]==]"
    "_shard_size [==[${VELMARIS_TEST_CASES_PER_SHARD}]==]"
    "_shard_listing_timeout 120"
    "_shard_runner [==[${PROJECT_SOURCE_DIR}/cmake/run-test-shard.sh]==]"
    "_shard_record_dir [==[${PROJECT_BINARY_DIR}/Testing/cases]==]")
  list(TRANSFORM settings PREPEND "set(")
  list(TRANSFORM settings APPEND ")")
  list(JOIN settings "\n" content)
  file(GENERATE OUTPUT "${base}_shards.cmake" CONTENT
    "${content}\ninclude([==[${PROJECT_SOURCE_DIR}/cmake/TestShardsAddTests.cmake]==])\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_shards.cmake")
endfunction()
