# Shared build rules: warnings, sanitizers, and the platform module helper.

add_compile_options(-Wall -Wextra)
if(LARKMOOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(LARKMOOR_FUZZ)
  # The fuzz build (./dev fuzz, clang only): coverage for libFuzzer in every
  # module, with the sanitizers that turn a fault into a crash it reports.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# larkmoor_platform_module(NAME SOURCES ... [DEPS mod ...] [LIBS lib ...] [TESTS src ...])
# Builds platform/NAME as an object library that the shared engine library takes in.
# DEPS lists every platform module it needs (transitively); its tests link those
# modules' objects directly, so one module's tests build without the others.
function(larkmoor_platform_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS;LIBS;TESTS" ${ARGN})
  set(target lark_${name})
  add_library(${target} OBJECT ${M_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/platform)
  foreach(dep ${M_DEPS})
    target_link_libraries(${target} PUBLIC lark_${dep})
  endforeach()
  if(M_LIBS)
    target_link_libraries(${target} PUBLIC ${M_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY LARKMOOR_PLATFORM_MODULES ${target})
  if(M_TESTS)
    add_executable(${target}_tests ${M_TESTS})
    target_link_libraries(${target}_tests PRIVATE ${target})
    foreach(dep ${M_DEPS})
      target_link_libraries(${target}_tests PRIVATE lark_${dep})
    endforeach()
    target_link_libraries(${target}_tests PRIVATE GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${target}_tests DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "LARKMOOR_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()
