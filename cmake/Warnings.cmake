# One warning set for every target of ours.
function(brawlwood_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
  if(BRAWLWOOD_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
