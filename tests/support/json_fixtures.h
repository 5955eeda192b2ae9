#pragma once

#include "support/test_paths.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Reply bodies written by hand from the wire format, read from tests/fixtures.
namespace fixtures {

// A whole reply body.
inline QJsonObject body(const char* fileName) {
    QFile file(testPaths::fixtures() + QLatin1Char('/') + QLatin1String(fileName));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", fileName);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("fixture %s is no JSON object", fileName);
    return doc.object();
}

inline QJsonArray data(const char* fileName) {
    return body(fileName).value(QLatin1String("data")).toArray();
}

inline QJsonObject dataRow(const char* fileName, qsizetype index) {
    return data(fileName).at(index).toObject();
}

// A small object as JSON text, so numbers go through the same parser as a reply's.
inline QJsonObject parse(const QByteArray& json) {
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject())
        qFatal("no JSON object: %s", json.constData());
    return doc.object();
}

// Goes through JSON text, as the local stores keep records.
inline QJsonObject throughText(const QJsonObject& object) {
    return QJsonDocument::fromJson(QJsonDocument(object).toJson(QJsonDocument::Compact)).object();
}

} // namespace fixtures
