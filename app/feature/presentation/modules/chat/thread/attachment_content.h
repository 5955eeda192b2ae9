#pragma once

#include "feature/domain/entities/message/message_entity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a message's attachment bubble shows, decided from the message alone: which bubble, and
// every text and address in it. Remote addresses are kept only when they are http(s); a local
// file is only the image our own picker or camera produced for an own message.
struct AttachmentContent {
    Q_GADGET
    QML_VALUE_TYPE(attachmentContent)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(bool opposite MEMBER opposite)
    Q_PROPERTY(bool hasText MEMBER hasText)
    Q_PROPERTY(QString senderName MEMBER senderName)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString localFile MEMBER localFile)
    Q_PROPERTY(bool sending MEMBER sending)
    Q_PROPERTY(bool productFound MEMBER productFound)
    Q_PROPERTY(QString productName MEMBER productName)
    Q_PROPERTY(QString productImage MEMBER productImage)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(bool showStock MEMBER showStock)
    Q_PROPERTY(bool outOfStock MEMBER outOfStock)
    Q_PROPERTY(QString stockText MEMBER stockText)
    Q_PROPERTY(QString productUrl MEMBER productUrl)
    Q_PROPERTY(bool orderFound MEMBER orderFound)
    Q_PROPERTY(QString orderId MEMBER orderId)
    Q_PROPERTY(QString orderNumber MEMBER orderNumber)
    Q_PROPERTY(QString orderStatus MEMBER orderStatus)
    Q_PROPERTY(QString orderDate MEMBER orderDate)
    Q_PROPERTY(QString orderImage MEMBER orderImage)
    Q_PROPERTY(QString totalText MEMBER totalText)
    Q_PROPERTY(QString originalTotalText MEMBER originalTotalText)
    Q_PROPERTY(bool videoMissing MEMBER videoMissing)
    Q_PROPERTY(QString videoUrl MEMBER videoUrl)
    Q_PROPERTY(QString stickerUrl MEMBER stickerUrl)
    Q_PROPERTY(QString voucherAmount MEMBER voucherAmount)
    Q_PROPERTY(QString voucherPercentage MEMBER voucherPercentage)
    Q_PROPERTY(QString voucherTitle MEMBER voucherTitle)
    Q_PROPERTY(QString voucherCode MEMBER voucherCode)
    Q_PROPERTY(QString validFrom MEMBER validFrom)
    Q_PROPERTY(QString validUntil MEMBER validUntil)
    Q_PROPERTY(bool voucherComplete MEMBER voucherComplete)
public:
    enum Kind { none = 0, image, product, order, video, faq, sticker, voucher };
    Q_ENUM(Kind)

    int kind = none;
    bool opposite = false;
    // The message also has text (an own image is drawn smaller beside it on phones).
    bool hasText = false;
    QString senderName;

    // Image: an http(s) address, or the local file of an own image not yet confirmed.
    QString imageUrl;
    QString localFile;
    // An own message still being sent: the image is blurred under a progress ring.
    bool sending = false;

    bool productFound = false;
    QString productName;
    QString productImage;
    // Empty: no price line.
    QString priceText;
    bool showStock = false;
    bool outOfStock = false;
    QString stockText;
    // Empty when the message has no http(s) link to open.
    QString productUrl;

    // Found: the order id is neither empty nor "-1"; only then is the detail asked for.
    bool orderFound = false;
    QString orderId;
    QString orderNumber;
    QString orderStatus;
    QString orderDate;
    QString orderImage;
    // Empty: no total line; the struck-through total only when above the paid one.
    QString totalText;
    QString originalTotalText;

    // No address at all ("Video not found"); an address that is not http(s) leaves `videoUrl`
    // empty and fails to play.
    bool videoMissing = true;
    QString videoUrl;

    QString stickerUrl;

    // The rupiah amount, else the percentage number: the screen adds its "% OFF".
    QString voucherAmount;
    QString voucherPercentage;
    QString voucherTitle;
    QString voucherCode;
    // Both ends as full dates, or both empty.
    QString validFrom;
    QString validUntil;
    bool voucherComplete = false;

    bool operator==(const AttachmentContent&) const = default;

    static AttachmentContent of(const MessageEntity& message);
};
