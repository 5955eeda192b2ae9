/*
 * Loads the quick-reply categories page by page and publishes them as one list. load starts
 * getCategoryData detached; that publishes loading, lets whole_pages::read ask for the pages
 * through shortcutCategoryPage, and ends in loaded with the joined list or failed with a text.
 */
#include "cubits/shortcut_category/shortcut_category_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "core/utils/whole_pages.h"
#include "feature/domain/entities/quick_reply/category_list_param.h"
#include "feature/domain/usecases/category/get_category_list_use_case.h"
#include "injection/service_locator.h"

#include <QCoreApplication>

namespace {

// The parameter lives in the frame for as long as the request runs.
QCoro::Task<QList<CategoryEntity>> shortcutCategoryPage(GetCategoryListUseCase& categories,
                                                        CategoryListParam param) {
    co_return co_await categories.invoke(param);
}

} // namespace

ShortcutCategoryCubit::ShortcutCategoryCubit(QObject* parent)
    : ShortcutCategoryCubit(di().get<GetCategoryListUseCase>(), parent) {}

ShortcutCategoryCubit::ShortcutCategoryCubit(GetCategoryListUseCase& categories, QObject* parent)
    : Cubit(ShortcutCategoryState{}, parent)
    , m_categories(categories) {}

QCoro::Task<> ShortcutCategoryCubit::getCategoryData() {
    // Empties the list and the text too, so nothing of an earlier load stays in the state while
    // this one runs.
    emitState({DataStatusEnum::loading, {}, {}});
    // The page callback captures this pointer rather than the cubit, so asking for a further page
    // touches only the use case, which must outlive the read.
    GetCategoryListUseCase* categories = &m_categories;
    co_await awaitedRequest(
        *this, m_requests,
        whole_pages::read<CategoryEntity>(pageSize,
                                          [categories](qint64 page) {
                                              // The local param is copied into the coroutine's
                                              // frame; this lambda returns before the request
                                              // ends.
                                              CategoryListParam param;
                                              param.page = page;
                                              param.pageSize = pageSize;
                                              return shortcutCategoryPage(*categories, param);
                                          }),
        [this](QList<CategoryEntity> categories) {
            emitState({DataStatusEnum::loaded, std::move(categories), {}});
        },
        [this](const RequestFailure& failure) {
            emitState(
                {DataStatusEnum::failed, {}, failure.serverMessageOr(qtTrId("error_unknown"))});
        });
}

void ShortcutCategoryCubit::load() {
    runDetached(getCategoryData());
}
