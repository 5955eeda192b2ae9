#include "cubits/tag/tag_cubit.h"

#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
#include "cubits/inbox_action/screen_texts.h"
#include "cubits/tags/tag_rows.h"
#include "feature/domain/entities/tag/create_tag_param.h"
#include "feature/domain/usecases/chat/add_tag_use_case.h"
#include "feature/domain/usecases/chat/delete_tag_use_case.h"
#include "feature/domain/usecases/chat/edit_tag_use_case.h"
#include "injection/service_locator.h"

#include <QPointer>

namespace {

QCoro::Task<ActionOutcome<QString>> sendEdit(EditTagUseCase& edit, CreateTagParam param) {
    if (!isRealId(param.tagId))
        return refusedAction<QString>();
    return attempt(edit.invoke(param));
}

QCoro::Task<ActionOutcome<QString>> sendDelete(DeleteTagUseCase& remove, TagEntity tag) {
    if (!isRealId(tag.tagId))
        return refusedAction<QString>();
    return attempt(remove.invoke(*tag.tagId));
}

} // namespace

TagCubit::TagCubit(QObject* parent)
    : TagCubit(di(), parent) {}

TagCubit::TagCubit(ServiceLocator& locator, QObject* parent)
    : Cubit(TagState{}, parent)
    , m_add(locator.get<AddTagUseCase>())
    , m_edit(locator.get<EditTagUseCase>())
    , m_delete(locator.get<DeleteTagUseCase>()) {}

void TagCubit::publishOutcome(bool failed, QString message, FunctionEnum operation, TagEntity tag) {
    // The toast first: a success closes the form that shows it.
    emitEffect(failed ? Effect::toastError(message) : Effect::toastSuccess(message));
    emitState({failed ? TagState::failed : TagState::success, std::move(message), operation,
               std::move(tag)});
}

QCoro::Task<> TagCubit::createTag(CreateTagParam param) {
    QPointer<TagCubit> self(this);
    emitState({TagState::loading, {}, FunctionEnum::create, param.toTagEntity()});
    QCoro::Task<ActionOutcome<QString>> work = attempt(m_add.invoke(param));
    const ActionOutcome<QString> outcome = co_await std::move(work);
    if (!self)
        co_return;
    publishOutcome(outcome.failure.has_value(),
                   outcome.failure ? outcome.failure->messageOr(screen_texts::text(
                                         "tag_add_failed", screen_texts::failedWithoutScreen()))
                                   : screen_texts::text("tag_add_success",
                                                        screen_texts::successWithoutScreen()),
                   FunctionEnum::create, param.toTagEntity());
}

QCoro::Task<> TagCubit::editTag(CreateTagParam param) {
    QPointer<TagCubit> self(this);
    emitState({TagState::loading, {}, FunctionEnum::update, param.toTagEntity()});
    QCoro::Task<ActionOutcome<QString>> work = sendEdit(m_edit, param);
    const ActionOutcome<QString> outcome = co_await std::move(work);
    if (!self)
        co_return;
    publishOutcome(outcome.failure.has_value(),
                   outcome.failure ? outcome.failure->messageOr(screen_texts::text(
                                         "tag_edit_failed", screen_texts::failedWithoutScreen()))
                                   : screen_texts::text("tag_edit_success",
                                                        screen_texts::successWithoutScreen()),
                   FunctionEnum::update, param.toTagEntity());
}

QCoro::Task<> TagCubit::deleteTag(TagEntity tag) {
    QPointer<TagCubit> self(this);
    emitState({TagState::loading, {}, FunctionEnum::delete_, tag});
    QCoro::Task<ActionOutcome<QString>> work = sendDelete(m_delete, tag);
    const ActionOutcome<QString> outcome = co_await std::move(work);
    if (!self)
        co_return;
    const QString name = tag.tagName.value_or(QString());
    publishOutcome(
        outcome.failure.has_value(),
        outcome.failure
            ? outcome.failure->messageOr(screen_texts::text(
                  "tag_delete_failed", screen_texts::failedWithoutScreen(), name))
            : screen_texts::text("tag_delete_success", screen_texts::successWithoutScreen(), name),
        FunctionEnum::delete_, tag);
}

void TagCubit::save(const QVariant& tagId, const QString& name, const QString& code,
                    const QColor& colour) {
    CreateTagParam param;
    if (!tagId.isNull() && tagId.isValid())
        param.tagId = tagId.toLongLong();
    param.tagName = name;
    param.tagCode = code;
    param.tagColor = tag_rows::colourText(colour);
    runDetached(param.tagId ? editTag(std::move(param)) : createTag(std::move(param)));
}

void TagCubit::remove(const QVariantMap& row) {
    runDetached(deleteTag(tag_rows::tagOf(row)));
}
