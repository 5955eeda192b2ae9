#pragma once

#include "core/utils/custom_validate.h"
#include "core/utils/json_reader.h"

#include <QJsonObject>
#include <functional>

// How the app reads each reply: the record reader over the whole body, the "data" object or
// list, or one value. A reader throws the records' type error when the reply does not fit.
using ReplyReader = std::function<void(const QJsonObject&)>;

namespace reply {

using namespace Qt::Literals::StringLiterals;

template <typename T>
ReplyReader whole() {
    return [](const QJsonObject& body) { (void)T::fromJson(body); };
}

template <typename T>
ReplyReader dataObject() {
    return [](const QJsonObject& body) {
        (void)T::fromJson(json::toObject(body.value("data"_L1), "data"_L1));
    };
}

// "data" may be absent (no record), otherwise an object.
template <typename T>
ReplyReader optionalDataObject() {
    return [](const QJsonObject& body) {
        if (const auto data = json::optObject(body, "data"_L1))
            (void)T::fromJson(*data);
    };
}

template <typename T>
ReplyReader dataList() {
    return [](const QJsonObject& body) { (void)T::toList(body.value("data"_L1)); };
}

// A list inside the "data" object; absent gives none.
template <typename T>
ReplyReader listInData(QLatin1StringView key) {
    return [key](const QJsonObject& body) {
        (void)T::toList(json::toObject(body.value("data"_L1), "data"_L1).value(key));
    };
}

// An object inside the "data" object, required.
template <typename T>
ReplyReader objectInData(QLatin1StringView key) {
    return [key](const QJsonObject& body) {
        (void)T::fromJson(
            json::requireObject(json::toObject(body.value("data"_L1), "data"_L1), key));
    };
}

inline ReplyReader intInData(QLatin1StringView key) {
    return [key](const QJsonObject& body) {
        (void)json::optInt(json::toObject(body.value("data"_L1), "data"_L1), key);
    };
}

inline ReplyReader boolInData(QLatin1StringView key) {
    return [key](const QJsonObject& body) {
        (void)json::optBool(json::toObject(body.value("data"_L1), "data"_L1), key);
    };
}

inline ReplyReader textInData(QLatin1StringView key) {
    return [key](const QJsonObject& body) {
        (void)json::requireString(json::toObject(body.value("data"_L1), "data"_L1), key);
    };
}

inline ReplyReader dataText() {
    return [](const QJsonObject& body) { (void)json::toString(body.value("data"_L1), "data"_L1); };
}

inline ReplyReader requiredMessage() {
    return [](const QJsonObject& body) { (void)json::requireString(body, "message"_L1); };
}

inline ReplyReader messageOrEmpty() {
    return [](const QJsonObject& body) { (void)json::optString(body, "message"_L1); };
}

inline ReplyReader lenientMessage() {
    return [](const QJsonObject& body) {
        (void)CustomValidate::parseStringFromJson(body.value("message"_L1));
    };
}

} // namespace reply
