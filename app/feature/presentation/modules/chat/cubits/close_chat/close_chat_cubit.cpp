#include "cubits/close_chat/close_chat_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/entities/message/close_chat_param.h"
#include "feature/domain/usecases/chat/change_status_chat_use_case.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

namespace {

QString actionWord(const AppLocalizations& texts, bool isClosed) {
    return isClosed ? texts.text("close_chat_solved") : texts.text("close_chat_started");
}

QString successText(const QString& buyerName, bool isClosed) {
    const AppLocalizations* texts = screen_texts::current();
    if (!texts)
        return screen_texts::successWithoutScreen();
    return texts->text("close_chat_success").arg(buyerName, actionWord(*texts, isClosed));
}

QString failedText(const RequestFailure& failure, const QString& buyerName, bool isClosed) {
    const AppLocalizations* texts = screen_texts::current();
    if (failure.fromServer || !texts)
        return failure.serverMessageOr(screen_texts::failedWithoutScreen());
    return texts->text("close_chat_failed").arg(actionWord(*texts, isClosed), buyerName);
}

} // namespace

CloseChatCubit::CloseChatCubit(QObject* parent)
    : CloseChatCubit(di().get<ChangeStatusChatUseCase>(), parent) {}

CloseChatCubit::CloseChatCubit(ChangeStatusChatUseCase& changeStatus, QObject* parent)
    : Cubit(CloseChatState{}, parent)
    , m_changeStatus(changeStatus) {}

QCoro::Task<> CloseChatCubit::setStatusCloseChat(qint64 buyerId, QString buyerName, bool isClosed) {
    emitState({CloseChatState::loading, buyerId, {}, std::nullopt});
    const auto failed = [this, buyerId, buyerName, isClosed](const RequestFailure& failure) {
        emitState({CloseChatState::failed, buyerId, failedText(failure, buyerName, isClosed),
                   std::nullopt});
    };
    // An id the server never gave would address a made-up conversation: nothing is sent.
    if (buyerId <= 0) {
        failed(RequestFailure{});
        co_return;
    }
    co_await awaitedRequest(
        *this, m_changes[buyerId], invokeKeeping(m_changeStatus, CloseChatParam{buyerId, isClosed}),
        [this, buyerId, buyerName, isClosed](StatusChatResponseEntity changed) {
            emitState({CloseChatState::success, buyerId, successText(buyerName, isClosed),
                       std::move(changed)});
        },
        failed);
}

void CloseChatCubit::closeChat(qint64 buyerId, const QString& buyerName, bool isClosed) {
    runDetached(setStatusCloseChat(buyerId, buyerName, isClosed));
}
