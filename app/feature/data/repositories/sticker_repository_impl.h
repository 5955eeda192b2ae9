/*
 * Declares the sticker repository, which borrows a remote data source that must outlive it.
 */
#pragma once

#include "feature/domain/repositories/sticker_repository.h"

class RemoteDataSource;

class StickerRepositoryImpl : public StickerRepository {
public:
    explicit StickerRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<QList<StickerEntity>> getStickers(qint64 channelId) override;

private:
    RemoteDataSource& m_remote;
};
