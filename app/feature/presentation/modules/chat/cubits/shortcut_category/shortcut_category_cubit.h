#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/shortcut_category/shortcut_category_state.h"

#include <QCoro/QCoroTask>

class GetCategoryListUseCase;

// Every quick-reply category, read whole (100 a page until an empty page, at most 100 pages)
// before anything is shown. A newer load drops the answer of an older one.
class ShortcutCategoryCubit : public PELNARI_CUBIT(ShortcutCategoryState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ShortcutCategoryCubit, ShortcutCategoryState)
public:
    static constexpr qint64 pageSize = 100;

    explicit ShortcutCategoryCubit(QObject* parent = nullptr);
    explicit ShortcutCategoryCubit(GetCategoryListUseCase& categories, QObject* parent = nullptr);

    // Completes once the outcome is published (or dropped); never fails.
    QCoro::Task<> getCategoryData();
    Q_INVOKABLE void load();

private:
    GetCategoryListUseCase& m_categories;
};
