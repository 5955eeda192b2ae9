#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/views_user/views_user_state.h"

#include <QCoro/QCoroTask>

class GetMyViewsUseCase;

// Loads every saved view of the user, 100 a page. A page shorter than that is the last; a
// backend that keeps sending full pages is given up after 100 pages and counts as a failure.
// A failed page fails the whole load, and a newer load drops the reply of an older one.
class ViewsUserCubit : public PELNARI_CUBIT(ViewsUserState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ViewsUserCubit, ViewsUserState)
public:
    static constexpr qint64 pageSize = 100;
    static constexpr qint64 maxPages = 100;

    explicit ViewsUserCubit(QObject* parent = nullptr);
    explicit ViewsUserCubit(GetMyViewsUseCase& myViews, QObject* parent = nullptr);

    // Completes once the outcome is published; never fails.
    QCoro::Task<> myViews();
    Q_INVOKABLE void load();

private:
    GetMyViewsUseCase& m_myViews;
};
