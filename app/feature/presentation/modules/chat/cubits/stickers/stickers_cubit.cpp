#include "cubits/stickers/stickers_cubit.h"

#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
#include "cubits/inbox_action/screen_texts.h"
#include "feature/domain/usecases/sticker/get_stickers_use_case.h"
#include "injection/service_locator.h"

namespace {

struct StickerChannels {
    ActionOutcome<QList<StickerEntity>> shopee;
    ActionOutcome<QList<StickerEntity>> lazada;
};

// Both requests leave at once; waits for both. Never touches the holder.
QCoro::Task<StickerChannels> stickersOfBothChannels(GetStickersUseCase& stickers) {
    QCoro::Task<ActionOutcome<QList<StickerEntity>>> shopee =
        attempt(stickers.invoke(StickersCubit::shopeeChannel));
    QCoro::Task<ActionOutcome<QList<StickerEntity>>> lazada =
        attempt(stickers.invoke(StickersCubit::lazadaChannel));
    StickerChannels out;
    out.shopee = co_await std::move(shopee);
    out.lazada = co_await std::move(lazada);
    co_return out;
}

QString stickersFailureText(const ActionFailure& failure) {
    if (failure.fromServer)
        return failure.serverMessage.value_or(QString());
    return screen_texts::failedWithoutScreen();
}

} // namespace

StickersCubit::StickersCubit(QObject* parent)
    : StickersCubit(di().get<GetStickersUseCase>(), parent) {}

StickersCubit::StickersCubit(GetStickersUseCase& stickers, QObject* parent)
    : Cubit(StickersState{}, parent)
    , m_stickers(stickers) {
    load();
}

QCoro::Task<> StickersCubit::getStickers() {
    emitState({DataStatusEnum::loading, {}, {}, {}});
    const RequestTicket ticket = takeTicket(m_requests);
    QCoro::Task<StickerChannels> work = stickersOfBothChannels(m_stickers);
    const StickerChannels channels = co_await std::move(work);
    if (!ticket.isCurrent())
        co_return;
    if (channels.shopee.failure || channels.lazada.failure) {
        const ActionFailure& failure =
            channels.shopee.failure ? *channels.shopee.failure : *channels.lazada.failure;
        emitState({DataStatusEnum::failed, {}, {}, stickersFailureText(failure)});
        co_return;
    }
    emitState({DataStatusEnum::loaded,
               StickerGroup::byType(*channels.lazada.value),
               StickerGroup::byType(*channels.shopee.value),
               {}});
}

void StickersCubit::load() {
    runDetached(getStickers());
}
