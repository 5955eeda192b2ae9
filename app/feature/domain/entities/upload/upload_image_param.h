#pragma once

#include <QObject>
#include <QString>

// The image file handed to the upload endpoint.
struct UploadImageParam {
    Q_GADGET
    Q_PROPERTY(QString filePath MEMBER filePath)

public:
    QString filePath;

    bool operator==(const UploadImageParam&) const = default;
};
