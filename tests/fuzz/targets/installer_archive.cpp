#include "core/exceptions/download_error.h"
#include "core/services/update/installer_download.h"
#include "fuzz_target.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// A downloaded installer archive, as the published address may serve it: it is refused with
// DownloadError only, and whatever it holds, every file written lies inside the folder it is
// unpacked into, never behind a link.
PELNARI_FUZZ_TARGET(installer_archive) {
    static QTemporaryDir downloads;
    const QString zipFile = downloads.filePath(QStringLiteral("Pelnari Chat-1.5.0.zip"));
    const QString folder = downloads.filePath(QStringLiteral("Pelnari Chat"));
    QDir(folder).removeRecursively();
    {
        QFile file(zipFile);
        fuzz::check(file.open(QIODevice::WriteOnly | QIODevice::Truncate),
                    "cannot write the archive");
        file.write(input.data(), input.size());
    }
    QStringList written;
    try {
        written = installer_download::unpack(zipFile, folder);
    } catch (const DownloadError&) {
    }
    const QString inside = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    for (const QString& path : written) {
        const QFileInfo info(path);
        fuzz::check(info.isFile() && !info.isSymLink(), "a written entry is no plain file");
        fuzz::check(info.canonicalFilePath().startsWith(inside), "an entry written outside");
    }
    QDirIterator all(downloads.path(),
                     QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        fuzz::check(path == zipFile || path == folder || path.startsWith(folder + QLatin1Char('/')),
                    "the archive left something beside its folder");
        fuzz::check(!QFileInfo(path).isSymLink(), "the archive left a link");
    }
}
