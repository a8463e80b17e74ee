# Every layer is one static library built from the sources below its folder.
# Our own code builds with warnings on; third-party headers are included as system headers.
function(bw_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  if(BW_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(bw_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  bw_warnings(${name})
endfunction()

# Component and asset types register themselves from static initialisers, so the
# game and engine archives are linked whole into every program that runs content.
function(bw_link_runtime target)
  target_link_libraries(${target} PRIVATE bw_game)
  target_link_options(${target} PRIVATE
    -Wl,--whole-archive $<TARGET_FILE:bw_game> $<TARGET_FILE:bw_engine> -Wl,--no-whole-archive)
endfunction()
