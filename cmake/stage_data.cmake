# korvanta_stage_data(SOURCE DEST): the program folder beside the executable.
# Each top-level entry of data/ is linked, so edits show at once; folders that
# the build fills itself (Database/) are real folders of the build.
function(korvanta_stage_data source dest)
  file(MAKE_DIRECTORY ${dest})
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
  foreach(entry IN LISTS entries)
    if(NOT entry STREQUAL "Database" AND NOT EXISTS ${dest}/${entry})
      file(CREATE_LINK ${source}/${entry} ${dest}/${entry} SYMBOLIC)
    endif()
  endforeach()
  file(MAKE_DIRECTORY ${dest}/Database)
endfunction()
