#include "instance_location.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

InstanceLocation InstanceLocation::forCurrentUser() {
#ifdef Q_OS_WIN
    const QString folder = QDir::tempPath();
    // Pipe names are machine-wide: the user's own name and folder keep users apart.
    const QByteArray user = qgetenv("USERNAME") + '|' + folder.toUtf8();
    const QString tag = QString::fromLatin1(
        QCryptographicHash::hash(user, QCryptographicHash::Sha256).toHex().left(16));
    return {folder + QStringLiteral("/pelnari_chat.lock"), QStringLiteral("pelnari_chat-") + tag};
#else
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Qt gives none when the runtime folder belongs to someone else; the user's own cache
    // folder is private too.
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                 QStringLiteral("/pelnari_chat");
    return {folder + QStringLiteral("/pelnari_chat.lock"),
            folder + QStringLiteral("/pelnari_chat.socket")};
#endif
}
