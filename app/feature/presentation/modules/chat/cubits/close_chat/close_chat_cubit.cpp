#include "cubits/close_chat/close_chat_cubit.h"

#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
#include "cubits/inbox_action/screen_texts.h"
#include "feature/domain/entities/message/close_chat_param.h"
#include "feature/domain/usecases/chat/change_status_chat_use_case.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

#include <QPointer>

namespace {

QCoro::Task<ActionOutcome<StatusChatResponseEntity>>
sendStatus(ChangeStatusChatUseCase& changeStatus, CloseChatParam param) {
    if (!isRealId(param.buyerId))
        return refusedAction<StatusChatResponseEntity>();
    return attempt(changeStatus.invoke(param));
}

QString actionWord(const AppLocalizations& texts, bool isClosed) {
    return isClosed ? texts.text("close_chat_solved") : texts.text("close_chat_started");
}

QString successText(const QString& buyerName, bool isClosed) {
    const AppLocalizations* texts = screen_texts::current();
    if (!texts)
        return screen_texts::successWithoutScreen();
    return texts->text("close_chat_success").arg(buyerName, actionWord(*texts, isClosed));
}

QString failedText(const ActionFailure& failure, const QString& buyerName, bool isClosed) {
    const AppLocalizations* texts = screen_texts::current();
    if (failure.fromServer || !texts)
        return failure.messageOr(screen_texts::failedWithoutScreen());
    return texts->text("close_chat_failed").arg(actionWord(*texts, isClosed), buyerName);
}

} // namespace

CloseChatCubit::CloseChatCubit(QObject* parent)
    : CloseChatCubit(di().get<ChangeStatusChatUseCase>(), parent) {}

CloseChatCubit::CloseChatCubit(ChangeStatusChatUseCase& changeStatus, QObject* parent)
    : Cubit(CloseChatState{}, parent)
    , m_changeStatus(changeStatus) {}

QCoro::Task<> CloseChatCubit::setStatusCloseChat(qint64 buyerId, QString buyerName, bool isClosed) {
    QPointer<CloseChatCubit> self(this);
    emitState({CloseChatState::loading, buyerId, {}, std::nullopt});
    QCoro::Task<ActionOutcome<StatusChatResponseEntity>> work =
        sendStatus(m_changeStatus, CloseChatParam{buyerId, isClosed});
    const ActionOutcome<StatusChatResponseEntity> outcome = co_await std::move(work);
    if (!self)
        co_return;
    if (outcome.failure) {
        emitState({CloseChatState::failed, buyerId,
                   failedText(*outcome.failure, buyerName, isClosed), std::nullopt});
        co_return;
    }
    emitState({CloseChatState::success, buyerId, successText(buyerName, isClosed), outcome.value});
}

void CloseChatCubit::closeChat(qint64 buyerId, const QString& buyerName, bool isClosed) {
    runDetached(setStatusCloseChat(buyerId, buyerName, isClosed));
}
