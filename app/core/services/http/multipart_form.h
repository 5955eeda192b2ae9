#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QHttpMultiPart;
class QObject;

// A multipart form described by its parts, so that every sending builds a fresh copy: the
// files are read again and the boundary stays the one chosen when the form was made.
class MultipartForm {
public:
    struct FilePart {
        QString name;
        QString filePath;
        QString fileName;
        QByteArray contentType;
    };

    MultipartForm();

    // One file part, read from `filePath` when the form is sent.
    void addFile(FilePart part);

    const QList<FilePart>& files() const { return m_files; }
    const QByteArray& boundary() const { return m_boundary; }

    // A new multipart body owned by `parent`; nullptr when a file cannot be opened.
    QHttpMultiPart* build(QObject* parent) const;

private:
    QList<FilePart> m_files;
    QByteArray m_boundary;
};

// The media type the file's first bytes show (JPEG, PNG, GIF, WebP), else
// application/octet-stream: the name's extension may lie.
QByteArray sniffedImageType(const QString& filePath);

// The image upload form: one file part named "image" under the file's own name, with the
// sniffed media type.
MultipartForm imageForm(const QString& filePath);
