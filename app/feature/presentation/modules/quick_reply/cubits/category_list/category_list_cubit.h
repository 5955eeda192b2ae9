#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/category_list/category_list_state.h"
#include "cubits/category_quick_reply/category_quick_reply_cubit.h"
#include "cubits/update_category/update_category_cubit.h"

#include <QPointer>
#include <chrono>
#include <memory>

class Clock;
class PendingTimer;

// A category list of the quick-reply page over its two category holders: page after page
// by the rule of numbered_pages.h (a page that ends the list ends the paging until the next
// first page), a search that waits 500 ms for
// the last keystroke, a reload after an add or a rename, the row of a deleted category gone
// without one, and the toasts of the writes.
class CategoryListCubit : public PELNARI_CUBIT(CategoryListState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(CategoryListCubit, CategoryListState)
    Q_PROPERTY(CategoryQuickReplyCubit* categories READ categories WRITE setCategories NOTIFY
                   holdersChanged)
    Q_PROPERTY(UpdateCategoryCubit* writes READ writes WRITE setWrites NOTIFY holdersChanged)
    Q_PROPERTY(int pageSize MEMBER m_pageSize)
public:
    static constexpr std::chrono::milliseconds searchPause{500};

    explicit CategoryListCubit(QObject* parent = nullptr);
    explicit CategoryListCubit(Clock& clock, QObject* parent = nullptr);
    ~CategoryListCubit() override;

    CategoryQuickReplyCubit* categories() const { return m_categories; }
    void setCategories(CategoryQuickReplyCubit* holder);
    UpdateCategoryCubit* writes() const { return m_writes; }
    void setWrites(UpdateCategoryCubit* holder);

    // Page 1 without a search, whatever the search field shows.
    Q_INVOKABLE void reload();
    // The search field changed: page 1 with its text once typing pauses.
    Q_INVOKABLE void searchTyped(const QString& text);
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE CategoryEntity categoryAt(int row) const;

signals:
    void holdersChanged();

protected:
    void onClosed() override;

private:
    // Page 1, or the next page by the rows shown.
    void requestPage(bool first, const QString& search);
    void onPage();
    void onWrite();

    Clock& m_clock;
    QPointer<CategoryQuickReplyCubit> m_categories;
    QPointer<UpdateCategoryCubit> m_writes;
    std::unique_ptr<PendingTimer> m_searchWait;
    int m_pageSize = 15;
    // A page of this list is under way, and whether it is page 1 (which replaces the rows).
    bool m_waiting = false;
    bool m_askedFirst = false;
};
