#pragma once

#include "core/abstract/keyed_list_model.h"
#include "core/configs/qml/state_holder.h"
#include "cubits/auto_reply/auto_reply_state.h"
#include "feature/domain/entities/auto_reply/auto_reply_list_param.h"

#include <map>

class ChangeStatusAutoReplyUseCase;
class GetAutoReplyListUseCase;
class GetChannelStoresUseCase;

// The responder templates, 25 a page with the list's filter by the rule of numbered_pages.h,
// their active switch, every store of the seller, and which view the desktop screen shows. A
// newer page request drops the reply of an older one; a failed later page is asked for again by
// the next load-more.
// Failures and the switch's success are toasts (effects) as well.
class AutoReplyCubit : public PELNARI_CUBIT(AutoReplyState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(AutoReplyCubit, AutoReplyState)
    Q_PROPERTY(KeyedListModelBase* rows READ rowModel CONSTANT)
public:
    using RowModel = KeyedListModel<AutoReplyEntity, qint64>;

    explicit AutoReplyCubit(QObject* parent = nullptr);
    AutoReplyCubit(GetChannelStoresUseCase& stores, GetAutoReplyListUseCase& templates,
                   ChangeStatusAutoReplyUseCase& changeStatus, QObject* parent = nullptr);

    KeyedListModelBase* rowModel() { return &m_rows; }

    // Page 1 replaces the rows and announces loading; a later page asks for the next page with
    // these filters. A short page, or one that brings no new row, ends the paging. Filters are
    // texts, empty for none.
    Q_INVOKABLE void getAutoReplyData(const QString& channelId = {}, int page = 1,
                                      const QString& replyType = QStringLiteral("responder"),
                                      const QString& search = {}, const QString& storeId = {});
    // The next page with the filter of page 1.
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void getChannelData();
    // Switches a listed template at once; it goes back when the backend refuses, and shows
    // what the server holds when the answer was lost (read_back.h).
    Q_INVOKABLE void changeStateAutoReply(bool isActive, qint64 id);
    // Takes deleted templates out of the rows; a next page on its way is asked for again.
    void removeTemplates(const QList<qint64>& ids);
    // The same with the ids as QML gives them.
    Q_INVOKABLE void removeDeleted(const QVariantList& ids);

    // Marks one listed template selected or not, or every listed one.
    Q_INVOKABLE void setSelected(qint64 id, bool selected);
    Q_INVOKABLE void setAllSelected(bool selected);

    Q_INVOKABLE void setViewList(bool refreshPage = false);
    void setViewEdit(const AutoReplyEntity& entity);
    // A listed template by id; another id changes nothing.
    Q_INVOKABLE void setViewEdit(qint64 id);
    Q_INVOKABLE void setViewAddResponder();

private:
    // Page 1, or the page holding the first row not shown, with the filter of `m_query`.
    void requestPage(bool first);
    void arrived(const QList<AutoReplyEntity>& rows, int page);
    // Also stops the paging until the user asks again.
    void fail(const QString& text);
    void failSwitch(const QString& text);
    AutoReplyState withActive(qint64 id, bool active) const;
    void showRows();

    GetChannelStoresUseCase& m_stores;
    GetAutoReplyListUseCase& m_templates;
    ChangeStatusAutoReplyUseCase& m_changeStatus;
    RowModel m_rows;
    RequestLane m_pages;
    RequestLane m_storeLoads;
    std::map<qint64, RequestLane> m_switches;
    AutoReplyListParam m_query;
};
