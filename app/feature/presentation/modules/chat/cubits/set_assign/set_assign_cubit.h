#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/set_assign/set_assign_state.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <map>
#include <optional>

class GetBuyerProfileUseCase;
class UpdateBuyerTagUseCase;

// Saves a conversation's tag, group and agent together and reports the outcome; the inbox
// screen applies a success to its list. The request always carries all three: callers pass
// the conversation's current values for those they keep and none to remove one. Saves for
// different buyers each publish their outcome; a newer save for the same buyer drops the
// outcome of the older one. A save whose answer was lost reads the conversation's profile and
// reports what the server holds as its outcome, with the text that says the change may have
// been saved (read_back.h); when that read fails too it fails with that text.
class SetAssignCubit : public PELNARI_CUBIT(SetAssignState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(SetAssignCubit, SetAssignState)
public:
    explicit SetAssignCubit(QObject* parent = nullptr);
    SetAssignCubit(UpdateBuyerTagUseCase& updateTag, GetBuyerProfileUseCase& profiles,
                   QObject* parent = nullptr);

    // Completes once the outcome is published; never fails. A buyer id of 0 or less is refused
    // without a request.
    QCoro::Task<> updateTag(qint64 buyerId, std::optional<qint64> agentId,
                            std::optional<qint64> groupId, bool isTagChange,
                            std::optional<qint64> tag);
    // For QML: a null or undefined id is none.
    Q_INVOKABLE void saveTag(qint64 buyerId, const QVariant& agentId, const QVariant& groupId,
                             bool isTagChange, const QVariant& tag);
    // The assign dialog's Save: `body` as AssignChoice.body gives it; one that is not ok asks
    // the user to choose first.
    Q_INVOKABLE void saveChoice(qint64 buyerId, const QVariantMap& body);

private:
    UpdateBuyerTagUseCase& m_updateTag;
    // Reads what the server holds after a lost answer.
    GetBuyerProfileUseCase& m_profiles;
    // One lane per buyer.
    std::map<qint64, RequestLane> m_assignments;
};
