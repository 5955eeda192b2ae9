#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/quick_reply/quick_reply_state.h"

class AgentGroupUseCase;
class GetQuickReplyListUseCase;

// The template list of the quick-reply page, 25 a page, and once, from its creation, every
// agent group for the form's group choice. A newer page request drops the answer of an older
// one: a reply to a superseded filter never reaches the list.
class QuickReplyCubit : public PELNARI_CUBIT(QuickReplyState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(QuickReplyCubit, QuickReplyState)
public:
    static constexpr qint64 pageSize = 25;
    static constexpr qint64 groupPageSize = 100;

    explicit QuickReplyCubit(QObject* parent = nullptr);
    QuickReplyCubit(AgentGroupUseCase& groups, GetQuickReplyListUseCase& list,
                    QObject* parent = nullptr);

    // Category -1 asks for every category; an empty search for no search.
    Q_INVOKABLE void getQuickReplyListByCategoryId(qint64 categoryId, qint64 page = 1,
                                                   const QString& search = QString());

private:
    void getGroupData();

    AgentGroupUseCase& m_groups;
    GetQuickReplyListUseCase& m_list;
    RequestLane m_groupLane;
};
