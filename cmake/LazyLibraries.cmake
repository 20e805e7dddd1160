# Libraries the program opens when it first calls them (core::SharedLibrary)
# rather than linking them: their headers are used, their file is named by
# its SONAME, read here from the library the build found.
function(velmaris_library_soname variable library)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${library}" OUTPUT_VARIABLE dump
                  RESULT_VARIABLE failed)
  string(REGEX MATCH "SONAME +([^\n ]+)" found "${dump}")
  if(failed OR NOT found)
    message(FATAL_ERROR "No SONAME in ${library}")
  endif()
  set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# velmaris_lazy_library(target imported-target DEFINE)
# Gives target the headers of imported-target (not its library) and defines
# DEFINE as the SONAME of its first library.
function(velmaris_lazy_library target imported define)
  get_target_property(includes ${imported} INTERFACE_INCLUDE_DIRECTORIES)
  if(includes)
    target_include_directories(${target} PRIVATE ${includes})
  endif()
  get_target_property(location ${imported} IMPORTED_LOCATION_RELEASE)
  if(NOT location)
    get_target_property(location ${imported} IMPORTED_LOCATION)
  endif()
  if(NOT location)
    get_target_property(location ${imported} INTERFACE_LINK_LIBRARIES)
    list(GET location 0 location)
  endif()
  velmaris_library_soname(soname "${location}")
  target_compile_definitions(${target} PRIVATE ${define}="${soname}")
endfunction()
