#include "cubits/set_assign/set_assign_cubit.h"

#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
#include "cubits/inbox_action/screen_texts.h"
#include "feature/domain/entities/profile/profile_param.h"
#include "feature/domain/usecases/buyer/update_buyer_tag_use_case.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

#include <QPointer>

namespace {

QCoro::Task<ActionOutcome<TagResponseEntity>> sendAssignment(UpdateBuyerTagUseCase& updateTag,
                                                             ProfileParam param) {
    if (!isRealId(param.buyerId))
        return refusedAction<TagResponseEntity>();
    return attempt(updateTag.invoke(param));
}

// A server refusal without a text shows the empty text.
QString failedText(const ActionFailure& failure) {
    if (failure.fromServer)
        return failure.serverMessage.value_or(QString());
    const AppLocalizations* texts = screen_texts::current();
    return texts ? texts->text("assign_failed") : screen_texts::failedWithoutScreen();
}

std::optional<qint64> idOf(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    return value.toLongLong();
}

} // namespace

SetAssignCubit::SetAssignCubit(QObject* parent)
    : SetAssignCubit(di().get<UpdateBuyerTagUseCase>(), parent) {}

SetAssignCubit::SetAssignCubit(UpdateBuyerTagUseCase& updateTag, QObject* parent)
    : Cubit(SetAssignState{}, parent)
    , m_updateTag(updateTag) {}

QCoro::Task<> SetAssignCubit::updateTag(qint64 buyerId, std::optional<qint64> agentId,
                                        std::optional<qint64> groupId, bool isTagChange,
                                        std::optional<qint64> tag) {
    QPointer<SetAssignCubit> self(this);
    emitState({SetAssignState::loading, buyerId, std::nullopt, isTagChange, {}});
    ProfileParam param;
    param.buyerId = buyerId;
    param.tag = tag;
    param.groupId = groupId;
    param.agentId = agentId;
    QCoro::Task<ActionOutcome<TagResponseEntity>> work = sendAssignment(m_updateTag, param);
    const ActionOutcome<TagResponseEntity> outcome = co_await std::move(work);
    if (!self)
        co_return;
    // The toast first: a success closes the dialog that shows it.
    if (outcome.failure) {
        const QString text = failedText(*outcome.failure);
        emitEffect(Effect::toastError(text));
        emitState({SetAssignState::failed, buyerId, std::nullopt, isTagChange, text});
    } else {
        emitEffect(Effect::toastSuccess(qtTrId("inbox_assign_changed")));
        emitState({SetAssignState::success, buyerId, outcome.value, isTagChange, {}});
    }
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
    saveTag(buyerId, body.value(QStringLiteral("agentId")), body.value(QStringLiteral("groupId")),
            false, body.value(QStringLiteral("tag")));
}
