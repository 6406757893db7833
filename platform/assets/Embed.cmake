# larkmoor_embed_assets(<target> <dir> [<dir> ...])
# Compiles every file of the given asset folders into <target>, reachable through
# lark::embeddedAssets() (assets/embedded.h), one bundle per folder in the order
# given. The folders form one package: the build checks them together with
# `larkmoor-assets check` first, so a broken asset fails the build with its errors.
# Folders are named relative to the project in errors and in the bundles.
function(larkmoor_embed_assets target)
  if(NOT ARGN)
    message(FATAL_ERROR "larkmoor_embed_assets(${target}): no asset folder given")
  endif()
  set(names)
  set(files)
  foreach(dir ${ARGN})
    get_filename_component(abs ${dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT IS_DIRECTORY ${abs})
      message(FATAL_ERROR "larkmoor_embed_assets(${target}): ${abs} is not a folder")
    endif()
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${abs})
    list(APPEND names ${name})
    # Re-globbed on every build, so an added or removed file re-embeds.
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${abs}/*)
    list(APPEND files ${found})
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_assets.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND larkmoor-assets check ${names}
    COMMAND larkmoor-assets embed ${out} ${names}
    DEPENDS larkmoor-assets ${files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking and embedding the assets of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/platform)
endfunction()
