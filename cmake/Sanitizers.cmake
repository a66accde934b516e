# AddressSanitizer and UndefinedBehaviorSanitizer for every target, our own and the tests alike, so
# a fault is caught where it happens. UBSan stops at its first report: a warning nobody reads is no check.
if(BW_SANITIZE)
  set(bw_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${bw_sanitize_flags})
  # The instrumentation defeats GCC's flow analysis: it reports values "maybe used uninitialized" in
  # code the normal build compiles clean (std::optional<std::string> above all). The normal build
  # keeps the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
  add_link_options(-fsanitize=address,undefined)
endif()
