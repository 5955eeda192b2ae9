#include "cubits/shortcut_category/shortcut_category_cubit.h"

#include "core/utils/detached_task.h"
#include "core/utils/whole_pages.h"
#include "cubits/inbox_action/action_outcome.h"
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
    emitState({DataStatusEnum::loading, {}, {}});
    const RequestTicket ticket = takeTicket(m_requests);
    GetCategoryListUseCase* categories = &m_categories;
    QCoro::Task<ActionOutcome<QList<CategoryEntity>>> work =
        attempt(whole_pages::read<CategoryEntity>(pageSize, [categories](qint64 page) {
            CategoryListParam param;
            param.page = page;
            param.pageSize = pageSize;
            return shortcutCategoryPage(*categories, param);
        }));
    ActionOutcome<QList<CategoryEntity>> outcome = co_await std::move(work);
    if (!ticket.isCurrent())
        co_return;
    if (outcome.value)
        emitState({DataStatusEnum::loaded, std::move(*outcome.value), {}});
    else
        emitState(
            {DataStatusEnum::failed, {}, outcome.failure->messageOr(qtTrId("error_unknown"))});
}

void ShortcutCategoryCubit::load() {
    runDetached(getCategoryData());
}
