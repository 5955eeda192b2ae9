#pragma once

#include <QString>
#include <stdexcept>

// A failure of the box store or of a box record's bytes. The thrower writes the whole text,
// for example "[getAll] BOX: boxFailedMessage | ..." or "Not enough bytes available.".
class BoxException : public std::runtime_error {
public:
    explicit BoxException(const QString& message)
        : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
};
