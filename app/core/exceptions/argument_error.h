#pragma once

#include <QString>
#include <stdexcept>

// A call refused before anything is sent: an argument lacks what the operation needs (an id
// to put in the path). A caller's mistake, not a backend failure, so it is no ServerException.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const QString& message)
        : std::invalid_argument(message.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
};
