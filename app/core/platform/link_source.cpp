/*
 * Finds application links among launch arguments and announces them to the rest of the program.
 * listenTo connects to the host's plugin object purely by names and signatures, taking its initial
 * arguments once and routing each later launch to receiveLaunch. Both paths pick the link with
 * linkIn, so other arguments are passed over.
 */
#include "core/platform/link_source.h"

#include "core/platform/link_channel.h"
#include "core/utils/error_logger.h"
#include "core/utils/log_format.h"

#include <QMetaMethod>

LinkSource& LinkSource::instance() {
    static LinkSource source;
    return source;
}

LinkSource::LinkSource(QObject* parent)
    : QObject(parent) {}

QUrl LinkSource::linkIn(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        const QUrl url(argument, QUrl::StrictMode);
        // QUrl lowercases the scheme while parsing, so "PNCHAT:" matches as well.
        if (url.isValid() && url.scheme() == QLatin1String(scheme))
            return url;
    }
    return {};
}

bool LinkSource::listenTo(QObject* engine) {
    QObject* plugin = engine ? engine->findChild<QObject*>(QLatin1String(linkChannel::objectName),
                                                           Qt::FindDirectChildrenOnly)
                             : nullptr;
    if (!plugin)
        return false;
    const QMetaObject* meta = plugin->metaObject();
    // The plugin's type is unknown here, so the signal is looked up by its normalized signature at
    // run time; an index below 0 means it is not there.
    const int signalIndex =
        meta->indexOfSignal(QMetaObject::normalizedSignature(linkChannel::launchSignal));
    const int slotIndex = metaObject()->indexOfMethod("receiveLaunch(QStringList)");
    if (signalIndex < 0 || slotIndex < 0)
        return false;
    const QUrl initial =
        linkIn(plugin->property(linkChannel::initialArgumentsProperty).toStringList());
    // The signal is emitted only on a real change, so starting without a link stays silent.
    if (initial != m_initialLink) {
        m_initialLink = initial;
        emit initialLinkChanged();
    }
    connect(plugin, meta->method(signalIndex), this, metaObject()->method(slotIndex));
    return true;
}

void LinkSource::receiveLaunch(const QStringList& arguments) {
    const QUrl link = linkIn(arguments);
    if (link.isEmpty())
        return;
    // The link is redacted for the log; listeners receive it in full.
    ErrorLogger::instance().logInfo(QStringLiteral("Link received: ") +
                                    log_format::redactLinks({link.toString()}).constFirst());
    emit linkReceived(link);
}
