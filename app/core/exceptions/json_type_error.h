#pragma once

#include <QString>
#include <stdexcept>

// A JSON value of the wrong kind, or a required one that is missing. Names the key so
// a failing reply can be traced to its field.
class JsonTypeError : public std::runtime_error {
public:
    JsonTypeError(const QString& key, const QString& expected)
        : std::runtime_error(
              QStringLiteral("type error at \"%1\": expected %2").arg(key, expected).toStdString())
        , m_key(key) {}

    const QString& key() const { return m_key; }

private:
    QString m_key;
};
