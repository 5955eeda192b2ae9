#pragma once

#include <QString>
#include <stdexcept>

// A download that did not give what was asked for: a transport failure, a status that is not
// success, a reply of the wrong kind, or a file that could not be written. The text names
// the address without its query, which may carry keys.
class DownloadError : public std::runtime_error {
public:
    explicit DownloadError(const QString& message)
        : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
};
