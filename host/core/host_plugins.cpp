/*
 * Creates the link handler as a child of the engine, which therefore deletes it.
 */
#include "host_plugins.h"

#include "protocol_handler_plugin.h"

#include <QQmlEngine>

ProtocolHandlerPlugin* registerHostPlugins(QQmlEngine& engine, const QStringList& launchArguments) {
    return new ProtocolHandlerPlugin(launchArguments, &engine);
}
