#pragma once

#include <QStringList>

class ProtocolHandlerPlugin;
class QQmlEngine;

// Registers the plugins' native halves with the engine. Only the URL-scheme handler has one
// in this host; the other platform services (sound, camera, secure storage, window manager,
// notifications) are Qt modules inside the application library and need nothing from it.
ProtocolHandlerPlugin* registerHostPlugins(QQmlEngine& engine, const QStringList& launchArguments);
