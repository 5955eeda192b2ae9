/*
 * Sends a conversation's tag, group and agent in one update and turns the ending into a toast and
 * a state. saveChoice checks the dialog's answer and passes it to saveTag, which converts the QML
 * values to optional ids and starts updateTag detached. updateTag publishes loading, then waits on
 * the buyer's own lane, supplying a profile read for the case that the answer is lost. Its
 * callbacks publish success with the answer or the values read back, or failed with the text from
 * failedText.
 */
#include "cubits/set_assign/set_assign_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/read_back.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "feature/domain/entities/profile/profile_param.h"
#include "feature/domain/usecases/buyer/get_buyer_profile_use_case.h"
#include "feature/domain/usecases/buyer/update_buyer_tag_use_case.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

namespace {

// A server refusal without a text shows the empty text; a lost answer says the change may have
// been saved.
QString failedText(const RequestFailure& failure) {
    // Tested first, so a failure that carries both marks still warns that the change may have been
    // saved.
    if (failure.outcomeUnknown)
        return failure.message;
    if (failure.fromServer)
        return failure.serverMessageOr(QString());
    // current() can be null when no screen supplies texts, hence the fallback.
    const AppLocalizations* texts = screen_texts::current();
    return texts ? texts->text("assign_failed") : screen_texts::failedWithoutScreen();
}

// Only null and invalid values become none; 0 stays a present id, and a value that cannot be
// converted to a number also gives 0.
std::optional<qint64> idOf(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    return value.toLongLong();
}

// The conversation's tag, group and agent as the server holds them, read from its profile.
QCoro::Task<std::optional<TagResponseEntity>>
assignmentOnServer(const GetBuyerProfileUseCase& profiles, qint64 buyerId) {
    ProfileParam param;
    param.buyerId = buyerId;
    const BuyerProfileEntity profile = co_await profiles.invoke(param);
    TagResponseEntity held;
    held.tagBuyer = profile.tagBuyer;
    held.groupId = profile.groupId;
    held.groupName = profile.groupName;
    held.agentId = profile.agentId;
    held.agentName = profile.agentName;
    co_return held;
}

} // namespace

SetAssignCubit::SetAssignCubit(QObject* parent)
    : SetAssignCubit(di().get<UpdateBuyerTagUseCase>(), di().get<GetBuyerProfileUseCase>(),
                     parent) {}

SetAssignCubit::SetAssignCubit(UpdateBuyerTagUseCase& updateTag, GetBuyerProfileUseCase& profiles,
                               QObject* parent)
    : Cubit(SetAssignState{}, parent)
    , m_updateTag(updateTag)
    , m_profiles(profiles) {}

QCoro::Task<> SetAssignCubit::updateTag(qint64 buyerId, std::optional<qint64> agentId,
                                        std::optional<qint64> groupId, bool isTagChange,
                                        std::optional<qint64> tag) {
    emitState({SetAssignState::loading, buyerId, std::nullopt, isTagChange, {}, false});
    // The toast first: a success closes the dialog that shows it.
    const auto failed = [this, buyerId, isTagChange](const RequestFailure& failure) {
        const QString text = failedText(failure);
        emitEffect(Effect::toastError(text));
        emitState({SetAssignState::failed, buyerId, std::nullopt, isTagChange, text,
                   failure.outcomeUnknown});
    };
    // An id the server never gave would address a made-up conversation: nothing is sent.
    if (buyerId <= 0) {
        // Refused before m_assignments is touched, so no lane is made for such an id.
        failed(RequestFailure{});
        co_return;
    }
    ProfileParam param;
    param.buyerId = buyerId;
    param.tag = tag;
    param.groupId = groupId;
    param.agentId = agentId;
    // Captures the use case and the id, not the cubit, so the read itself needs nothing from the
    // cubit.
    const auto readBack = [&profiles = m_profiles, buyerId] {
        return assignmentOnServer(profiles, buyerId);
    };
    // The first save for a buyer creates its lane. std::map keeps references to its entries valid
    // when others are added, so this lane stays in place while saves for further buyers start.
    co_await awaitedRequest(
        *this, m_assignments[buyerId],
        read_back::write<TagResponseEntity>(invokeKeeping(m_updateTag, param), readBack),
        [this, buyerId,
         isTagChange](const read_back::Outcome<TagResponseEntity, TagResponseEntity>& outcome) {
            // After a lost answer: what the server holds, with the text that says the change
            // may have been saved.
            if (outcome.held) {
                emitEffect(Effect::toastError(outcome.lost.message));
                // The kind is success although the toast is an error: the server's values are
                // known and can be applied, and lostAnswer tells this case from a plain save.
                emitState({SetAssignState::success, buyerId, outcome.held, isTagChange,
                           outcome.lost.message, true});
                return;
            }
            emitEffect(Effect::toastSuccess(qtTrId("inbox_assign_changed")));
            emitState({SetAssignState::success, buyerId, outcome.answer, isTagChange, {}, false});
        },
        failed);
}

void SetAssignCubit::saveTag(qint64 buyerId, const QVariant& agentId, const QVariant& groupId,
                             bool isTagChange, const QVariant& tag) {
    runDetached(updateTag(buyerId, idOf(agentId), idOf(groupId), isTagChange, idOf(tag)));
}

void SetAssignCubit::saveChoice(qint64 buyerId, const QVariantMap& body) {
    if (!body.value(QStringLiteral("ok")).toBool()) {
        emitEffect(Effect::toastError(qtTrId("assign_dialog_choose")));
        return;
    }
    // A missing key gives an invalid QVariant, which idOf turns into none. The tag goes along
    // although isTagChange is false, because the request carries all three values.
    saveTag(buyerId, body.value(QStringLiteral("agentId")), body.value(QStringLiteral("groupId")),
            false, body.value(QStringLiteral("tag")));
}
