# The tests and benchmarks link the program's libraries through one shared
# library, libvelmaris_program.so, instead of each linking every static
# library again: about forty executables pull in the whole program, and each of
# those static links costs about as much time, memory and disk as the program's
# own (docs/foundation.md has the figures). The programs themselves keep
# linking the static libraries. With -DVELMARIS_TEST_SHARED_PROGRAM=OFF the
# tests link statically as the programs do.
option(VELMARIS_TEST_SHARED_PROGRAM
  "Link tests and benchmarks against one shared library of the program's libraries" ON)

# Every velmaris_add_library outside tests/ and bench/ calls this: the library
# is part of the program. Its code is position-independent already, as Qt
# requires of the code that uses it, so the same objects serve the programs'
# static links and the shared library.
function(velmaris_register_program_library name)
  foreach(folder tests bench)
    string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${PROJECT_SOURCE_DIR}/${folder}/" at)
    if(at EQUAL 0)
      return()
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VELMARIS_PROGRAM_LIBRARIES ${name})
  if(VELMARIS_TEST_SHARED_PROGRAM)
    # A deferred call reads its arguments when it runs: the name goes in as text.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL velmaris_add_program_usage [[${name}]])")
  endif()
endfunction()

# ${name}_usage: what a consumer of library name compiles with (its headers,
# the outside libraries it passes on), without the library itself. Declared
# at the end of the library's folder, where the outside libraries it names
# were found.
function(velmaris_add_program_usage name)
  add_library(${name}_usage INTERFACE)
  get_target_property(items ${name} INTERFACE_LINK_LIBRARIES)
  set(usage)
  foreach(item IN LISTS items)
    # Object files (resources) go into the shared library itself.
    if(item MATCHES "TARGET_OBJECTS:")
      continue()
    endif()
    if(TARGET ${item})
      get_target_property(type ${item} TYPE)
      if(type STREQUAL "OBJECT_LIBRARY")
        set_property(GLOBAL APPEND PROPERTY VELMARIS_PROGRAM_OBJECTS ${item})
        continue()
      endif()
    endif()
    list(APPEND usage "${item}")
  endforeach()
  target_link_libraries(${name}_usage INTERFACE ${usage})
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
    get_target_property(values ${name} INTERFACE_${property})
    if(values)
      set_property(TARGET ${name}_usage PROPERTY INTERFACE_${property} ${values})
    endif()
  endforeach()
endfunction()

# Every target declared in dir and the folders below it.
function(velmaris_targets_below variable dir)
  get_property(found DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    velmaris_targets_below(below "${subdir}")
    list(APPEND found ${below})
  endforeach()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# A fixture compiled into each test that lists it is compiled once per test;
# it belongs in its support library (velmaris_add_test_support).
function(velmaris_check_test_sources tests)
  get_property(support_sources GLOBAL PROPERTY VELMARIS_TEST_SUPPORT_SOURCES)
  foreach(target IN LISTS tests)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${dir}")
      list(FIND support_sources "${source}" at)
      if(at GREATER -1)
        math(EXPR at "${at} + 1")
        list(GET support_sources ${at} library)
        file(RELATIVE_PATH shown "${PROJECT_SOURCE_DIR}" "${source}")
        message(FATAL_ERROR "${target} compiles ${shown} of ${library}; link ${library} instead")
      endif()
    endforeach()
  endforeach()
endfunction()

# The library a link item names: itself, or X of $<LINK_ONLY:X> (what a
# static library links privately).
function(velmaris_linked_name variable item)
  if(item MATCHES "^\\$<LINK_ONLY:(.+)>$")
    set(item "${CMAKE_MATCH_1}")
  endif()
  set(${variable} "${item}" PARENT_SCOPE)
endfunction()

# Replaces the program's libraries among what the given targets link by the
# shared library.
function(velmaris_link_shared_program targets)
  get_property(program GLOBAL PROPERTY VELMARIS_PROGRAM_LIBRARIES)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    set(properties INTERFACE_LINK_LIBRARIES)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND properties LINK_LIBRARIES)
    endif()
    foreach(property IN LISTS properties)
      get_target_property(items ${target} ${property})
      if(NOT items)
        continue()
      endif()
      set(linked)
      foreach(item IN LISTS items)
        velmaris_linked_name(library "${item}")
        if(library IN_LIST program)
          set(item velmaris_program)
        endif()
        list(APPEND linked "${item}")
      endforeach()
      list(REMOVE_DUPLICATES linked)
      set_property(TARGET ${target} PROPERTY ${property} "${linked}")
    endforeach()
    # A change of the program's code relinks the shared library alone; the
    # tests load the new one.
    set_property(TARGET ${target} PROPERTY LINK_DEPENDS_NO_SHARED ON)
  endforeach()
endfunction()

# libvelmaris_program.so: every program library linked whole, with their
# headers and the outside libraries they need. The archives are named on the
# command line rather than linked as targets: as targets they would come again
# wherever one library links another, and a second whole copy of an archive
# defines each of its symbols twice.
function(velmaris_add_shared_program)
  get_property(program GLOBAL PROPERTY VELMARIS_PROGRAM_LIBRARIES)
  get_property(objects GLOBAL PROPERTY VELMARIS_PROGRAM_OBJECTS)
  set(source "${PROJECT_BINARY_DIR}/velmaris_program.cpp")
  file(CONFIGURE OUTPUT "${source}"
    CONTENT "// The program's libraries, linked whole into one shared library for the tests.\n")
  add_library(velmaris_program SHARED "${source}")
  set(archives)
  set(usage)
  foreach(library IN LISTS program)
    list(APPEND archives "$<TARGET_FILE:${library}>")
    list(APPEND usage ${library}_usage)
    # What a library passes on of the program's own libraries is in the
    # shared library already.
    get_target_property(items ${library}_usage INTERFACE_LINK_LIBRARIES)
    set(kept)
    foreach(item IN LISTS items)
      velmaris_linked_name(named "${item}")
      if(NOT named IN_LIST program)
        list(APPEND kept "${item}")
      endif()
    endforeach()
    set_property(TARGET ${library}_usage PROPERTY INTERFACE_LINK_LIBRARIES "${kept}")
  endforeach()
  add_dependencies(velmaris_program ${program})
  set_property(TARGET velmaris_program PROPERTY LINK_DEPENDS "${archives}")
  list(JOIN archives " " archives)
  target_link_options(velmaris_program PRIVATE "SHELL:-Wl,--whole-archive ${archives} -Wl,--no-whole-archive")
  list(REMOVE_DUPLICATES objects)
  target_link_libraries(velmaris_program PRIVATE ${objects} PUBLIC ${usage})
  # As the tests' own links (velmaris_lean_test_links): symbols, no debug
  # sections.
  if(NOT VELMARIS_TEST_DEBUG_INFO)
    target_link_options(velmaris_program PRIVATE LINKER:--strip-debug)
  endif()
  include(CheckLinkerFlag)
  # Its own functions bind within it, as Qt's libraries bind theirs. Without
  # it every process that loads it looks each of its own functions up by
  # name: 12,000 vtable entries at the start and 15,000 linkage-table entries
  # at their first call, which the program's static link resolves when it
  # links (a quarter of the start to the login dialog went so). Data still
  # binds by name, so that an object defined here and in a test stays one.
  check_linker_flag(CXX "LINKER:-Bsymbolic-functions" VELMARIS_SYMBOLIC_FUNCTIONS)
  if(VELMARIS_SYMBOLIC_FUNCTIONS)
    target_link_options(velmaris_program PRIVATE "LINKER:-Bsymbolic-functions")
  endif()
  # Its 14 million relative relocations take 350 MB as plain entries, which
  # every test process reads at its start; packed they take 6 MB (a third less
  # memory for each sanitized test process).
  check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" VELMARIS_PACKED_RELOCATIONS)
  if(VELMARIS_PACKED_RELOCATIONS)
    target_link_options(velmaris_program PRIVATE "LINKER:-z,pack-relative-relocs")
  endif()
endfunction()

# Called once every target is declared.
function(velmaris_finish_test_links)
  velmaris_targets_below(tests "${PROJECT_SOURCE_DIR}/tests")
  if(TARGET velmaris_bench_support)
    velmaris_targets_below(benchmarks "${PROJECT_SOURCE_DIR}/bench")
    list(APPEND tests ${benchmarks})
  endif()
  velmaris_check_test_sources("${tests}")
  if(VELMARIS_TEST_SHARED_PROGRAM)
    velmaris_add_shared_program()
    velmaris_link_shared_program("${tests}")
  endif()
endfunction()
