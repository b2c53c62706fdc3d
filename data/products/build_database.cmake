# Builds one product database: runs the SQL sources in order on a new file beside the output
# and renames it into place, so that a failed build never leaves a half database behind.
# Arguments: SQLITE3 (the sqlite3 program), OUTPUT (the .db file), SOURCES (the .sql files),
# WORK (a folder of the build tree for the joined script).
get_filename_component(dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
set(temporary ${OUTPUT}.building)
get_filename_component(name ${OUTPUT} NAME)
set(script ${WORK}/${name}.sql)
file(REMOVE ${temporary} ${script})
file(WRITE ${script} ".bail on\n")
foreach(source ${SOURCES})
  file(READ ${source} text)
  file(APPEND ${script} "-- ${source}\n${text}\n")
endforeach()
file(APPEND ${script} "PRAGMA foreign_key_check;\n")
execute_process(COMMAND ${SQLITE3} -batch ${temporary}
  INPUT_FILE ${script}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT "${err}" STREQUAL "" OR NOT "${out}" STREQUAL "")
  file(REMOVE ${temporary})
  message(FATAL_ERROR "Product database ${OUTPUT} not built:\n${out}${err}")
endif()
file(REMOVE ${script})
file(RENAME ${temporary} ${OUTPUT})
