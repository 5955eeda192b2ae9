#pragma once

#include <QString>
#include <stdexcept>

// The operating system's secure store refused an operation or is not there at all. The text
// names the key and the store's reason, never the value.
class SecureStorageException : public std::runtime_error {
public:
    explicit SecureStorageException(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};
