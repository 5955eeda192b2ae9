/*
 * Runs deletions of templates and publishes how they go. Both entry points emit loading first,
 * screen the ids, then send a request whose answer ends in deleted() or failedWith(); those two
 * helpers pair the final state with its toast. The request lanes in m_deletes are keyed by the
 * list of ids that was sent.
 */
#include "cubits/delete_auto_reply/delete_auto_reply_cubit.h"

#include "cubits/auto_reply/auto_reply_failure.h"
#include "feature/domain/entities/auto_reply/auto_reply_status_param.h"
#include "feature/domain/entities/auto_reply/multi_auto_reply_deleted_param.h"
#include "feature/domain/usecases/auto_reply/delete_auto_reply_use_case.h"
#include "feature/domain/usecases/auto_reply/delete_multi_auto_reply_use_case.h"
#include "injection/service_locator.h"

DeleteAutoReplyCubit::DeleteAutoReplyCubit(QObject* parent)
    : DeleteAutoReplyCubit(di().get<DeleteAutoReplyUseCase>(),
                           di().get<DeleteMultiAutoReplyUseCase>(), parent) {}

DeleteAutoReplyCubit::DeleteAutoReplyCubit(DeleteAutoReplyUseCase& deleteOne,
                                           DeleteMultiAutoReplyUseCase& deleteMany, QObject* parent)
    : Cubit(DeleteAutoReplyState{}, parent)
    , m_deleteOne(deleteOne)
    , m_deleteMany(deleteMany) {}

// Takes the ids from the caller's request, because both callers ignore the text the server answers
// with.
void DeleteAutoReplyCubit::deleted(const QList<qint64>& ids) {
    emitState({DeleteAutoReplyState::success, QStringLiteral("responder"), ids, {}});
    emitEffect(Effect::toastSuccess(qtTrId("auto_reply_deleted")));
}

void DeleteAutoReplyCubit::failedWith(const QString& text) {
    emitState({DeleteAutoReplyState::failedKind, {}, {}, text});
    emitEffect(Effect::toastError(text));
}

void DeleteAutoReplyCubit::deleteAutoReply(qint64 id) {
    // Loading goes out before the id check, so id 0 still passes through loadingKind and then
    // failedKind, without a request.
    emitState({DeleteAutoReplyState::loadingKind, {}, {}, {}});
    if (id <= 0) {
        failedWith(autoReplyGeneralFailure());
        return;
    }
    AutoReplyStatusParam param;
    param.id = id;
    // The key is a one-element list: deleting 7 here shares its lane with a batch of just {7},
    // while {7, 8} has another.
    request(
        m_deletes[{id}], invokeKeeping(m_deleteOne, param),
        [this, id](const QString&) { deleted({id}); },
        [this](const RequestFailure& failure) { failedWith(autoReplyFailureText(failure)); });
}

void DeleteAutoReplyCubit::deleteSelected(const QVariantList& ids) {
    deleteMultiAutoReply(auto_reply_choices::idsOf(ids));
}

void DeleteAutoReplyCubit::deleteMultiAutoReply(const QList<qint64>& ids) {
    emitState({DeleteAutoReplyState::loadingKind, {}, {}, {}});
    MultiAutoReplyDeletedParam param;
    // Order and duplicates are kept; {5, 0, -1, 9} is sent as {5, 9}.
    for (const qint64 id : ids) {
        if (id > 0)
            param.ids.append(id);
    }
    if (param.ids.isEmpty()) {
        failedWith(autoReplyGeneralFailure());
        return;
    }
    // One copy serves as lane key and as the ids reported on success, so listeners hear of the
    // filtered ids, not of the ones asked for.
    const QList<qint64> sent = param.ids;
    request(
        m_deletes[sent], invokeKeeping(m_deleteMany, param),
        [this, sent](const QString&) { deleted(sent); },
        [this](const RequestFailure& failure) { failedWith(autoReplyFailureText(failure)); });
}
