#include "core/services/http/multipart_form.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkRequest>

MultipartForm::MultipartForm()
    : m_boundary(QHttpMultiPart().boundary()) {}

void MultipartForm::addFile(FilePart part) {
    m_files.append(std::move(part));
}

QHttpMultiPart* MultipartForm::build(QObject* parent) const {
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType, parent);
    multiPart->setBoundary(m_boundary);
    for (const FilePart& file : m_files) {
        auto* device = new QFile(file.filePath, multiPart);
        if (!device->open(QIODevice::ReadOnly)) {
            delete multiPart;
            return nullptr;
        }
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, file.contentType);
        QString fileName = file.fileName;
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

MultipartForm imageForm(const QString& filePath) {
    MultipartForm form;
    form.addFile({QStringLiteral("image"), filePath, QFileInfo(filePath).fileName(),
                  QByteArrayLiteral("image/png")});
    return form;
}
