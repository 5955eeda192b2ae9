#include "core/utils/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace private_files {

namespace {

constexpr QFileDevice::Permissions fileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions folderMode = fileMode | QFileDevice::ExeOwner;

#ifdef Q_OS_UNIX
// Set explicitly after creation: the umask may have taken bits away. A file of another owner
// cannot be changed; it is used all the same.
void setMode(const QString& path, QFileDevice::Permissions mode) {
    QFile::setPermissions(path, mode);
}

bool createFolder(const QString& path) {
    // Created private: there is no moment in which others may look in.
    return QDir().mkdir(path, folderMode);
}
#else
void setMode(const QString&, QFileDevice::Permissions) {}

bool createFolder(const QString& path) {
    return QDir().mkdir(path);
}
#endif

void fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
}

} // namespace

bool openToAppend(QFile& file) {
#ifdef Q_OS_UNIX
    return file.open(QIODevice::WriteOnly | QIODevice::Append, fileMode);
#else
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
#endif
}

bool makeFolder(const QString& path, QString* error) {
    if (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(parent)) {
            fail(error, QStringLiteral("cannot create %1").arg(parent));
            return false;
        }
        // Another process may have made it meanwhile.
        if (!createFolder(path) && !QFileInfo(path).isDir()) {
            fail(error, QStringLiteral("cannot create %1").arg(path));
            return false;
        }
    }
    setMode(path, folderMode);
    return true;
}

bool makeFile(const QString& path, QString* error) {
    if (!QFileInfo::exists(path)) {
        QFile created(path);
        if (!openToAppend(created)) {
            fail(error, created.errorString());
            return false;
        }
    }
    setMode(path, fileMode);
    return true;
}

void tighten(const QString& path) {
    if (QFileInfo::exists(path))
        setMode(path, fileMode);
}

} // namespace private_files
