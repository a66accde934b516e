# AddressSanitizer and UndefinedBehaviorSanitizer for every target, our own and the tests alike, so
# a fault is caught where it happens. UBSan stops at its first report: a warning nobody reads is no check.
if(BW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # g++ 12 reports values as maybe uninitialized inside the sanitizers' own checks (std::optional and
  # std::string moves); the plain build keeps that warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()
