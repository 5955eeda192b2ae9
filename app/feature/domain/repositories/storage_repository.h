/*
 * Interface for uploading an image asynchronously; the awaited result is a text.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

struct UploadImageParam;

// Image uploads.
class StorageRepository {
public:
    virtual ~StorageRepository() = default;

    virtual QCoro::Task<QString> uploadImage(const UploadImageParam& param) = 0;
};
