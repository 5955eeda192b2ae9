#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

// The desktop installers the fake backend serves, and the made-up code signature they carry
// for the tests' installer starter: a last line "#signed-by:<publisher>:<SHA-256 of everything
// before it>".
namespace fake_installers {

QByteArray publisher();
// A program body named after `name`, not yet signed.
QByteArray program(const QString& name);
QByteArray signedBody(QByteArray body);
// True when `bytes` end in a signature by `publisher` over exactly the bytes before it.
bool signatureValid(const QByteArray& bytes, const QByteArray& publisher);
// A zip of stored (uncompressed) entries, names written exactly as given.
QByteArray zip(const QList<std::pair<QByteArray, QByteArray>>& entries);

} // namespace fake_installers
