#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QNetworkAccessManager;

// Fetching a published installer into the user's Downloads folder, made when missing. Every
// failure throws DownloadError (core/exceptions) with a text for the log.
namespace installer_download {

struct Request {
    QUrl address;
    QString downloadsFolder;
    // "Pelnari Chat": the start of the file's name and the folder a zip is unpacked into.
    QString appName;
    // The published version, a semantic version text.
    QString version;
    // Tests and the demo only: plain http to this machine.
    bool loopbackHttp = false;
};

struct Result {
    // The file that was downloaded.
    QString file;
    // What to start: the file itself, or for a zip the first "exe" it held.
    QString program;
};

// "exe" or "zip", from the file name at the end of the address's path, or none for any other.
std::optional<QString> extension(const QUrl& address);
// https, or with `loopbackHttp` also plain http to this machine.
bool addressAllowed(const QUrl& address, bool loopbackHttp);

QCoro::Task<Result> fetch(QNetworkAccessManager& network, Request request);

// Unpacks every entry of `zipFile` into `folder` (created when missing) and gives the files
// written, in the archive's order. An archive with an entry that would land outside the folder
// (an absolute name, a "..", a link) is refused whole, before anything is written.
QStringList unpack(const QString& zipFile, const QString& folder);

} // namespace installer_download
