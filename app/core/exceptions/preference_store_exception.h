#pragma once

#include <QString>
#include <stdexcept>

// A preference could not be written to its file (or registry key on Windows).
class PreferenceStoreException : public std::runtime_error {
public:
    explicit PreferenceStoreException(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};
