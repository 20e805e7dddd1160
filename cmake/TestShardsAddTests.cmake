# Run by CTest before the tests (the include file of cmake/TestShards.cmake):
# lists the cases of one GoogleTest executable and declares its CTest tests,
# each running a few of its cases through cmake/run-test-shard.sh.
#
# With VELMARIS_TEST_CASES set to a regular expression (scripts/test.sh sets it
# from its -R), only the cases whose names match are declared, each as a test
# of its own named as the case, so that `ctest -R` picks single cases by name.

# A case name as a CTest argument.
function(velmaris_shard_quote variable text)
  set(${variable} "[==[${text}]==]" PARENT_SCOPE)
endfunction()

# The case names of the listing's output, one list item each.
function(velmaris_shard_parse_listing variable output)
  # What follows a name is a comment (the parameter's value): it may hold
  # anything, a list separator too.
  string(REGEX REPLACE "  #[^\n]*" "" output "${output}")
  string(REPLACE ";" "" output "${output}")
  string(REPLACE "\n" ";" lines "${output}")
  set(suite)
  set(names)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*)\\.$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ]+)$" AND suite)
      set(test "${CMAKE_MATCH_1}")
      if(NOT suite MATCHES "^DISABLED_|/DISABLED_" AND NOT test MATCHES "^DISABLED_")
        list(APPEND names "${suite}.${test}")
      endif()
    endif()
  endforeach()
  set(${variable} "${names}" PARENT_SCOPE)
endfunction()

# One CTest test running the given cases.
function(velmaris_shard_declare name labels cases)
  list(JOIN cases ":" filter)
  velmaris_shard_quote(quoted_name "${name}")
  velmaris_shard_quote(quoted_filter "${filter}")
  cmake_language(EVAL CODE "
    add_test(${quoted_name} bash [==[${_shard_runner}]==] [==[${_shard_record_dir}]==]
             ${quoted_name} [==[${_shard_executable}]==] ${quoted_filter})
    set_tests_properties(${quoted_name} PROPERTIES
      LABELS [==[${labels}]==]
      ENVIRONMENT QT_QPA_PLATFORM=offscreen
      WORKING_DIRECTORY [==[${_shard_working_dir}]==])")
endfunction()

# Declares the shards of one kind of case (plain or PostgreSQL).
function(velmaris_shard_declare_kind prefix labels cases)
  list(LENGTH cases count)
  if(count EQUAL 0)
    return()
  endif()
  math(EXPR shards "(${count} + ${_shard_size} - 1) / ${_shard_size}")
  # Shards as equal as can be: the first ones take one case more.
  math(EXPR longer "${count} % ${shards}")
  set(index 0)
  set(taken 0)
  while(index LESS shards)
    math(EXPR size "${count} / ${shards}")
    if(index LESS longer)
      math(EXPR size "${size} + 1")
    endif()
    math(EXPR last "${taken} + ${size} - 1")
    set(part)
    foreach(at RANGE ${taken} ${last})
      list(GET cases ${at} case)
      list(APPEND part "${case}")
    endforeach()
    math(EXPR number "${index} + 1")
    velmaris_shard_declare("${prefix}[${number}/${shards}]" "${labels}" "${part}")
    math(EXPR taken "${taken} + ${size}")
    math(EXPR index "${index} + 1")
  endwhile()
endfunction()

function(velmaris_add_test_shards_now)
  if(NOT EXISTS "${_shard_executable}")
    add_test("${_shard_target}_NOT_BUILT" "${_shard_target}_NOT_BUILT")
    return()
  endif()
  set(listing "${_shard_listing}")
  if(NOT EXISTS "${listing}" OR "${_shard_executable}" IS_NEWER_THAN "${listing}")
    execute_process(COMMAND "${_shard_executable}" --gtest_list_tests
      WORKING_DIRECTORY "${_shard_working_dir}" TIMEOUT ${_shard_listing_timeout}
      OUTPUT_VARIABLE output ERROR_QUIET RESULT_VARIABLE failed)
    if(failed)
      # A test of its own that lists again and fails, showing why.
      add_test("${_shard_target}_NOT_LISTED" "${_shard_executable}" --gtest_list_tests)
      file(REMOVE "${listing}")
      return()
    endif()
    velmaris_shard_parse_listing(names "${output}")
    list(JOIN names "\n" text)
    file(WRITE "${listing}" "${text}\n")
  endif()
  file(STRINGS "${listing}" names)

  set(plain)
  set(postgres)
  set(own)
  set(selected "$ENV{VELMARIS_TEST_CASES}")
  foreach(name IN LISTS names)
    if(selected)
      if(name MATCHES "${selected}")
        list(APPEND own "${name}")
      endif()
      continue()
    endif()
    set(alone FALSE)
    foreach(pattern IN LISTS _shard_own_process)
      if(name MATCHES "${pattern}")
        set(alone TRUE)
      endif()
    endforeach()
    if(alone)
      list(APPEND own "${name}")
    elseif(_shard_backends AND name MATCHES "^Postgres/")
      list(APPEND postgres "${name}")
    else()
      list(APPEND plain "${name}")
    endif()
  endforeach()

  foreach(name IN LISTS own)
    set(labels ${_shard_labels})
    if(_shard_backends AND name MATCHES "^Postgres/")
      set(labels pg)
    endif()
    if(NOT selected)
      list(APPEND labels own-process)
    endif()
    velmaris_shard_declare("${name}" "${labels}" "${name}")
  endforeach()
  velmaris_shard_declare_kind("${_shard_target}" "${_shard_labels}" "${plain}")
  velmaris_shard_declare_kind("${_shard_target}.pg" "pg" "${postgres}")
endfunction()

velmaris_add_test_shards_now()
