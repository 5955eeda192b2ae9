#include "cubits/set_assign/set_assign_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/entities/profile/profile_param.h"
#include "feature/domain/usecases/buyer/update_buyer_tag_use_case.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

namespace {

// A server refusal without a text shows the empty text.
QString failedText(const RequestFailure& failure) {
    if (failure.fromServer)
        return failure.serverMessageOr(QString());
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
    emitState({SetAssignState::loading, buyerId, std::nullopt, isTagChange, {}});
    // The toast first: a success closes the dialog that shows it.
    const auto failed = [this, buyerId, isTagChange](const RequestFailure& failure) {
        const QString text = failedText(failure);
        emitEffect(Effect::toastError(text));
        emitState({SetAssignState::failed, buyerId, std::nullopt, isTagChange, text});
    };
    // An id the server never gave would address a made-up conversation: nothing is sent.
    if (buyerId <= 0) {
        failed(RequestFailure{});
        co_return;
    }
    ProfileParam param;
    param.buyerId = buyerId;
    param.tag = tag;
    param.groupId = groupId;
    param.agentId = agentId;
    co_await awaitedRequest(
        *this, m_assignments[buyerId], invokeKeeping(m_updateTag, param),
        [this, buyerId, isTagChange](TagResponseEntity saved) {
            emitEffect(Effect::toastSuccess(qtTrId("inbox_assign_changed")));
            emitState({SetAssignState::success, buyerId, std::move(saved), isTagChange, {}});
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
    saveTag(buyerId, body.value(QStringLiteral("agentId")), body.value(QStringLiteral("groupId")),
            false, body.value(QStringLiteral("tag")));
}
