#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/view/view_state.h"

#include <QCoro/QCoroTask>
#include <map>

class AddMyViewUseCase;
class UpdateMyViewUseCase;
class DeleteViewUseCase;
class ServiceLocator;
struct RequestFailure;

// Creates, saves and deletes one saved view and reports the outcome; the views panel reloads
// the list after a success. Each operation completes once its outcome is published and never
// fails. Saving or deleting a view without an id of the server's is refused without a request.
// A newer create drops the outcome of an older one, and so does a newer save or delete of the
// same view.
class ViewCubit : public PELNARI_CUBIT(ViewState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ViewCubit, ViewState)
public:
    explicit ViewCubit(QObject* parent = nullptr);
    explicit ViewCubit(ServiceLocator& locator, QObject* parent = nullptr);

    QCoro::Task<> addMyView(ViewItemEntity view);
    QCoro::Task<> updateView(ViewItemEntity view);
    QCoro::Task<> deleteView(ViewItemEntity view);

private:
    void publishFailure(const RequestFailure& failure);

    AddMyViewUseCase& m_add;
    UpdateMyViewUseCase& m_update;
    DeleteViewUseCase& m_delete;
    // One lane per view for saves and deletes.
    std::map<qint64, RequestLane> m_changes;
};
