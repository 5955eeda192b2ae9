#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>

class SafeParser {
public:
    // Absent or null gives an empty list; a list gives its maps in order. Any other value, or
    // an element that is no map, throws JsonTypeError naming the key.
    static QList<QJsonObject> jsonToListMap(const QJsonValue& value,
                                            QLatin1StringView key = QLatin1StringView("list"));
};
