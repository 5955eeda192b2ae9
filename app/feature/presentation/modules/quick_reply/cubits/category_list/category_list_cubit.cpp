#include "cubits/category_list/category_list_cubit.h"

#include "core/abstract/numbered_pages.h"
#include "core/utils/clock.h"
#include "cubits/category_quick_reply/category_quick_reply_cubit.h"
#include "cubits/update_category/update_category_cubit.h"
#include "form/quick_reply_fields.h"

#include <QCoreApplication>

CategoryListCubit::CategoryListCubit(QObject* parent)
    : CategoryListCubit(Clock::system(), parent) {}

CategoryListCubit::CategoryListCubit(Clock& clock, QObject* parent)
    : Cubit(CategoryListState{}, parent)
    , m_clock(clock) {}

CategoryListCubit::~CategoryListCubit() = default;

void CategoryListCubit::onClosed() {
    m_searchWait.reset();
}

void CategoryListCubit::setCategories(CategoryQuickReplyCubit* holder) {
    if (m_categories)
        disconnect(m_categories, nullptr, this, nullptr);
    m_categories = holder;
    if (holder)
        connect(holder, &CubitBase::stateChanged, this, &CategoryListCubit::onPage);
    emit holdersChanged();
}

void CategoryListCubit::setWrites(UpdateCategoryCubit* holder) {
    if (m_writes)
        disconnect(m_writes, nullptr, this, nullptr);
    m_writes = holder;
    if (holder)
        connect(holder, &CubitBase::stateChanged, this, &CategoryListCubit::onWrite);
    emit holdersChanged();
}

CategoryEntity CategoryListCubit::categoryAt(int row) const {
    return row >= 0 && row < state().categories.size() ? state().categories.at(row)
                                                       : CategoryEntity{};
}

void CategoryListCubit::requestPage(bool first, const QString& search) {
    if (!m_categories)
        return;
    const qint64 page = first ? 1 : numbered_pages::nextPage(state().served(), m_pageSize);
    CategoryListState next = state();
    next.page = page;
    next.search = search;
    if (first)
        next.hasMore = true;
    next.loadingMore = !first;
    emitState(std::move(next));
    m_waiting = true;
    m_askedFirst = first;
    m_categories->getCategoryList(page, m_pageSize, search);
}

void CategoryListCubit::reload() {
    m_searchWait.reset();
    requestPage(true, QString());
}

void CategoryListCubit::searchTyped(const QString& text) {
    // The spent timer stays until the next one replaces it: its callback must not free itself.
    m_searchWait = m_clock.singleShot(searchPause, [this, text] { requestPage(true, text); });
}

void CategoryListCubit::loadMore() {
    if (state().hasMore && !state().loadingMore && !state().loading && !state().failed)
        requestPage(false, state().search);
}

void CategoryListCubit::onPage() {
    const CategoryQuickReplyState& news = m_categories->state();
    CategoryListState next = state();
    switch (news.kind) {
    case CategoryQuickReplyState::loadingFirstPage:
        // Page 1 may also be the next page after deletes: the rows stay shown then.
        if (!m_askedFirst)
            return;
        next.loading = true;
        next.failed = false;
        break;
    case CategoryQuickReplyState::hasData: {
        if (!m_waiting)
            return;
        m_waiting = false;
        next.loading = false;
        next.loadingMore = false;
        next.failed = false;
        if (m_askedFirst) {
            next.categories.clear();
            next.hidden = 0;
        }
        // The server's rows are counted with the unlisted ones, to find its next page.
        next.hasMore = numbered_pages::append(next.categories, news.categories, m_pageSize,
                                              [](const CategoryEntity& c) { return c.categoryId; });
        next.hidden += next.categories.removeIf(
            [](const CategoryEntity& category) { return category.categoryId == -1; });
        break;
    }
    case CategoryQuickReplyState::failedLoad:
        // A failed all-categories load belongs to the filters, not to this list.
        if (!m_waiting)
            return;
        m_waiting = false;
        next.loading = false;
        next.loadingMore = false;
        next.failed = next.categories.isEmpty();
        emitState(std::move(next));
        emitEffect(Effect::toastError(news.message));
        return;
    default:
        return;
    }
    emitState(std::move(next));
}

void CategoryListCubit::onWrite() {
    const UpdateCategoryState& news = m_writes->state();
    switch (news.kind) {
    case UpdateCategoryState::added:
        reload();
        emitEffect(Effect::toastSuccess(qtTrId("quick_reply_category_added")));
        return;
    case UpdateCategoryState::edited:
        reload();
        emitEffect(Effect::toastSuccess(qtTrId("quick_reply_category_edited")));
        return;
    case UpdateCategoryState::deleted: {
        CategoryListState next = state();
        const qint64 id = news.category ? news.category->categoryId : 0;
        next.categories.removeIf(
            [id](const CategoryEntity& category) { return category.categoryId == id; });
        emitState(std::move(next));
        emitEffect(Effect::toastSuccess(qtTrId("quick_reply_category_deleted")));
        // A next page on its way was read where the rows were before the delete.
        if (state().loadingMore)
            requestPage(false, state().search);
        return;
    }
    case UpdateCategoryState::failedWrite:
        emitEffect(Effect::toastError(QuickReplyFields::categoryFailure(news.message)));
        return;
    default:
        return;
    }
}
