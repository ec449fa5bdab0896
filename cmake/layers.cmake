# Each library of the program is a layer that may include the headers of the layers it
# uses and no others. A layer's headers are reached through a folder of its own in the
# build tree that holds one link, <layer>/<folder> -> the source folder, and only that
# folder is put on the include path of the layer and of those that link it. The source
# root itself is on no include path, so an include against the layering cannot be found
# and the build fails at once.
#
#   velmoran_layer(<target> [QT] [USES <targets>...] [SOURCES <files>...])
#
# Without SOURCES the layer is every .cpp and .h of the calling folder and its subfolders.
function(velmoran_layer target)
  cmake_parse_arguments(ARG "QT" "" "USES;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  add_library(${target} STATIC ${sources})
  velmoran_layer_headers(${target} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_USES})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
  endif()
endfunction()

# Puts a source folder's headers, as <folder>/<name>.h, on a target's public include path.
function(velmoran_layer_headers target folder)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
  string(REPLACE "/" "_" view_name ${relative})
  set(view ${PROJECT_BINARY_DIR}/layers/${view_name})
  get_filename_component(link_parent ${view}/${relative} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  if(NOT EXISTS ${view}/${relative})
    file(CREATE_LINK ${folder} ${view}/${relative} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${view})
endfunction()
