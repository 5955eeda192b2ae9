#pragma once

#include <QString>
#include <stdexcept>

// Text that should hold JSON and does not. Names the key that carried it.
class JsonFormatError : public std::runtime_error {
public:
    JsonFormatError(const QString& key, const QString& reason)
        : std::runtime_error(
              QStringLiteral("format error at \"%1\": %2").arg(key, reason).toStdString())
        , m_key(key) {}

    const QString& key() const { return m_key; }

private:
    QString m_key;
};
