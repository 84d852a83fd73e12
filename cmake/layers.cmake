# add_layer(<name> [DIRECTORY <folder>] [USES <target>...]) makes a library of one folder's sources.
#
# The folder's headers are included as "<name>/file.h" through a link that only this target
# publishes, so an include of a layer that is not listed under USES does not compile.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" DIRECTORY USES)
  if(NOT arg_DIRECTORY)
    set(arg_DIRECTORY ${name})
  endif()
  cmake_path(ABSOLUTE_PATH arg_DIRECTORY NORMALIZE)
  string(REPLACE "/" "_" target ${name})

  set(view ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET name PARENT_PATH parent)
  file(MAKE_DIRECTORY ${view}/${parent})
  file(CREATE_LINK ${arg_DIRECTORY} ${view}/${name} SYMBOLIC)

  file(GLOB sources CONFIGURE_DEPENDS ${arg_DIRECTORY}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${view})
  target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE strict_warnings)
endfunction()
