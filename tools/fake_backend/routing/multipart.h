#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// One part of a multipart/form-data body.
struct MultipartPart {
    QString name;
    QString fileName;
    QByteArray contentType;
    QByteArray data;
};

// Splits a multipart/form-data body by the boundary of its content type. Nothing when the
// content type is not multipart or the body does not hold its boundary.
std::optional<QList<MultipartPart>> parseMultipart(const QByteArray& contentType,
                                                   const QByteArray& body);
