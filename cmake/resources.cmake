# Component streams (window descriptions) embedded in a program as named resources.
#
#   q88_embed_component_stream(TARGET q88_updater NAME TFORM1 SOURCE Unit1.dfm)
#
# At build time q88-dfm turns SOURCE (text or binary form) into a C++ source file that holds the
# binary stream and registers it under NAME; fw::FindResourceStream("TFORM1") finds it at run time.
# With THEME_STREAM_FILE (and THEME_STREAM_NAME, and the TARGET that makes the file) the source is
# a template whose "@THEME_STREAM@" becomes that packed skin as a stored theme (theme_stream.cmake).
# For a static library the registering function is also named on the link line of everything that
# links the library, so the linker keeps the object even though nothing else refers to it.
function(q88_embed_component_stream)
  cmake_parse_arguments(R "" "TARGET;NAME;SOURCE;THEME_STREAM_FILE;THEME_STREAM_NAME;THEME_STREAM_TARGET" "" ${ARGN})
  if(NOT R_TARGET OR NOT R_NAME OR NOT R_SOURCE)
    message(FATAL_ERROR "q88_embed_component_stream needs TARGET, NAME and SOURCE")
  endif()
  get_filename_component(source ${R_SOURCE} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER "${R_NAME}" ident)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/q88_resources/${R_TARGET}_${ident}.cpp)
  if(R_THEME_STREAM_FILE)
    set(template ${source})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/q88_resources/${R_TARGET}_${ident}.dfm)
    add_custom_command(
      OUTPUT ${source}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/q88_resources
      COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${template} -DOUTPUT=${source} -DSKIN_FILE=${R_THEME_STREAM_FILE}
              -DSKIN_NAME=${R_THEME_STREAM_NAME} -P ${CMAKE_SOURCE_DIR}/cmake/theme_stream.cmake
      DEPENDS ${template} ${R_THEME_STREAM_FILE} ${R_THEME_STREAM_TARGET} ${CMAKE_SOURCE_DIR}/cmake/theme_stream.cmake
      COMMENT "Storing ${R_THEME_STREAM_NAME} in ${R_SOURCE}"
      VERBATIM)
  endif()
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/q88_resources
    COMMAND $<TARGET_FILE:q88-dfm> embed ${source} --name ${R_NAME} -o ${output}
    DEPENDS q88-dfm ${source}
    COMMENT "Embedding ${R_SOURCE} as component stream ${R_NAME}"
    VERBATIM)
  target_sources(${R_TARGET} PRIVATE ${output})
  get_target_property(type ${R_TARGET} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_link_libraries(${R_TARGET} PUBLIC q88_framework)
    target_link_options(${R_TARGET} INTERFACE "LINKER:--undefined=q88_register_resource_${ident}")
  else()
    target_link_libraries(${R_TARGET} PRIVATE q88_framework)
  endif()
endfunction()
