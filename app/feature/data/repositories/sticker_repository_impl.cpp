/*
 * Fetches the stickers of one channel by returning the remote data source's task for that channel
 * id, uncached.
 */
#include "feature/data/repositories/sticker_repository_impl.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/sticker/sticker_entity.h"

StickerRepositoryImpl::StickerRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<QList<StickerEntity>> StickerRepositoryImpl::getStickers(qint64 channelId) {
    return m_remote.getStickers(channelId);
}
