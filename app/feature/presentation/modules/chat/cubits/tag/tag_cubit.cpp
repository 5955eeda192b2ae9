#include "cubits/tag/tag_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "cubits/tags/tag_rows.h"
#include "feature/domain/entities/tag/create_tag_param.h"
#include "feature/domain/usecases/chat/add_tag_use_case.h"
#include "feature/domain/usecases/chat/delete_tag_use_case.h"
#include "feature/domain/usecases/chat/edit_tag_use_case.h"
#include "injection/service_locator.h"

#include <QColor>

namespace {

// The text of `id` in the screen's language when the outcome arrives; `name`: the tag's name,
// for the texts that show it.
QString outcomeText(const char* id, const QString& withoutScreen,
                    const std::optional<QString>& name) {
    return name ? screen_texts::text(id, withoutScreen, *name)
                : screen_texts::text(id, withoutScreen);
}

} // namespace

TagCubit::TagCubit(QObject* parent)
    : TagCubit(di(), parent) {}

TagCubit::TagCubit(ServiceLocator& locator, QObject* parent)
    : Cubit(TagState{}, parent)
    , m_add(locator.get<AddTagUseCase>())
    , m_edit(locator.get<EditTagUseCase>())
    , m_delete(locator.get<DeleteTagUseCase>()) {}

QCoro::Task<> TagCubit::publishOutcome(RequestLane& lane, QCoro::Task<QString> work,
                                       Operation operation) {
    return awaitedRequest(
        *this, lane, std::move(work),
        [this, operation](const QString&) {
            const QString text = outcomeText(operation.successId,
                                             screen_texts::successWithoutScreen(), operation.name);
            // The toast first: a success closes the form that shows it.
            emitEffect(Effect::toastSuccess(text));
            emitState({TagState::success, text, operation.function, operation.tag});
        },
        [this, operation](const RequestFailure& failure) { publishFailure(operation, failure); });
}

void TagCubit::publishFailure(const Operation& operation, const RequestFailure& failure) {
    const QString text = failure.serverMessageOr(
        outcomeText(operation.failedId, screen_texts::failedWithoutScreen(), operation.name));
    emitEffect(Effect::toastError(text));
    emitState({TagState::failed, text, operation.function, operation.tag});
}

QCoro::Task<> TagCubit::createTag(CreateTagParam param) {
    const Operation operation{FunctionEnum::create, param.toTagEntity(), "tag_add_success",
                              "tag_add_failed", std::nullopt};
    emitState({TagState::loading, {}, operation.function, operation.tag});
    co_await publishOutcome(m_requests, invokeKeeping(m_add, param), operation);
}

QCoro::Task<> TagCubit::editTag(CreateTagParam param) {
    const Operation operation{FunctionEnum::update, param.toTagEntity(), "tag_edit_success",
                              "tag_edit_failed", std::nullopt};
    emitState({TagState::loading, {}, operation.function, operation.tag});
    // A tag without an id of the server's would edit a made-up record: nothing is sent.
    if (!param.tagId || *param.tagId <= 0) {
        publishFailure(operation, RequestFailure{});
        co_return;
    }
    co_await publishOutcome(m_changes[*param.tagId], invokeKeeping(m_edit, param), operation);
}

QCoro::Task<> TagCubit::deleteTag(TagEntity tag) {
    const Operation operation{FunctionEnum::delete_, tag, "tag_delete_success", "tag_delete_failed",
                              tag.tagName.value_or(QString())};
    emitState({TagState::loading, {}, operation.function, operation.tag});
    if (!tag.tagId || *tag.tagId <= 0) {
        publishFailure(operation, RequestFailure{});
        co_return;
    }
    co_await publishOutcome(m_changes[*tag.tagId], m_delete.invoke(*tag.tagId), operation);
}

void TagCubit::save(const QVariant& tagId, const QString& name, const QString& code,
                    const QVariant& colour) {
    const QColor picked = colour.isNull() ? QColor() : colour.value<QColor>();
    if (!picked.isValid()) {
        emitEffect(Effect::toastError(
            screen_texts::text("tag_form_colour_missing", screen_texts::failedWithoutScreen())));
        return;
    }
    CreateTagParam param;
    if (!tagId.isNull() && tagId.isValid())
        param.tagId = tagId.toLongLong();
    param.tagName = name;
    param.tagCode = code;
    param.tagColor = tag_rows::colourText(picked);
    runDetached(param.tagId ? editTag(std::move(param)) : createTag(std::move(param)));
}

void TagCubit::remove(const QVariantMap& row) {
    runDetached(deleteTag(tag_rows::tagOf(row)));
}
