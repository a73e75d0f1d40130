# Run at every build: records the commit for the label in the settings window. Outside a repository there is none.
execute_process(COMMAND git rev-parse --short HEAD WORKING_DIRECTORY ${SOURCE} OUTPUT_VARIABLE commit
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(commit)
  file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "{ \"_commitName\": \"${commit}\" }\n")
endif()
