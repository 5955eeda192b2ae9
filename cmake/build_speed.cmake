# Fast clean builds: a compiler cache that hits across checkouts in different folders,
# precompiled headers and unity builds. The top CMakeLists.txt includes this file before any
# target exists and calls pelnari_speed_up_targets() at its end, which walks every target the
# tree defined, so new areas and modules get the same treatment without an edit here.
#
# PELNARI_FAST_BUILD=OFF builds every file on its own, without precompiled headers: that build
# (scripts/check-includes) proves that each file includes what it uses.

option(PELNARI_FAST_BUILD "Precompiled headers and unity builds" ON)

# Compiler cache. Paths below the source root reach the compiler relative to the build folder
# and the working folder is not hashed, so a checkout in another folder hits the same entries.
# Precompiled headers need the two sloppiness flags (ccache cannot see macros or __TIME__
# through them). The settings travel with the launcher, so scripts, CI and a plain
# `cmake --preset dev` all use them; the cache folder stays ccache's default or CCACHE_DIR.
find_program(PELNARI_CCACHE ccache)
if(PELNARI_CCACHE AND NOT DEFINED CACHE{CMAKE_CXX_COMPILER_LAUNCHER})
    set(CMAKE_CXX_COMPILER_LAUNCHER
        "${CMAKE_COMMAND}" -E env
        "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
        CCACHE_NOHASHDIR=true
        CCACHE_SLOPPINESS=pch_defines,time_macros
        "${PELNARI_CCACHE}")
endif()

# Debug information names source files relative to the checkout (run the debugger from the
# checkout's root, or `set substitute-path`), so cached objects fit any folder.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
endif()

# Qt's test target stamps the target's source and build folders into every test file (for
# QFINDTESTDATA, which the tests do not use; they ask support/test_paths.h). Those absolute
# paths would make every test file miss the cache in another checkout.
function(pelnari_drop_test_folder_macros)
    get_target_property(definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
    list(FILTER definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILDDIR|SOURCEDIR)=")
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${definitions}")
endfunction()

# The linker from LLVM links the test programs several times faster than the default one.
find_program(PELNARI_LLD ld.lld)
if(PELNARI_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT WIN32)
    add_link_options(-fuse-ld=lld)
endif()

# Debug builds keep QML as text in the resources: qmlcachegen adds a C++ file per QML file to
# compile. Errors still surface: the QML tests load the screens and qmllint checks them all.
set(PELNARI_QML_MODULE_OPTIONS "")
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    list(APPEND PELNARI_QML_MODULE_OPTIONS NO_CACHEGEN)
endif()

# Headers that most files include, directly or through our own headers.
set(PELNARI_PCH_CORE
    <algorithm> <chrono> <functional> <memory> <optional> <stdexcept> <utility> <vector>
    <QByteArray> <QDateTime> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue>
    <QList> <QMap> <QObject> <QPointer> <QString> <QStringList> <QUrl> <QVariant>
    <QCoro/QCoroTask>)
set(PELNARI_PCH_QML ${PELNARI_PCH_CORE} <QColor> <QQmlEngine> <QtQml/qqmlregistration.h>)
set(PELNARI_PCH_TESTS ${PELNARI_PCH_CORE} <QSignalSpy> <QTemporaryDir> <QTest>)
set(PELNARI_PCH_QML_PLUGIN <QtPlugin> <QtQml/qqmlextensionplugin.h>)

# Files per unity source: large enough to share the work of the headers, small enough to
# keep 8 cores busy and an edit's rebuild short.
set(PELNARI_UNITY_BATCH 8)

# Every target defined in `dir` and the folders below it.
function(pelnari_targets_below dir out)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
        pelnari_targets_below("${subdir}" below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A target that only holds a precompiled header for others with the same flags.
function(pelnari_pch_donor name)
    cmake_parse_arguments(arg "" "" "LIBS;HEADERS" ${ARGN})
    set(stub "${CMAKE_BINARY_DIR}/pelnari_pch/${name}.cpp")
    if(NOT EXISTS "${stub}")
        file(WRITE "${stub}" "// Holds the precompiled header of its group.\n")
    endif()
    add_library(${name} OBJECT "${stub}")
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${name} PRIVATE ${arg_LIBS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
    pelnari_warnings(${name})
endfunction()

function(pelnari_unity target)
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ON
        UNITY_BUILD_MODE BATCH
        UNITY_BUILD_BATCH_SIZE ${PELNARI_UNITY_BATCH})
    # GCC takes an included .cpp for a header and then flags coroutine frames that hold types
    # of the file's anonymous namespace; the check build keeps the warning for real headers.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

function(pelnari_speed_up_targets)
    if(TARGET Qt6::Test)
        pelnari_drop_test_folder_macros()
    endif()
    if(NOT PELNARI_FAST_BUILD)
        return()
    endif()
    pelnari_targets_below("${PROJECT_SOURCE_DIR}" targets)

    # One precompiled header per group of targets with the same flags.
    target_precompile_headers(app_core PRIVATE ${PELNARI_PCH_CORE})
    if(TARGET app_core_qml)
        pelnari_pch_donor(pelnari_pch_qml LIBS app_core Qt6::Qml Qt6::Quick
            HEADERS ${PELNARI_PCH_QML})
    endif()
    if(TARGET test_support)
        pelnari_pch_donor(pelnari_pch_tests LIBS test_support app_core
            HEADERS ${PELNARI_PCH_TESTS})
    endif()
    set(plugin_donor "")

    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        get_target_property(libs ${target} LINK_LIBRARIES)
        get_target_property(qml_uri ${target} QT_QML_MODULE_URI)
        if(target STREQUAL "app_core")
            pelnari_unity(${target})
        elseif("test_support" IN_LIST libs)
            # A test area.
            set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM pelnari_pch_tests)
            pelnari_unity(${target})
        elseif(qml_uri AND "app_core" IN_LIST libs)
            # A presentation module's library.
            set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM pelnari_pch_qml)
            pelnari_unity(${target})
        elseif(target MATCHES "_qmlplugin(_init)?$")
            # Qt's generated plugin classes and their import files: one small file each, all with
            # the same flags, so the first one's header serves them all.
            if(plugin_donor)
                set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${plugin_donor})
            else()
                target_precompile_headers(${target} PRIVATE ${PELNARI_PCH_QML_PLUGIN})
                set(plugin_donor ${target})
            endif()
        elseif("app_core" IN_LIST libs)
            set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM app_core)
            pelnari_unity(${target})
        elseif(target STREQUAL "fake_backend")
            pelnari_unity(${target})
        endif()
    endforeach()
endfunction()
