#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QNetworkAccessManager;

// Turns the address of a stored image into a local file.
namespace NetworkUtils {

// Fetches the image into a new file of its own in the temporary-files folder and returns its
// path; the caller removes it when done. Only a 200 reply whose type is an image is written:
// any other status or type throws DownloadError and leaves no file.
QCoro::Task<QString> urlToFile(QNetworkAccessManager& network, QString url);

} // namespace NetworkUtils
