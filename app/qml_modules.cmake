# Builds the QML modules named in PELNARI_QML_MODULE_DIRS and gathers them in one interface
# library, app_qml_modules: it links every module with its static plugin and provides the
# generated header qml_plugin_imports.h (one Q_IMPORT_QML_PLUGIN line per module) to the app
# and the tests.
add_library(app_qml_modules INTERFACE)
set(plugin_imports "")
foreach(module_dir ${PELNARI_QML_MODULE_DIRS})
    add_subdirectory(${module_dir})
    get_property(module_targets DIRECTORY ${module_dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(module_target ${module_targets})
        get_target_property(plugin_target ${module_target} QT_QML_MODULE_PLUGIN_TARGET)
        if(NOT plugin_target OR plugin_target STREQUAL module_target)
            continue()
        endif()
        get_target_property(plugin_class ${module_target} QT_QML_MODULE_CLASS_NAME)
        target_link_libraries(app_qml_modules INTERFACE ${module_target} ${plugin_target})
        string(APPEND plugin_imports "Q_IMPORT_QML_PLUGIN(${plugin_class})\n")
    endforeach()
endforeach()

set(generated_dir "${CMAKE_CURRENT_BINARY_DIR}/generated")
file(CONFIGURE OUTPUT "${generated_dir}/qml_plugin_imports.h" CONTENT
"#pragma once

// Generated from PELNARI_QML_MODULE_DIRS in app/CMakeLists.txt. The app's QML modules are
// static plugins; include this in one file of the program or of a test area.
#include <QtQml/qqmlextensionplugin.h>

${plugin_imports}")
target_include_directories(app_qml_modules INTERFACE "${generated_dir}")
