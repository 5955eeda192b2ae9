#pragma once

#include <QDateTime>
#include <QString>

// File names the save dialog suggests are made from outside text (a sender's name, a file's
// title), so each part is cleaned first: path separators, characters Windows reserves and
// control characters become "_", and leading dots and spaces go, so a name can neither leave
// the chosen folder nor become hidden.
namespace saved_file_name {

QString sanitised(const QString& part);
// "<name>_<yyyyMMddHHmmss of `at`>", the name sanitised; without the extension.
QString stamped(const QString& name, const QDateTime& at);

} // namespace saved_file_name
