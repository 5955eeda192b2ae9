/*
 * Sends a conversation's closed or open status to the server and publishes each step as a state. A
 * call emits loading, then runs the write in the buyer's own request lane; read_back joins the
 * write with a profile read for the case that the answer is lost. The texts come from the current
 * screen's localizations, with fixed ones when there is no screen.
 */
#include "cubits/close_chat/close_chat_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/read_back.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/entities/message/close_chat_param.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "feature/domain/entities/profile/profile_param.h"
#include "feature/domain/usecases/buyer/get_buyer_profile_use_case.h"
#include "feature/domain/usecases/chat/change_status_chat_use_case.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

namespace {

// The word fills the second place of the success text but the first place of the failure text, so
// the argument order differs between the two.
QString actionWord(const AppLocalizations& texts, bool isClosed) {
    return isClosed ? texts.text("close_chat_solved") : texts.text("close_chat_started");
}

QString successText(const QString& buyerName, bool isClosed) {
    const AppLocalizations* texts = screen_texts::current();
    if (!texts)
        return screen_texts::successWithoutScreen();
    return texts->text("close_chat_success").arg(buyerName, actionWord(*texts, isClosed));
}

// A lost answer says the change may have been saved.
QString failedText(const RequestFailure& failure, const QString& buyerName, bool isClosed) {
    if (failure.outcomeUnknown)
        return failure.message;
    const AppLocalizations* texts = screen_texts::current();
    // A refusal by the server keeps the server's own words even when a screen is there. The
    // localized text is for the other failures and needs a screen to come from.
    if (failure.fromServer || !texts)
        return failure.serverMessageOr(screen_texts::failedWithoutScreen());
    return texts->text("close_chat_failed").arg(actionWord(*texts, isClosed), buyerName);
}

// Whether the conversation is closed, by whom and since when, as the server holds it: read
// from its profile.
QCoro::Task<std::optional<StatusChatResponseEntity>>
statusOnServer(const GetBuyerProfileUseCase& profiles, qint64 buyerId) {
    // The parameter is a local of the coroutine, so it stays valid while the request is suspended.
    ProfileParam param;
    param.buyerId = buyerId;
    const BuyerProfileEntity profile = co_await profiles.invoke(param);
    StatusChatResponseEntity held;
    held.buyerId = profile.buyerId;
    held.buyerName = profile.buyerName;
    // A profile that does not say whether it is closed counts as open.
    held.isClosed = profile.isClosed.value_or(false);
    held.closedBy = profile.closedBy;
    held.closedAt = profile.closedAt;
    co_return held;
}

} // namespace

CloseChatCubit::CloseChatCubit(QObject* parent)
    : CloseChatCubit(di().get<ChangeStatusChatUseCase>(), di().get<GetBuyerProfileUseCase>(),
                     parent) {}

// Only references are kept, so both use cases must outlive the cubit.
CloseChatCubit::CloseChatCubit(ChangeStatusChatUseCase& changeStatus,
                               GetBuyerProfileUseCase& profiles, QObject* parent)
    : Cubit(CloseChatState{}, parent)
    , m_changeStatus(changeStatus)
    , m_profiles(profiles) {}

QCoro::Task<> CloseChatCubit::setStatusCloseChat(qint64 buyerId, QString buyerName, bool isClosed) {
    emitState({CloseChatState::loading, buyerId, {}, std::nullopt, false});
    // Captures copies: the handler serves the refusal below and also runs after awaitedRequest has
    // been suspended.
    const auto failed = [this, buyerId, buyerName, isClosed](const RequestFailure& failure) {
        emitState({CloseChatState::failed, buyerId, failedText(failure, buyerName, isClosed),
                   std::nullopt, failure.outcomeUnknown});
    };
    // An id the server never gave would address a made-up conversation: nothing is sent.
    if (buyerId <= 0) {
        // The refusal still follows loading with failed, so a row that shows progress for this
        // buyer sees an end to it.
        failed(RequestFailure{});
        co_return;
    }
    // Binds the use case itself and not `this`, so the read does not reach into the cubit.
    const auto readBack = [&profiles = m_profiles, buyerId] {
        return statusOnServer(profiles, buyerId);
    };
    // The lane is made on the buyer's first call. A std::map does not move its elements when
    // others are added, so a lane in use stays valid while calls for other buyers start.
    co_await awaitedRequest(
        *this, m_changes[buyerId],
        read_back::write<StatusChatResponseEntity>(
            invokeKeeping(m_changeStatus, CloseChatParam{buyerId, isClosed}), readBack),
        [this, buyerId, buyerName, isClosed](
            const read_back::Outcome<StatusChatResponseEntity, StatusChatResponseEntity>& outcome) {
            // After a lost answer: what the server holds, with the text that says the change
            // may have been saved.
            if (outcome.held) {
                // The kind is success even when the server kept the old status. Asked to close,
                // with a profile that reads false, the state carries isClosed false: listeners
                // must go by the response, not by what was asked.
                emitState(
                    {CloseChatState::success, buyerId, outcome.lost.message, outcome.held, true});
                return;
            }
            emitState({CloseChatState::success, buyerId, successText(buyerName, isClosed),
                       outcome.answer, false});
        },
        failed);
}

void CloseChatCubit::closeChat(qint64 buyerId, const QString& buyerName, bool isClosed) {
    runDetached(setStatusCloseChat(buyerId, buyerName, isClosed));
}
