#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct GuidePages;

namespace connect_guide {

// The integration guide of a marketplace's connect and re-authorisation dialogs: Shopee,
// Tokopedia, Lazada or TikTok Shop, for wide windows or phones. Empty for any other channel
// and when the installation names no page.
QString marketplaceGuideUrl(const GuidePages& pages, qint64 channelId, bool narrow);

// The guide of the back-office connect dialog: the Shopee, Lazada and Tokopedia pages, and
// the product's class pages (desktop or phone app) for every other channel.
QString appGuideUrl(const GuidePages& pages, qint64 channelId, bool narrow);

} // namespace connect_guide

// The guide links for QML. The pages are read from the installation's settings on each ask,
// so a dialog shows what is configured when it opens.
class ConnectGuide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE QString marketplaceGuideUrl(qint64 channelId, bool narrow) const;
    Q_INVOKABLE QString getAppGuideUrl(qint64 channelId, bool narrow) const;
    // Opens the page in the system browser; a page nothing opens gets the error toast.
    Q_INVOKABLE bool open(const QString& url) const;
};
