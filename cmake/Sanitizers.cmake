# AddressSanitizer + UndefinedBehaviorSanitizer for every target of the
# project. Any report ends the process (no recovery), so a test that triggers
# one fails. Tests read VELMARIS_SANITIZED to scale memory ceilings: the
# sanitizers' shadow memory and quarantine multiply resident memory.
option(VELMARIS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(VELMARIS_SANITIZE)
  set(velmaris_sanitizer_flags
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${velmaris_sanitizer_flags})
  add_link_options(${velmaris_sanitizer_flags})
  add_compile_definitions(VELMARIS_SANITIZED)
endif()
