# Building game packages: libraries that the engine can load and truly unload.

set(LARKMOOR_PACKAGE_DIR ${PROJECT_BINARY_DIR}/packages CACHE INTERNAL "where packages are built")
# Cached, so that folders outside this one can build packages too.
set(_larkmoor_package_tools ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "the package build tools")

# larkmoor_package_code(<target>)
# Compiles <target> as package code: hidden visibility and no GNU unique
# symbols (which would pin a package in memory). For a library linked into
# packages, such as the container; larkmoor_add_package applies it itself.
function(larkmoor_package_code target)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON POSITION_INDEPENDENT_CODE ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
  endif()
endfunction()

# larkmoor_add_package(<name> SOURCES ... [PLATFORM target])
# Builds <name>.so (a package name is letters and digits) in LARKMOOR_PACKAGE_DIR
# with only its entry point exported, hidden visibility, no GNU unique symbols,
# and linked against the engine library (PLATFORM, by default larkmoor-platform).
# Registers a test that checks the built library keeps to these rules. Programs
# that load it get a copy beside them through larkmoor_package_host.
function(larkmoor_add_package name)
  cmake_parse_arguments(P "" "PLATFORM" "SOURCES" ${ARGN})
  if(NOT name MATCHES "^[A-Za-z0-9]+$")
    message(FATAL_ERROR "larkmoor_add_package: '${name}' is not letters and digits")
  endif()
  if(NOT P_PLATFORM)
    set(P_PLATFORM larkmoor-platform)
  endif()
  add_library(${name} MODULE ${P_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".so" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${LARKMOOR_PACKAGE_DIR}
    LINK_DEPENDS ${_larkmoor_package_tools}/package_exports.map)
  larkmoor_package_code(${name})
  target_link_options(${name} PRIVATE
    "LINKER:--version-script=${_larkmoor_package_tools}/package_exports.map")
  target_link_libraries(${name} PRIVATE ${P_PLATFORM})
  add_test(NAME PackageSymbols.${name}
           COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:${name}>
                   -P ${_larkmoor_package_tools}/check_package_symbols.cmake)
endfunction()

# larkmoor_package_host(<executable> PACKAGES <name> ...)
# Puts a copy of each package beside the executable, where the loader looks,
# and keeps the copies current whenever a package is rebuilt.
function(larkmoor_package_host exe)
  cmake_parse_arguments(H "" "" "PACKAGES" ${ARGN})
  get_target_property(dir ${exe} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT dir)
    get_target_property(dir ${exe} BINARY_DIR)
  endif()
  set(copies "")
  foreach(pkg ${H_PACKAGES})
    set(copy ${dir}/${pkg}.so)
    add_custom_command(OUTPUT ${copy}
                       COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${pkg}> ${copy}
                       DEPENDS ${pkg}
                       COMMENT "Placing package ${pkg} beside ${exe}")
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(${exe}-packages DEPENDS ${copies})
  add_dependencies(${exe} ${exe}-packages)
endfunction()
