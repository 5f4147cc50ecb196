# The program's layers. Each folder is one static library that lists the
# folders it uses; an include of any other folder fails the build, so the
# layers stay as they are drawn:
#
#   app/                                  main window, menus, start-up, command line
#   templates fields text labels shapes   features, each using only those before it
#     canvas import editing printing merge
#   editor/                               the editor state every feature shares
#   platform/                             gdi, codecs, files, wmf, ui
#
# A folder name used here maps to its library: "editor" -> vellix_editor,
# "platform/gdi" -> vellix_gdi.

function(vellix_library_of folder out)
  string(REGEX REPLACE "^platform/" "" name "${folder}")
  set(${out} vellix_${name} PARENT_SCOPE)
endfunction()

# vellix_check_layer(TARGET FOLDER USES folders...): checks at build time that
# the sources of FOLDER include only FOLDER itself and the folders it uses.
function(vellix_check_layer target folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  string(REPLACE "/" "_" tag "${folder}")
  set(stamp ${CMAKE_BINARY_DIR}/layers/${tag}.checked)
  set(folders ${folder} ${ARG_USES})  # no empty entry when USES is empty
  string(REPLACE ";" "," allowed "${folders}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DALLOWED=${allowed}
            -DSOURCE_ROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake
    DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake
    COMMENT "Checking what ${folder}/ includes"
    VERBATIM)
  add_custom_target(${target}_layer DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layer)
endfunction()

# vellix_feature(FOLDER USES folders...): the library of a product folder
# (every .cpp in it but the program entry), linked to the folders it uses.
function(vellix_feature folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/app/main\\.cpp$")
  vellix_library_of(${folder} lib)
  add_library(${lib} STATIC ${sources})
  foreach(used IN LISTS ARG_USES)
    vellix_library_of(${used} usedLib)
    target_link_libraries(${lib} PUBLIC ${usedLib})
  endforeach()
  target_link_libraries(${lib} PUBLIC Qt6::Widgets Qt6::PrintSupport)
  vellix_check_layer(${lib} ${folder} USES ${ARG_USES})
endfunction()
