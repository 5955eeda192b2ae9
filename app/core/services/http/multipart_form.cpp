/*
 * Keeps a form as a list of file descriptions and builds the Qt body from it on demand, so a form
 * holds no open file and can be built repeatedly.
 */
#include "core/services/http/multipart_form.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkRequest>

// A temporary QHttpMultiPart lends the boundary Qt generates for it.
MultipartForm::MultipartForm()
    : m_boundary(QHttpMultiPart().boundary()) {}

void MultipartForm::addFile(FilePart part) {
    m_files.append(std::move(part));
}

QHttpMultiPart* MultipartForm::build(QObject* parent) const {
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType, parent);
    multiPart->setBoundary(m_boundary);
    for (const FilePart& file : m_files) {
        // A QHttpPart does not own its device, so the file is a child of the multipart body;
        // deleting the body also closes files opened earlier in the loop.
        auto* device = new QFile(file.filePath, multiPart);
        if (!device->open(QIODevice::ReadOnly)) {
            delete multiPart;
            return nullptr;
        }
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, file.contentType);
        QString fileName = file.fileName;
        // A quote would end the quoted file name early: a"b.png is sent as a_b.png.
        fileName.replace(QLatin1Char('"'), QLatin1Char('_'));
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                           .arg(file.name, fileName)
                           .toUtf8());
        part.setBodyDevice(device);
        multiPart->append(part);
    }
    return multiPart;
}

QByteArray sniffedImageType(const QString& filePath) {
    QFile file(filePath);
    // Twelve bytes reach the end of the WebP mark at offset 8. An unreadable file gives an empty
    // head and so the fallback type.
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(12) : QByteArray();
    if (head.startsWith("\xFF\xD8\xFF"))
        return QByteArrayLiteral("image/jpeg");
    if (head.startsWith("\x89PNG"))
        return QByteArrayLiteral("image/png");
    if (head.startsWith("GIF8"))
        return QByteArrayLiteral("image/gif");
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return QByteArrayLiteral("image/webp");
    return QByteArrayLiteral("application/octet-stream");
}

MultipartForm imageForm(const QString& filePath) {
    MultipartForm form;
    form.addFile({QStringLiteral("image"), filePath, QFileInfo(filePath).fileName(),
                  sniffedImageType(filePath)});
    return form;
}
