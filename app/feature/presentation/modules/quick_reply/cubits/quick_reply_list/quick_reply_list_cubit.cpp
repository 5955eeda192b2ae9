/*
 * Keeps a template list in step with three holders: one loads pages, one writes templates and one
 * loads categories. A request marks the page in the state and calls the templates holder; the
 * answer arrives as that holder's state change and is merged into the rows. Each state change then
 * hands the rows and the paging permission to the row model, whose wish for more starts the next
 * page. A finished add or edit loads page 1 again, while a delete takes the row out in place.
 */
#include "cubits/quick_reply_list/quick_reply_list_cubit.h"

#include "core/abstract/numbered_pages.h"
#include "cubits/category_quick_reply/category_quick_reply_cubit.h"
#include "cubits/quick_reply/quick_reply_cubit.h"
#include "cubits/update_quick_reply/update_quick_reply_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/quick_reply/quick_reply_list_param.h"
#include "form/quick_reply_fields.h"
#include "injection/service_locator.h"

#include <QCoreApplication>

QuickReplyListCubit::QuickReplyListCubit(QObject* parent)
    : QuickReplyListCubit(di().get<AccountHelper>(), parent) {}

QuickReplyListCubit::QuickReplyListCubit(AccountHelper& account, QObject* parent)
    : Cubit(QuickReplyListState{}, parent)
    , m_account(account)
    , m_rows([](const QuickReplyEntity& row) { return row.frId; }, this) {
    m_canDeleteRole = m_rows.addExtraRole(
        "canDelete", [this](const QuickReplyEntity& row, int) { return QVariant(mayDelete(row)); });
    connect(&m_rows, &KeyedListModelBase::fetchMoreRequested, this, &QuickReplyListCubit::loadMore);
    connect(this, &CubitBase::stateChanged, this, &QuickReplyListCubit::showRows);
    // The right to delete depends on the user as well as on the row, so a new user must refresh
    // this role even though no row changed.
    connect(&m_account, &AccountHelper::userChanged, this,
            [this] { m_rows.extraRoleChanged(m_canDeleteRole); });
}

// The old holder is disconnected first, or its news would still change this list. Connecting does
// not read the new holder's present state, so only its later changes count. The other two setters
// follow the same steps.
void QuickReplyListCubit::setTemplates(QuickReplyCubit* holder) {
    if (m_templates)
        disconnect(m_templates, nullptr, this, nullptr);
    m_templates = holder;
    if (holder)
        connect(holder, &CubitBase::stateChanged, this, &QuickReplyListCubit::onTemplates);
    emit holdersChanged();
}

void QuickReplyListCubit::setWrites(UpdateQuickReplyCubit* holder) {
    if (m_writes)
        disconnect(m_writes, nullptr, this, nullptr);
    m_writes = holder;
    if (holder)
        connect(holder, &CubitBase::stateChanged, this, &QuickReplyListCubit::onWrites);
    emit holdersChanged();
}

void QuickReplyListCubit::setCategories(CategoryQuickReplyCubit* holder) {
    if (m_categories)
        disconnect(m_categories, nullptr, this, nullptr);
    m_categories = holder;
    if (holder)
        connect(holder, &CubitBase::stateChanged, this, &QuickReplyListCubit::onCategories);
    emit holdersChanged();
}

// This is the rule the form uses for mayEdit, so the two should change together.
bool QuickReplyListCubit::mayDelete(const QuickReplyEntity& quickReply) const {
    const std::optional<UserEntity>& user = m_account.user();
    return !user || user->roleId != 4 || quickReply.createdBy == user->email;
}

// A row number outside the list gives a default entity, so a view with an outdated index does not
// read past the end.
QuickReplyEntity QuickReplyListCubit::templateAt(int row) const {
    return row >= 0 && row < state().quickReplies.size() ? state().quickReplies.at(row)
                                                         : QuickReplyEntity{};
}

void QuickReplyListCubit::requestPage(bool first) {
    if (!m_templates)
        return;
    // The next page is worked out from the rows held, not by adding one to the last page, so
    // deleted rows are taken into account.
    const qint64 page = first ? 1
                              : numbered_pages::nextPage(state().quickReplies.size(),
                                                         QuickReplyListParam::pageSize);
    QuickReplyListState next = state();
    next.page = page;
    if (first)
        next.hasMore = true;
    next.loadingMore = !first;
    // Emitted before the call, so that loadMore already sees loadingMore and does not ask for the
    // same page twice.
    emitState(std::move(next));
    // Set before the call because onTemplates reads it to decide whether the answer replaces the
    // rows or extends them.
    m_askedFirst = first;
    m_templates->getQuickReplyListByCategoryId(state().categoryId, page, state().search);
}

void QuickReplyListCubit::reload() {
    requestPage(true);
}

void QuickReplyListCubit::applyFilter(const QString& search, qint64 categoryId) {
    QuickReplyListState next = state();
    next.search = search;
    next.categoryId = categoryId;
    // The filter must be in the state first, since requestPage takes the search and the category
    // from there.
    emitState(std::move(next));
    requestPage(true);
}

void QuickReplyListCubit::resetAll() {
    applyFilter(QString(), -1);
}

void QuickReplyListCubit::loadMore() {
    // A failure also stops the paging, so a list resting at its end does not repeat the failing
    // request; a reload gets it going again.
    if (!state().hasMore || state().loading || state().loadingMore || state().failed)
        return;
    requestPage(false);
}

void QuickReplyListCubit::onTemplates() {
    const QuickReplyState& news = m_templates->state();
    QuickReplyListState next = state();
    switch (news.kind) {
    case QuickReplyState::initial:
        return;
    case QuickReplyState::loadingFirstPage:
        // Page 1 may also be the next page after deletes: the rows stay shown then.
        if (!m_askedFirst)
            return;
        next.loading = true;
        next.failed = false;
        break;
    case QuickReplyState::hasData:
        next.loading = false;
        next.loadingMore = false;
        next.failed = false;
        if (m_askedFirst)
            next.quickReplies.clear();
        // Once the list ends, it asks again only after the next first page.
        next.hasMore = numbered_pages::append(next.quickReplies, news.quickReplies,
                                              QuickReplyListParam::pageSize,
                                              [](const QuickReplyEntity& row) { return row.frId; });
        break;
    // The loading marks stay as they are, because a page of templates may still be under way when
    // the groups arrive.
    case QuickReplyState::groupData:
        next.groups = news.groups;
        break;
    // The rows loaded so far stay in the state. This case emits for itself so that the failure is
    // in the state before the toast goes out.
    case QuickReplyState::failedLoad:
        next.loading = false;
        next.loadingMore = false;
        next.failed = true;
        next.message = news.message;
        emitState(std::move(next));
        emitEffect(Effect::toastError(news.message));
        return;
    }
    emitState(std::move(next));
}

void QuickReplyListCubit::onWrites() {
    const UpdateQuickReplyState& news = m_writes->state();
    switch (news.kind) {
    case UpdateQuickReplyState::added:
        emitEffect(Effect::toastSuccess(qtTrId("quick_reply_added")));
        // The filter is dropped as well, since the new template might not match it and would then
        // be absent from the reloaded page.
        resetAll();
        return;
    case UpdateQuickReplyState::edited:
        emitEffect(Effect::toastSuccess(qtTrId("quick_reply_edited")));
        if (m_keepFilterAfterEdit)
            reload();
        else
            resetAll();
        return;
    case UpdateQuickReplyState::deleted: {
        QuickReplyListState next = state();
        const qint64 frId = news.quickReply ? news.quickReply->frId : 0;
        next.quickReplies.removeIf(
            [frId](const QuickReplyEntity& row) { return row.frId == frId; });
        // The shortened list must be in the state before a page is asked for again. With 25 a page
        // and 50 rows shown, page 3 starts at row 51; after one delete that row is number 50 and
        // belongs to page 2.
        emitState(std::move(next));
        emitEffect(Effect::toastSuccess(qtTrId("quick_reply_deleted")));
        // A next page on its way was read where the rows were before the delete.
        if (state().loadingMore)
            requestPage(false);
        return;
    }
    case UpdateQuickReplyState::failedWrite:
        emitEffect(Effect::toastError(QuickReplyFields::templateFailure(news.message)));
        return;
    case UpdateQuickReplyState::init:
    case UpdateQuickReplyState::writing:
        return;
    }
}

void QuickReplyListCubit::onCategories() {
    const CategoryQuickReplyState& news = m_categories->state();
    QuickReplyListState next = state();
    if (news.kind == CategoryQuickReplyState::allDataLoading) {
        next.categoriesLoading = true;
    } else if (news.kind == CategoryQuickReplyState::allData) {
        next.categoriesLoading = false;
        next.categories = news.categories;
    } else if (news.kind == CategoryQuickReplyState::failedLoad) {
        next.categoriesLoading = false;
    } else {
        return;
    }
    emitState(std::move(next));
}

void QuickReplyListCubit::showRows() {
    // The conditions match those in loadMore and must stay the same. The permission is set before
    // the rows, so whatever reacts to the new rows already finds it up to date.
    m_rows.setCanFetchMore(state().hasMore && !state().loading && !state().loadingMore &&
                           !state().failed);
    m_rows.setItems(state().quickReplies);
}
