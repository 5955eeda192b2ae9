#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/delete_auto_reply/delete_auto_reply_state.h"

#include <QList>
#include <QVariantList>
#include <map>

class DeleteAutoReplyUseCase;
class DeleteMultiAutoReplyUseCase;

// Deletes one template or several. Ids of no template (0 or less) are never sent; a request
// with none left fails at once. Deletes of other templates overlap: each lands on a lane of
// its own ids, so every delete the server took reports its rows.
class DeleteAutoReplyCubit : public PELNARI_CUBIT(DeleteAutoReplyState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(DeleteAutoReplyCubit, DeleteAutoReplyState)
public:
    explicit DeleteAutoReplyCubit(QObject* parent = nullptr);
    DeleteAutoReplyCubit(DeleteAutoReplyUseCase& deleteOne, DeleteMultiAutoReplyUseCase& deleteMany,
                         QObject* parent = nullptr);

    Q_INVOKABLE void deleteAutoReply(qint64 id);
    void deleteMultiAutoReply(const QList<qint64>& ids);
    // The same with the ids as QML gives them.
    Q_INVOKABLE void deleteSelected(const QVariantList& ids);

private:
    void deleted(const QList<qint64>& ids);
    void failedWith(const QString& text);

    DeleteAutoReplyUseCase& m_deleteOne;
    DeleteMultiAutoReplyUseCase& m_deleteMany;
    std::map<QList<qint64>, RequestLane> m_deletes;
};
