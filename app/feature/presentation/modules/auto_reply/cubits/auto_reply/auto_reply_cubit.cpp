/*
 * Pages through the responder templates, mirrors them into the list model and applies the active
 * switch before the backend has answered. Changes are made on a copy of the state and emitted;
 * `stateChanged` then runs `showRows`, which updates the model, and the model's request for more
 * rows comes back through `loadMore`. `getAutoReplyData` stores the filter in `m_query`, which
 * later pages, repeated pages and the read-back of a switch reuse. Page requests share one lane,
 * while each template id has its own lane for switches.
 */
#include "cubits/auto_reply/auto_reply_cubit.h"

#include "core/abstract/numbered_pages.h"
#include "core/abstract/read_back.h"
#include "cubits/auto_reply/auto_reply_failure.h"
#include "feature/domain/entities/auto_reply/auto_reply_status_param.h"
#include "feature/domain/usecases/auto_reply/change_status_auto_reply_use_case.h"
#include "feature/domain/usecases/auto_reply/get_auto_reply_list_use_case.h"
#include "feature/domain/usecases/channel/every_channel_store.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "injection/service_locator.h"

#include <QCoreApplication>

namespace {

// A filter id that names nothing real: "0" or a negative number.
bool inventedFilterId(const QString& text) {
    // Empty text passes, as it means no filter. Text that is no number is refused too: `abc`
    // leaves `number` false, `0` and `-5` fail the range test, `12` is accepted.
    bool number = false;
    const qint64 id = text.toLongLong(&number);
    return !text.isEmpty() && (!number || id <= 0);
}

} // namespace

AutoReplyCubit::AutoReplyCubit(QObject* parent)
    : AutoReplyCubit(di().get<GetChannelStoresUseCase>(), di().get<GetAutoReplyListUseCase>(),
                     di().get<ChangeStatusAutoReplyUseCase>(), parent) {}

AutoReplyCubit::AutoReplyCubit(GetChannelStoresUseCase& stores, GetAutoReplyListUseCase& templates,
                               ChangeStatusAutoReplyUseCase& changeStatus, QObject* parent)
    : Cubit(AutoReplyState{}, parent)
    , m_stores(stores)
    , m_templates(templates)
    , m_changeStatus(changeStatus)
    , m_rows([](const AutoReplyEntity& row) { return row.autoReplyId; }, this) {
    QObject::connect(this, &CubitBase::stateChanged, this, &AutoReplyCubit::showRows);
    QObject::connect(&m_rows, &KeyedListModelBase::fetchMoreRequested, this,
                     &AutoReplyCubit::loadMore);
}

// Page loads, store loads and refused calls all end here, so each of them also pauses the model's
// paging. The rows and `hasMore` stay; `arrived` clears `pageFailed` again.
void AutoReplyCubit::fail(const QString& text) {
    AutoReplyState next = state().with(AutoReplyState::failed);
    next.message = text;
    next.loadingMore = false;
    next.pageFailed = true;
    emitState(std::move(next));
    emitEffect(Effect::toastError(text));
}

void AutoReplyCubit::failSwitch(const QString& text) {
    // Only the switched row changed: the list and its paging stay as they are.
    AutoReplyState next = state().with(AutoReplyState::failed);
    next.message = text;
    emitState(std::move(next));
    emitEffect(Effect::toastError(text));
}

void AutoReplyCubit::getAutoReplyData(const QString& channelId, int page, const QString& replyType,
                                      const QString& search, const QString& storeId) {
    if (inventedFilterId(channelId) || inventedFilterId(storeId)) {
        fail(autoReplyGeneralFailure());
        return;
    }
    AutoReplyListParam param;
    param.channelId = channelId;
    param.storeId = storeId;
    param.typeReply = replyType;
    param.search = search;
    m_query = param;
    // Only whether `page` is above 1 matters, as the number is worked out from the rows held. With
    // 25 a page and 50 rows, a call with `page` 7 asks for page 3.
    requestPage(page <= 1);
}

void AutoReplyCubit::requestPage(bool first) {
    AutoReplyListParam param = m_query;
    param.page =
        first ? 1
              : numbered_pages::nextPage(state().templates.size(), AutoReplyListParam::pageSize);
    AutoReplyState next = state();
    next.page = int(param.page);
    next.replyType = param.typeReply;
    // The old rows stay until the reply comes. `loadingMore` is reset because page 1 takes over
    // the lane of a later page on its way, whose dropped reply could not reset it.
    if (first) {
        next.kind = AutoReplyState::loadingKind;
        next.hasMore = true;
        next.loadingMore = false;
    } else {
        next.loadingMore = true;
    }
    emitState(std::move(next));
    const int asked = int(param.page);
    request(
        m_pages, invokeKeeping(m_templates, param),
        [this, asked](const QList<AutoReplyEntity>& rows) { arrived(rows, asked); },
        [this, asked](const RequestFailure& failure) {
            fail(autoReplyFailureText(failure));
            if (asked > 1) {
                // Back to the last page the rows shown reach.
                AutoReplyState back = state();
                // Rounds up to whole pages: at 25 a page, 47 rows give (47 + 24) / 25 = 2, and no
                // rows give 0, which is raised to 1.
                const qint64 size = AutoReplyListParam::pageSize;
                back.page = int(qMax<qint64>(1, (back.templates.size() + size - 1) / size));
                emitState(std::move(back));
            }
        });
}

void AutoReplyCubit::arrived(const QList<AutoReplyEntity>& rows, int page) {
    AutoReplyState next = state().with(AutoReplyState::listData);
    next.loadingMore = false;
    next.pageFailed = false;
    next.lastPage = rows;
    if (page == 1)
        next.templates = RowList<AutoReplyEntity>();
    const qsizetype shown = next.templates.size();
    next.hasMore =
        numbered_pages::append(next.templates, rows, AutoReplyListParam::pageSize,
                               [](const AutoReplyEntity& row) { return row.autoReplyId; });
    // A later page without new rows is not counted: if page 3 brings only ids already listed,
    // `page` goes back to 2.
    if (next.templates.size() == shown && page > 1)
        next.page = page - 1;
    emitState(std::move(next));
}

void AutoReplyCubit::loadMore() {
    // `pageFailed` is not tested, so a direct call retries a failed page even though `showRows`
    // has stopped the model from asking.
    if (!state().hasMore || state().loading() || state().loadingMore)
        return;
    requestPage(false);
}

void AutoReplyCubit::getChannelData() {
    request(
        m_storeLoads, everyChannelStore(m_stores, std::nullopt),
        [this](const QList<ChannelStoreEntity>& stores) {
            AutoReplyState next = state().with(AutoReplyState::channelData);
            next.stores = stores;
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) { fail(autoReplyFailureText(failure)); });
}

// Works on a copy and emits nothing, so the caller can still set the kind. An id that is not
// listed gives the state back unchanged.
AutoReplyState AutoReplyCubit::withActive(qint64 id, bool active) const {
    AutoReplyState next = state();
    for (qsizetype i = 0; i < next.templates.size(); ++i) {
        if (next.templates.at(i).autoReplyId == id)
            next.templates.replace(i, next.templates.at(i).copyWith(active, std::nullopt));
    }
    return next;
}

void AutoReplyCubit::changeStateAutoReply(bool isActive, qint64 id) {
    if (id <= 0) {
        fail(autoReplyGeneralFailure());
        return;
    }
    const auto found =
        std::find_if(state().templates.begin(), state().templates.end(),
                     [&](const AutoReplyEntity& row) { return row.autoReplyId == id; });
    const std::optional<bool> before =
        found == state().templates.end() ? std::nullopt : std::optional(found->isActive);
    // The page that shows the row, read back should the answer be lost.
    AutoReplyListParam shownPage = m_query;
    // The row's index equals the number of rows before it, so the paging rule yields the row's own
    // page: at 25 a page, index 30 lies on page 2.
    shownPage.page =
        numbered_pages::nextPage(found - state().templates.begin(), AutoReplyListParam::pageSize);
    AutoReplyState next = withActive(id, isActive).with(AutoReplyState::changeStatusLoading);
    emitState(std::move(next));
    AutoReplyStatusParam param;
    param.id = id;
    param.isActive = isActive;
    const auto readBack = [&templates = m_templates, shownPage, id] {
        return read_back::rowOf(invokeKeeping(templates, shownPage),
                                [id](const AutoReplyEntity& row) { return row.autoReplyId == id; });
    };
    // A lane for each id lets switches of different templates run side by side, while a newer
    // switch of the same template drops the older reply.
    request(
        m_switches[id],
        read_back::write<AutoReplyEntity>(invokeKeeping(m_changeStatus, param), readBack),
        [this, id, isActive](const read_back::Outcome<QString, AutoReplyEntity>& outcome) {
            // `held` carries the row read back after a lost answer. The row takes the server's
            // value, yet the call still ends as failed with the text of the lost answer.
            if (outcome.held) {
                emitState(withActive(id, outcome.held->isActive));
                failSwitch(autoReplyFailureText(outcome.lost));
                return;
            }
            AutoReplyState next = state().with(AutoReplyState::changeStatusSuccess);
            next.isActive = isActive;
            next.replyType = QStringLiteral("responder");
            emitState(std::move(next));
            emitEffect(Effect::toastSuccess(
                qtTrId(isActive ? "auto_reply_activated" : "auto_reply_deactivated")));
        },
        [this, id, before](const RequestFailure& failure) {
            // Put back only after a definite refusal of a listed row. With an unknown outcome the
            // server may have made the switch, so the old value could be wrong.
            if (before && !failure.outcomeUnknown)
                emitState(withActive(id, *before));
            failSwitch(autoReplyFailureText(failure));
        });
}

void AutoReplyCubit::removeDeleted(const QVariantList& ids) {
    removeTemplates(auto_reply_choices::idsOf(ids));
}

void AutoReplyCubit::removeTemplates(const QList<qint64>& ids) {
    AutoReplyState next = state();
    next.templates.removeIf(
        [&](const AutoReplyEntity& row) { return ids.contains(row.autoReplyId); });
    // The repeated request works out its page from the rows that remain: 50 rows less 3 leave 47,
    // so page 2 is asked for instead of page 3.
    const bool pageTravels = state().loadingMore;
    emitState(std::move(next));
    // The page on its way was read where the rows were before the delete.
    if (pageTravels)
        requestPage(false);
}

// Rows that already match are not replaced, so a call that changes nothing leaves the list
// untouched.
void AutoReplyCubit::setSelected(qint64 id, bool selected) {
    AutoReplyState next = state();
    for (qsizetype i = 0; i < next.templates.size(); ++i) {
        if (next.templates.at(i).autoReplyId == id && next.templates.at(i).isSelected != selected)
            next.templates.replace(i, next.templates.at(i).copyWith(std::nullopt, selected));
    }
    emitState(std::move(next));
}

void AutoReplyCubit::setAllSelected(bool selected) {
    AutoReplyState next = state();
    for (qsizetype i = 0; i < next.templates.size(); ++i) {
        if (next.templates.at(i).isSelected != selected)
            next.templates.replace(i, next.templates.at(i).copyWith(std::nullopt, selected));
    }
    emitState(std::move(next));
}

void AutoReplyCubit::setViewList(bool refreshPage) {
    AutoReplyState next = state().with(AutoReplyState::viewList);
    next.view = AutoReplyState::listView;
    next.refreshPage = refreshPage;
    next.editing.reset();
    emitState(std::move(next));
}

void AutoReplyCubit::setViewEdit(const AutoReplyEntity& entity) {
    AutoReplyState next = state().with(AutoReplyState::viewEdit);
    next.view = AutoReplyState::editView;
    next.editing = entity;
    next.replyType = QStringLiteral("responder");
    emitState(std::move(next));
}

// Copies the row into `editing`, so later changes to the list do not alter the template being
// edited.
void AutoReplyCubit::setViewEdit(qint64 id) {
    for (const AutoReplyEntity& row : state().templates) {
        if (row.autoReplyId == id && id > 0) {
            setViewEdit(row);
            return;
        }
    }
}

void AutoReplyCubit::setViewAddResponder() {
    AutoReplyState next = state().with(AutoReplyState::viewAddResponder);
    next.view = AutoReplyState::addView;
    next.editing.reset();
    emitState(std::move(next));
}

void AutoReplyCubit::showRows() {
    // A failed page is excluded so that the model does not keep asking for it on its own.
    m_rows.setCanFetchMore(state().hasMore && !state().loadingMore && !state().loading() &&
                           !state().pageFailed);
    // States that differ only in kind or view still share their rows with the model, which then
    // need not be set again.
    if (!state().templates.isSharedWith(m_rows.items()))
        m_rows.setItems(state().templates);
}
