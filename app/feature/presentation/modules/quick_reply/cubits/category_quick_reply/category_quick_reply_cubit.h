#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/category_quick_reply/category_quick_reply_state.h"

class GetCategoryListUseCase;

// The quick-reply categories: every one of them (for the filters and the form), or one page
// (for the category lists). The two loads run in lanes of their own; a newer load of a kind
// drops the answer of an older one of the same kind.
class CategoryQuickReplyCubit : public PELNARI_CUBIT(CategoryQuickReplyState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(CategoryQuickReplyCubit, CategoryQuickReplyState)
public:
    static constexpr qint64 allPageSize = 100;

    explicit CategoryQuickReplyCubit(QObject* parent = nullptr);
    explicit CategoryQuickReplyCubit(GetCategoryListUseCase& categories, QObject* parent = nullptr);

    Q_INVOKABLE void getAllCategoryList();
    Q_INVOKABLE void getCategoryList(qint64 page = 1, qint64 pageSize = 25,
                                     const QString& search = QString());

private:
    void fail(const QString& message);

    GetCategoryListUseCase& m_categories;
    RequestLane m_allLane;
};
