/*
 * Sends the create, edit and delete requests for a tag and turns each result into a toast and a
 * TagState. An Operation is built before the request and travels with it, so the outcome names the
 * right tag and texts even if other operations have started since. Create and edit go through
 * publishOutcome(); delete has its own path, because a lost answer is settled by reading the tag
 * list again. save() and remove() convert QML values and start these tasks detached.
 */
#include "cubits/tag/tag_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/read_back.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "core/utils/whole_pages.h"
#include "cubits/screen_texts/screen_texts.h"
#include "cubits/tags/tag_rows.h"
#include "feature/domain/entities/tag/create_tag_param.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "feature/domain/usecases/chat/add_tag_use_case.h"
#include "feature/domain/usecases/chat/delete_tag_use_case.h"
#include "feature/domain/usecases/chat/edit_tag_use_case.h"
#include "feature/domain/usecases/chat/get_tag_list_use_case.h"
#include "injection/service_locator.h"

#include <QColor>
#include <algorithm>

namespace {

// The text of `id` in the screen's language when the outcome arrives; `name`: the tag's name,
// for the texts that show it.
QString outcomeText(const char* id, const QString& withoutScreen,
                    const std::optional<QString>& name) {
    return name ? screen_texts::text(id, withoutScreen, *name)
                : screen_texts::text(id, withoutScreen);
}

// Whether the catalogue the server holds no longer has the tag, read whole.
QCoro::Task<std::optional<bool>> goneFromServer(const GetTagListUseCase& tags, qint64 tagId) {
    // Sets how many tags each request asks for, not a limit on the check: the pages are joined
    // before the search, since a tag missing from one page may be on another.
    constexpr qint64 pageSize = 100;
    const QList<TagEntity> held =
        co_await whole_pages::read<TagEntity>(pageSize, [&tags](qint64 page) {
            TagsParam param;
            param.page = page;
            param.pageSize = pageSize;
            return invokeKeeping(tags, param);
        });
    // An empty list counts as gone, and a listed tag without an id never matches.
    co_return std::none_of(held.cbegin(), held.cend(),
                           [tagId](const TagEntity& tag) { return tag.tagId == tagId; });
}

} // namespace

TagCubit::TagCubit(QObject* parent)
    : TagCubit(di(), parent) {}

TagCubit::TagCubit(ServiceLocator& locator, QObject* parent)
    : Cubit(TagState{}, parent)
    , m_add(locator.get<AddTagUseCase>())
    , m_edit(locator.get<EditTagUseCase>())
    , m_delete(locator.get<DeleteTagUseCase>())
    , m_tags(locator.get<GetTagListUseCase>()) {}

// The operation is taken by value and copied into both callbacks, because they run after the
// caller's arguments may have ended.
QCoro::Task<> TagCubit::publishOutcome(RequestLane& lane, QCoro::Task<QString> work,
                                       Operation operation) {
    return awaitedRequest(
        *this, lane, std::move(work),
        [this, operation](const QString&) { publishSuccess(operation); },
        [this, operation](const RequestFailure& failure) { publishFailure(operation, failure); });
}

void TagCubit::publishSuccess(const Operation& operation) {
    const QString text =
        outcomeText(operation.successId, screen_texts::successWithoutScreen(), operation.name);
    // The toast first: a success closes the form that shows it.
    emitEffect(Effect::toastSuccess(text));
    emitState({TagState::success, text, operation.function, operation.tag});
}

// Also called directly for refused edits and deletes, with an empty failure, so a refusal reaches
// the user by the same toast and state as a failed request.
void TagCubit::publishFailure(const Operation& operation, const RequestFailure& failure) {
    // A lost answer says the change may have been saved.
    const QString text =
        failure.outcomeUnknown
            ? failure.message
            : failure.serverMessageOr(outcomeText(
                  operation.failedId, screen_texts::failedWithoutScreen(), operation.name));
    emitEffect(Effect::toastError(text));
    emitState({TagState::failed, text, operation.function, operation.tag});
}

QCoro::Task<> TagCubit::createTag(CreateTagParam param) {
    // No name is given here, so the text is looked up without an argument; only a delete supplies
    // one.
    const Operation operation{FunctionEnum::create, param.toTagEntity(), "tag_add_success",
                              "tag_add_failed", std::nullopt};
    emitState({TagState::loading, {}, operation.function, operation.tag});
    // Creates share a single lane because a new tag has no id yet to tell them apart.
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
    // Uses the same lane as a delete of this tag, so whichever of the two was started last is the
    // one that reports.
    co_await publishOutcome(m_changes[*param.tagId], invokeKeeping(m_edit, param), operation);
}

QCoro::Task<> TagCubit::deleteTag(TagEntity tag) {
    // The name is always set, if need be to an empty string, so that the delete texts get their
    // argument.
    const Operation operation{FunctionEnum::delete_, tag, "tag_delete_success", "tag_delete_failed",
                              tag.tagName.value_or(QString())};
    emitState({TagState::loading, {}, operation.function, operation.tag});
    if (!tag.tagId || *tag.tagId <= 0) {
        publishFailure(operation, RequestFailure{});
        co_return;
    }
    const qint64 tagId = *tag.tagId;
    // Holds the use case and the id rather than this cubit, as the check needs nothing else.
    const auto readBack = [&tags = m_tags, tagId] { return goneFromServer(tags, tagId); };
    co_await awaitedRequest(
        *this, m_changes[tagId], read_back::write<bool>(m_delete.invoke(tagId), readBack),
        [this, operation](const read_back::Outcome<QString, bool>& outcome) {
            // No read-back value means the delete was answered normally, so the usual success is
            // published.
            if (!outcome.held) {
                publishSuccess(operation);
                return;
            }
            // After a lost answer: deleted when the server no longer holds the tag, so the
            // panel and the inbox drop it as after a success; either way the toast says the
            // change may have been saved.
            emitEffect(Effect::toastError(outcome.lost.message));
            // The value held is the answer of goneFromServer(): true, the tag is no longer listed,
            // gives success; false, it is still there, gives failed. Both carry the lost answer's
            // message.
            emitState({*outcome.held ? TagState::success : TagState::failed, outcome.lost.message,
                       operation.function, operation.tag});
        },
        [this, operation](const RequestFailure& failure) { publishFailure(operation, failure); });
}

void TagCubit::save(const QVariant& tagId, const QString& name, const QString& code,
                    const QVariant& colour) {
    const QColor picked = colour.isNull() ? QColor() : colour.value<QColor>();
    // A null or unreadable colour ends here with only a toast; the state is left alone, so no
    // loading or failed is published for a request that was not made.
    if (!picked.isValid()) {
        emitEffect(Effect::toastError(
            screen_texts::text("tag_form_colour_missing", screen_texts::failedWithoutScreen())));
        return;
    }
    CreateTagParam param;
    // Any value given selects an edit, even an unusable one: text that is not a number becomes 0,
    // which editTag() refuses instead of creating a new tag.
    if (!tagId.isNull() && tagId.isValid())
        param.tagId = tagId.toLongLong();
    param.tagName = name;
    param.tagCode = code;
    param.tagColor = tag_rows::colourText(picked);
    // The condition is evaluated before either branch moves the parameter away.
    runDetached(param.tagId ? editTag(std::move(param)) : createTag(std::move(param)));
}

// Only the id and the text fields of the row are used; a row without a usable id ends as a failed
// delete.
void TagCubit::remove(const QVariantMap& row) {
    runDetached(deleteTag(tag_rows::tagOf(row)));
}
