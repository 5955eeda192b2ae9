#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The rules of the attachment bubbles that are more than a lookup: the product's price and
// stock lines, the video's length label and the name a saved video is offered under.
namespace attachment_rules {

// No "min_price" and no "max_price": "price" when a whole number (in rupiah) or its text as
// it came, else "current_price"; otherwise the range "min - max" (min only when not zero and
// below max). Empty: no price line.
QString priceLine(const QJsonObject& product);

struct StockLine {
    bool outOfStock = true;
    // The stock with Indonesian digit grouping ("1.250"); empty when out of stock.
    QString text;
};
// "total_available_stock" as a whole number (0 when absent); below 1 or not a number is out.
StockLine stockLine(const QJsonObject& product);

// "m:ss" for a length of at least one second; empty while shorter or unknown.
QString durationLabel(qint64 milliseconds);

// "<sender>_<yyyyMMddHHmmss>" or the time stamp alone, the sender's name made safe for a file
// name (no separators, reserved characters or leading dots); without the extension.
QString videoSaveName(const QString& senderName, const QDateTime& at);

// An http(s) address with a host.
bool isWebAddress(const QString& address);

} // namespace attachment_rules

// The rules for QML, and the save dialog of a video: `AttachmentRules.durationLabel(ms)`,
// `AttachmentRules.pickVideoSaveLocation(sender)` then `onVideoSaveLocationPicked`.
class AttachmentRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Milliseconds as QML has them (a number).
    Q_INVOKABLE QString durationLabel(double milliseconds) const;
    // The label of a media player's "duration" (a 64-bit number QML tools cannot type).
    Q_INVOKABLE QString durationLabelOf(const QObject* player) const;
    // Asks where to save the video of `senderName`; answers with videoSaveLocationPicked, or
    // nothing when the dialog was cancelled, or the error toast when no dialog can be shown.
    Q_INVOKABLE void pickVideoSaveLocation(const QString& senderName);
    // The installation's page about video codecs, from the video failure dialog.
    Q_INVOKABLE void openCodecHelp() const;

signals:
    void videoSaveLocationPicked(const QString& path, const QString& name);
};
