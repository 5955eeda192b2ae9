/*
 * Interface for reading one channel's stickers asynchronously, chosen by the channel's id.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

struct StickerEntity;

// Stickers by channel.
class StickerRepository {
public:
    virtual ~StickerRepository() = default;

    virtual QCoro::Task<QList<StickerEntity>> getStickers(qint64 channelId) = 0;
};
