/*
 * Loads the stickers of two channels side by side and publishes them grouped by type in one state.
 * The constructor and load start getStickers, which waits for stickersOfBothChannels and publishes
 * both lists or one failure text.
 */
#include "cubits/stickers/stickers_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/usecases/sticker/get_stickers_use_case.h"
#include "injection/service_locator.h"

#include <exception>

namespace {

struct StickerChannels {
    QList<StickerEntity> shopee;
    QList<StickerEntity> lazada;
};

// Both requests leave at once; waits for both, and fails with the Shopee failure first. Never
// touches the holder.
QCoro::Task<StickerChannels> stickersOfBothChannels(GetStickersUseCase& stickers) {
    // A QCoro task starts running when it is called, so both requests are under way before the
    // first co_await. Awaiting each call directly would run them one after the other.
    QCoro::Task<QList<StickerEntity>> shopee = stickers.invoke(StickersCubit::shopeeChannel);
    QCoro::Task<QList<StickerEntity>> lazada = stickers.invoke(StickersCubit::lazadaChannel);
    StickerChannels out;
    std::exception_ptr failure;
    try {
        out.shopee = co_await std::move(shopee);
    } catch (...) {
        // Kept for later instead of thrown on, so that the Lazada request is still waited for.
        failure = std::current_exception();
    }
    try {
        out.lazada = co_await std::move(lazada);
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return out;
}

QString stickersFailureText(const RequestFailure& failure) {
    if (failure.fromServer)
        return failure.serverMessageOr(QString());
    return screen_texts::failedWithoutScreen();
}

} // namespace

StickersCubit::StickersCubit(QObject* parent)
    : StickersCubit(di().get<GetStickersUseCase>(), parent) {}

StickersCubit::StickersCubit(GetStickersUseCase& stickers, QObject* parent)
    : Cubit(StickersState{}, parent)
    , m_stickers(stickers) {
    // Runs after m_stickers is bound, which getStickers needs. The loading state is published
    // during construction, before a listener can connect, so a new listener must read the current
    // state.
    load();
}

QCoro::Task<> StickersCubit::getStickers() {
    emitState({DataStatusEnum::loading, {}, {}, {}});
    co_await awaitedRequest(
        *this, m_requests, stickersOfBothChannels(m_stickers),
        [this](const StickerChannels& channels) {
            // Lazada comes before Shopee, as in StickersState; both are the same type, so a swap
            // would compile unnoticed.
            emitState({DataStatusEnum::loaded,
                       StickerGroup::byType(channels.lazada),
                       StickerGroup::byType(channels.shopee),
                       {}});
        },
        [this](const RequestFailure& failure) {
            emitState({DataStatusEnum::failed, {}, {}, stickersFailureText(failure)});
        });
}

void StickersCubit::load() {
    runDetached(getStickers());
}
