#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/stickers/stickers_state.h"

#include <QCoro/QCoroTask>

class GetStickersUseCase;

// The stickers of Shopee (channel 64) and Lazada (channel 4), asked at the same time and shown
// together: a failure of either fails the whole load. Starts loading when created; a newer load
// drops the answer of an older one.
class StickersCubit : public PELNARI_CUBIT(StickersState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(StickersCubit, StickersState)
public:
    static constexpr qint64 shopeeChannel = 64;
    static constexpr qint64 lazadaChannel = 4;

    explicit StickersCubit(QObject* parent = nullptr);
    explicit StickersCubit(GetStickersUseCase& stickers, QObject* parent = nullptr);

    // Completes once the outcome is published (or dropped); never fails. A failure carries the
    // server's text (empty when it sent none) or "failed".
    QCoro::Task<> getStickers();
    Q_INVOKABLE void load();

private:
    GetStickersUseCase& m_stickers;
};
