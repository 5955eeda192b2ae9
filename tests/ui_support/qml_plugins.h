#pragma once

#include <QtQml/qqmlextensionplugin.h>

// The app's QML modules are static plugins; include this in one file of a test area.
Q_IMPORT_QML_PLUGIN(Pelnari_MainPlugin)
Q_IMPORT_QML_PLUGIN(Pelnari_CorePlugin)
Q_IMPORT_QML_PLUGIN(Pelnari_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Pelnari_SubMenuPlugin)
