# Test programs share one copy of the application's code.
#
# The application is a set of static libraries (app_core and one per QML module) that the
# program's shared library links with its symbols hidden. Linked the same way into each of the
# hundred-odd test programs, that code was copied a hundred times: 120 MB per debug program,
# 11 GB of build tree and most of the suite's link time. Here the same static libraries are
# linked once, whole, into libapp_testable.so with every symbol visible, and each target below
# tests/ links that library in place of them. The program itself is unchanged.

# Our application libraries: app_core and every QML module with its plugin.
function(pelnari_app_libraries out)
    set(libs app_core)
    get_target_property(modules app_qml_modules INTERFACE_LINK_LIBRARIES)
    foreach(module ${modules})
        if(TARGET ${module})
            list(APPEND libs ${module})
        endif()
    endforeach()
    set(${out} ${libs} PARENT_SCOPE)
endfunction()

# libapp_testable.so and the interface target app_for_tests that tests link instead of our
# libraries: the shared library, and what compiling against our headers needs (include
# folders, definitions, the outside libraries our libraries expose).
function(pelnari_add_testable_library)
    pelnari_app_libraries(app_libs)
    set(anchor "${CMAKE_BINARY_DIR}/pelnari_testable/anchor.cpp")
    if(NOT EXISTS "${anchor}")
        file(WRITE "${anchor}" "// libapp_testable is made of the application's static libraries.\n")
    endif()
    add_library(app_testable SHARED "${anchor}")
    set_target_properties(app_testable PROPERTIES
        AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
        LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    # Whole archives, each once: a test may use code the program's entry point never reaches.
    # The libraries are also linked as usual, for their own dependencies and build order; by
    # then every member is in, so those add nothing twice.
    set(archives "")
    foreach(lib ${app_libs})
        string(APPEND archives " $<TARGET_FILE:${lib}>")
    endforeach()
    target_link_options(app_testable PRIVATE
        "SHELL:-Wl,--whole-archive${archives} -Wl,--no-whole-archive")
    target_link_libraries(app_testable PRIVATE ${app_libs})

    add_library(app_for_tests INTERFACE)
    target_link_libraries(app_for_tests INTERFACE app_testable)
    foreach(lib ${app_libs})
        target_include_directories(app_for_tests INTERFACE
            "$<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>")
        target_compile_definitions(app_for_tests INTERFACE
            "$<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>")
        # The type descriptions (metatypes.json) a test's own QML module needs to know our
        # types' bases, as linking the library itself would bring.
        set_property(TARGET app_for_tests APPEND PROPERTY INTERFACE_SOURCES
            "$<TARGET_PROPERTY:${lib},INTERFACE_SOURCES>")
        get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
        foreach(dep ${deps})
            # Outside libraries only; what a library links privately stays inside the .so.
            if(TARGET "${dep}" AND NOT dep IN_LIST app_libs)
                target_link_libraries(app_for_tests INTERFACE ${dep})
            endif()
        endforeach()
    endforeach()
    target_include_directories(app_for_tests INTERFACE
        "$<TARGET_PROPERTY:app_qml_modules,INTERFACE_INCLUDE_DIRECTORIES>")
endfunction()

# `list` with each of our libraries replaced by app_for_tests, once: bare, in $<LINK_ONLY:...>,
# or named by $<TARGET_NAME:...> in the expression by which Qt links a module's plugins.
function(pelnari_swap_app_libraries list app_libs out)
    set(result "")
    set(swapped FALSE)
    foreach(entry ${list})
        set(name "${entry}")
        if(name MATCHES "^\\$<LINK_ONLY:(.+)>$")
            set(name "${CMAKE_MATCH_1}")
        endif()
        if(name MATCHES "\\$<TARGET_NAME:([^>]+)>>*$")
            set(name "${CMAKE_MATCH_1}")
        endif()
        if(name IN_LIST app_libs OR name STREQUAL "app_qml_modules")
            if(NOT swapped)
                list(APPEND result app_for_tests)
                set(swapped TRUE)
            endif()
        else()
            list(APPEND result "${entry}")
        endif()
    endforeach()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Every target below tests/ and bench/ links app_for_tests in place of our libraries: a
# benchmark links the tests' support, and our libraries twice would register each QML module
# twice. A target marked PELNARI_LINKS_APP_CORE keeps its own (the fuzz replays, which must
# link exactly what their libFuzzer programs link).
function(pelnari_tests_share_app_library)
    if(NOT TARGET app_qml_modules OR NOT PELNARI_BUILD_TESTS)
        return()
    endif()
    pelnari_add_testable_library()
    pelnari_app_libraries(app_libs)
    pelnari_targets_below("${PROJECT_SOURCE_DIR}/tests" targets)
    if(PELNARI_BUILD_BENCH)
        pelnari_targets_below("${PROJECT_SOURCE_DIR}/bench" bench_targets)
        list(APPEND targets ${bench_targets})
    endif()
    foreach(target ${targets})
        get_target_property(own ${target} PELNARI_LINKS_APP_CORE)
        if(own)
            continue()
        endif()
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE|INTERFACE_LIBRARY)$")
            continue()
        endif()
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            if(type STREQUAL "INTERFACE_LIBRARY" AND property STREQUAL "LINK_LIBRARIES")
                continue()
            endif()
            get_target_property(libs ${target} ${property})
            if(libs)
                pelnari_swap_app_libraries("${libs}" "${app_libs}" swapped)
                set_property(TARGET ${target} PROPERTY ${property} "${swapped}")
            endif()
        endforeach()
    endforeach()
endfunction()
