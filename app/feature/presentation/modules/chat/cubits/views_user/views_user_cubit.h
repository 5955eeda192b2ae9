#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/views_user/views_user_state.h"

#include <QCoro/QCoroTask>

class GetMyViewsUseCase;

// Loads every saved view of the user, 100 a page, as one whole list (whole_pages): an empty or
// short page, or a page equal to the one before, is the last; a list still going after 100 full
// pages counts as a failure. A failed page fails the whole load, and a newer load drops the
// reply of an older one.
class ViewsUserCubit : public PELNARI_CUBIT(ViewsUserState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ViewsUserCubit, ViewsUserState)
public:
    static constexpr qint64 pageSize = 100;

    explicit ViewsUserCubit(QObject* parent = nullptr);
    explicit ViewsUserCubit(GetMyViewsUseCase& myViews, QObject* parent = nullptr);

    // Completes once the outcome is published; never fails.
    QCoro::Task<> myViews();
    Q_INVOKABLE void load();

private:
    GetMyViewsUseCase& m_myViews;
};
