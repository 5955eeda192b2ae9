#include "cubits/category_quick_reply/category_quick_reply_cubit.h"

#include "core/utils/whole_pages.h"
#include "feature/domain/entities/quick_reply/category_list_param.h"
#include "feature/domain/usecases/category/get_category_list_use_case.h"
#include "injection/service_locator.h"

namespace {

QCoro::Task<QList<CategoryEntity>> quickReplyCategoryPage(const GetCategoryListUseCase& categories,
                                                          CategoryListParam param) {
    co_return co_await categories.invoke(param);
}

QCoro::Task<QList<CategoryEntity>>
everyQuickReplyCategory(const GetCategoryListUseCase& categories) {
    const GetCategoryListUseCase* use = &categories;
    return whole_pages::read<CategoryEntity>(
        CategoryQuickReplyCubit::allPageSize, [use](qint64 page) {
            CategoryListParam param;
            param.page = page;
            param.pageSize = CategoryQuickReplyCubit::allPageSize;
            return quickReplyCategoryPage(*use, param);
        });
}

} // namespace

CategoryQuickReplyCubit::CategoryQuickReplyCubit(QObject* parent)
    : CategoryQuickReplyCubit(di().get<GetCategoryListUseCase>(), parent) {}

CategoryQuickReplyCubit::CategoryQuickReplyCubit(GetCategoryListUseCase& categories,
                                                 QObject* parent)
    : Cubit(CategoryQuickReplyState{}, parent)
    , m_categories(categories) {}

void CategoryQuickReplyCubit::fail(const QString& message) {
    CategoryQuickReplyState next;
    next.answer = state().answer + 1;
    next.kind = CategoryQuickReplyState::failedLoad;
    next.message = message;
    emitState(std::move(next));
}

void CategoryQuickReplyCubit::getAllCategoryList() {
    CategoryQuickReplyState loading;
    loading.kind = CategoryQuickReplyState::allDataLoading;
    emitState(std::move(loading));
    request(
        m_allLane, everyQuickReplyCategory(m_categories),
        [this](QList<CategoryEntity> categories) {
            CategoryQuickReplyState next;
            next.kind = CategoryQuickReplyState::allData;
            next.categories = std::move(categories);
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) { fail(failure.message); });
}

void CategoryQuickReplyCubit::getCategoryList(qint64 page, qint64 pageSize, const QString& search) {
    if (page == 1) {
        CategoryQuickReplyState loading;
        loading.kind = CategoryQuickReplyState::loadingFirstPage;
        emitState(std::move(loading));
    }
    CategoryListParam param;
    param.page = page;
    param.pageSize = pageSize;
    param.search = search;
    request(
        quickReplyCategoryPage(m_categories, param),
        [this, page](QList<CategoryEntity> categories) {
            CategoryQuickReplyState next;
            next.answer = state().answer + 1;
            next.kind = CategoryQuickReplyState::hasData;
            next.page = page;
            next.categories = std::move(categories);
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) { fail(failure.message); });
}
