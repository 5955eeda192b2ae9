/*
 * Runs the adding, editing and deleting of categories one at a time and reports each result as a
 * state. Each write first passes startWrite, then sends its use case as a task, and ends in
 * succeed or fail. Every state is built from scratch, so no message or category of an earlier
 * write remains in it.
 */
#include "cubits/update_category/update_category_cubit.h"

#include "feature/domain/entities/quick_reply/category_param.h"
#include "feature/domain/usecases/category/add_category_use_case.h"
#include "feature/domain/usecases/category/delete_category_use_case.h"
#include "feature/domain/usecases/category/edit_category_use_case.h"
#include "injection/service_locator.h"

namespace {

// The three tasks drop the use case's result, as only success or failure counts here. The record
// is taken by value because the coroutine may go on after its caller has returned, when a
// reference to the caller's variable would dangle.
QCoro::Task<> addedCategory(const AddCategoryUseCase& add, CategoryParam param) {
    co_await add.invoke(param);
}

QCoro::Task<> editedCategory(const EditCategoryUseCase& edit, CategoryParam param) {
    co_await edit.invoke(param);
}

QCoro::Task<> deletedCategory(const DeleteCategoryUseCase& remove, CategoryEntity category) {
    co_await remove.invoke(category);
}

} // namespace

UpdateCategoryCubit::UpdateCategoryCubit(QObject* parent)
    : UpdateCategoryCubit(di().get<AddCategoryUseCase>(), di().get<EditCategoryUseCase>(),
                          di().get<DeleteCategoryUseCase>(), parent) {}

UpdateCategoryCubit::UpdateCategoryCubit(AddCategoryUseCase& add, EditCategoryUseCase& edit,
                                         DeleteCategoryUseCase& remove, QObject* parent)
    : Cubit(UpdateCategoryState{}, parent)
    , m_add(add)
    , m_edit(edit)
    , m_remove(remove) {}

// A write that comes while another runs is dropped, not queued: the caller gets false and must
// return without sending anything.
bool UpdateCategoryCubit::startWrite() {
    if (state().loading())
        return false;
    UpdateCategoryState loading;
    loading.kind = UpdateCategoryState::writing;
    emitState(std::move(loading));
    return true;
}

void UpdateCategoryCubit::fail(const RequestFailure& failure) {
    UpdateCategoryState next;
    next.kind = UpdateCategoryState::failedWrite;
    next.message = failure.message;
    emitState(std::move(next));
}

void UpdateCategoryCubit::succeed(UpdateCategoryState::Kind kind,
                                  const std::optional<CategoryEntity>& category) {
    UpdateCategoryState next;
    next.kind = kind;
    next.category = category;
    // Only an added category carries a message; the edited and deleted states are told apart by
    // kind and category alone.
    if (kind == UpdateCategoryState::added)
        next.message = QStringLiteral("Success");
    emitState(std::move(next));
}

void UpdateCategoryCubit::addCategory(const QString& name) {
    if (!startWrite())
        return;
    CategoryParam param;
    param.categoryId = 0;
    param.categoryName = name.trimmed();
    // The success state carries no category, so listeners that need the new one must load the list
    // again.
    request(
        addedCategory(m_add, param), [this] { succeed(UpdateCategoryState::added, std::nullopt); },
        [this](const RequestFailure& failure) { fail(failure); });
}

void UpdateCategoryCubit::editCategory(const CategoryEntity& category, const CategoryParam& param) {
    if (!startWrite())
        return;
    CategoryParam trimmed = param;
    trimmed.categoryName = param.categoryName.trimmed();
    request(
        editedCategory(m_edit, trimmed),
        [this, category] { succeed(UpdateCategoryState::edited, category); },
        [this](const RequestFailure& failure) { fail(failure); });
}

// The name is passed on as typed because editCategory trims it: " Sales " is sent as "Sales".
void UpdateCategoryCubit::renameCategory(const CategoryEntity& category, const QString& name) {
    CategoryParam param;
    param.categoryId = category.categoryId;
    param.categoryName = name;
    editCategory(category, param);
}

void UpdateCategoryCubit::deleteCategory(const CategoryEntity& category) {
    if (!startWrite())
        return;
    request(
        deletedCategory(m_remove, category),
        [this, category] { succeed(UpdateCategoryState::deleted, category); },
        [this](const RequestFailure& failure) { fail(failure); });
}
