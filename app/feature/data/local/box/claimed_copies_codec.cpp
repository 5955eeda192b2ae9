/*
 * Groups the claimed rows by buyer into nested JSON objects for one record, and flattens them
 * again on reading. The order of the list is not kept.
 */
#include "feature/data/local/box/claimed_copies_codec.h"

#include "feature/data/local/box/box_codec.h"

using namespace box_codec;

QByteArray ClaimedCopiesCodec::write(const QList<ClaimedCopyEntity>& copies) const {
    QJsonObject buyers;
    for (const ClaimedCopyEntity& copy : copies) {
        const QString buyer = QString::number(copy.buyerId);
        // value() returns a copy, so the extended rows must be inserted again. Messages 12 and 15
        // of buyer 7 end up together under "7"; a repeated message id keeps the last created-at.
        QJsonObject rows = buyers.value(buyer).toObject();
        rows.insert(QString::number(copy.messageId), copy.createdAt);
        buyers.insert(buyer, rows);
    }
    QCborMap f;
    put(f, 0, std::optional<QJsonObject>(buyers));
    return encode(typeId, f);
}

QList<ClaimedCopyEntity> ClaimedCopiesCodec::read(const QByteArray& bytes) const {
    const QCborMap f = decode(bytes, typeId);
    const QJsonObject buyers = optTextMap(f, 0).value_or(QJsonObject());
    QList<ClaimedCopyEntity> copies;
    for (auto buyer = buyers.begin(); buyer != buyers.end(); ++buyer) {
        bool buyerRead = false;
        const qint64 buyerId = buyer.key().toLongLong(&buyerRead);
        const QJsonObject rows = buyer.value().toObject();
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            bool idRead = false;
            const qint64 messageId = row.key().toLongLong(&idRead);
            // One bad entry drops only itself. The buyer id just has to be a number; the message
            // id must also be positive.
            if (buyerRead && idRead && messageId > 0 && row.value().isString())
                copies.append({buyerId, messageId, row.value().toString()});
        }
    }
    return copies;
}
