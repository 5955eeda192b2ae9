# Fails when LIBRARY (the application library) or anything it loads is Qt Multimedia or one of
# the audio libraries it pulls in.
file(GET_RUNTIME_DEPENDENCIES
    LIBRARIES "${LIBRARY}"
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved)
set(found "")
foreach(dependency ${resolved} ${unresolved})
    get_filename_component(name "${dependency}" NAME)
    if(name MATCHES "(Multimedia|pulse|sndfile)")
        list(APPEND found "${name}")
    endif()
endforeach()
if(found)
    message(FATAL_ERROR "${LIBRARY} loads ${found}")
endif()
list(LENGTH resolved count)
message(STATUS "${LIBRARY}: ${count} libraries, none of them for media")
