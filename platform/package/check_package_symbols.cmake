# cmake -DNM=<nm> -DLIBRARY=<package.so> -P check_package_symbols.cmake
# Fails when a built package could not be unloaded cleanly or leaks its
# internals: anything exported but the entry point, a GNU unique symbol (which
# pins a library in memory), or a static object with a destructor (registered
# through __cxa_atexit).
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE defined RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${LIBRARY}: nm failed")
endif()
execute_process(COMMAND ${NM} -D --undefined-only ${LIBRARY} OUTPUT_VARIABLE undefined)
set(problems "")
string(REPLACE "\n" ";" lines "${defined}")
foreach(line ${lines})
  if(line MATCHES "^[0-9a-fA-F]* *([A-Za-z]) (.+)$")
    set(kind ${CMAKE_MATCH_1})
    set(symbol ${CMAKE_MATCH_2})
    if(kind STREQUAL "u")
      list(APPEND problems "GNU unique symbol ${symbol}")
    elseif(NOT symbol MATCHES "^larkmoor_package_v[0-9]+$" AND NOT symbol MATCHES "^__asan|^__ubsan|^__sanitizer")
      list(APPEND problems "exported ${symbol}")
    endif()
  endif()
endforeach()
if(undefined MATCHES "__cxa_atexit|__cxa_thread_atexit")
  list(APPEND problems "a static object with a destructor (__cxa_atexit)")
endif()
if(NOT defined MATCHES "larkmoor_package_v[0-9]+")
  list(APPEND problems "no entry point")
endif()
if(problems)
  string(REPLACE ";" "\n  " text "${problems}")
  message(FATAL_ERROR "${LIBRARY}:\n  ${text}")
endif()
