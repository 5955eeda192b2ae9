#pragma once

#include <QJsonObject>
#include <QString>

// Reads a reply of the fake backend with the app's record reader named `reader` ("orders",
// "conversationPage", ...), which throws when a key has the wrong kind of value. False when
// no reader has that name.
bool readWithRecordReader(const QString& reader, const QJsonObject& reply);
