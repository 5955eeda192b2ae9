#pragma once

#include "core/abstract/keyed_list_model.h"
#include "core/configs/qml/state_holder.h"
#include "cubits/category_quick_reply/category_quick_reply_cubit.h"
#include "cubits/quick_reply/quick_reply_cubit.h"
#include "cubits/quick_reply_list/quick_reply_list_state.h"
#include "cubits/update_quick_reply/update_quick_reply_cubit.h"

#include <QPointer>

class AccountHelper;

// What a quick-reply screen shows of its page's holders: the templates page after page (25
// a page, by the rule of numbered_pages.h; the end of the list ends the paging until the next
// first page), the filter, the groups and the categories, and the
// toasts of the template writes. Rows leave the list by `fr_id` when deleted.
class QuickReplyListCubit : public PELNARI_CUBIT(QuickReplyListState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(QuickReplyListCubit, QuickReplyListState)
    Q_PROPERTY(QuickReplyCubit* templates READ templates WRITE setTemplates NOTIFY holdersChanged)
    Q_PROPERTY(UpdateQuickReplyCubit* writes READ writes WRITE setWrites NOTIFY holdersChanged)
    Q_PROPERTY(CategoryQuickReplyCubit* categories READ categories WRITE setCategories NOTIFY
                   holdersChanged)
    // After an edit the narrow screen keeps its filter; the wide one resets it.
    Q_PROPERTY(bool keepFilterAfterEdit MEMBER m_keepFilterAfterEdit)
    Q_PROPERTY(KeyedListModelBase* rows READ rowModel CONSTANT)
public:
    using RowModel = KeyedListModel<QuickReplyEntity, qint64>;

    explicit QuickReplyListCubit(QObject* parent = nullptr);
    explicit QuickReplyListCubit(AccountHelper& account, QObject* parent = nullptr);

    QuickReplyCubit* templates() const { return m_templates; }
    void setTemplates(QuickReplyCubit* holder);
    UpdateQuickReplyCubit* writes() const { return m_writes; }
    void setWrites(UpdateQuickReplyCubit* holder);
    CategoryQuickReplyCubit* categories() const { return m_categories; }
    void setCategories(CategoryQuickReplyCubit* holder);
    RowModel& rows() { return m_rows; }
    KeyedListModelBase* rowModel() { return &m_rows; }

    // Page 1 with the applied filter.
    Q_INVOKABLE void reload();
    // Page 1 with this filter; a category id of -1 means every category.
    Q_INVOKABLE void applyFilter(const QString& search, qint64 categoryId);
    // No search, every category, page 1.
    Q_INVOKABLE void resetAll();
    // The next page, when more may come and nothing loads.
    Q_INVOKABLE void loadMore();
    // The row's template, for the form and the delete.
    Q_INVOKABLE QuickReplyEntity templateAt(int row) const;
    // Whether the signed-in user may delete this template: the author, every role but the
    // agent, and anyone when no user is cached.
    bool mayDelete(const QuickReplyEntity& quickReply) const;

signals:
    void holdersChanged();

private:
    // Page 1, or the next page by the rows shown.
    void requestPage(bool first);
    void onTemplates();
    void onWrites();
    void onCategories();
    void showRows();

    AccountHelper& m_account;
    QPointer<QuickReplyCubit> m_templates;
    QPointer<UpdateQuickReplyCubit> m_writes;
    QPointer<CategoryQuickReplyCubit> m_categories;
    bool m_keepFilterAfterEdit = false;
    RowModel m_rows;
    int m_canDeleteRole = -1;
    // The page under way is page 1 (which replaces the rows).
    bool m_askedFirst = false;
};
