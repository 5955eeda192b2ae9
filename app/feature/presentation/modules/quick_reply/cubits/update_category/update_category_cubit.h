#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/update_category/update_category_state.h"

class AddCategoryUseCase;
class DeleteCategoryUseCase;
class EditCategoryUseCase;
struct CategoryParam;

// Creates, renames and deletes quick-reply categories; names go out trimmed. One write at a
// time: a write asked for while one is under way is ignored.
class UpdateCategoryCubit : public PELNARI_CUBIT(UpdateCategoryState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(UpdateCategoryCubit, UpdateCategoryState)
public:
    explicit UpdateCategoryCubit(QObject* parent = nullptr);
    UpdateCategoryCubit(AddCategoryUseCase& add, EditCategoryUseCase& edit,
                        DeleteCategoryUseCase& remove, QObject* parent = nullptr);

    Q_INVOKABLE void addCategory(const QString& name);
    void editCategory(const CategoryEntity& category, const CategoryParam& param);
    // The same with the new name only: the id is the category's own.
    Q_INVOKABLE void renameCategory(const CategoryEntity& category, const QString& name);
    Q_INVOKABLE void deleteCategory(const CategoryEntity& category);

private:
    bool startWrite();
    void fail(const RequestFailure& failure);
    void succeed(UpdateCategoryState::Kind kind, const std::optional<CategoryEntity>& category);

    AddCategoryUseCase& m_add;
    EditCategoryUseCase& m_edit;
    DeleteCategoryUseCase& m_remove;
};
