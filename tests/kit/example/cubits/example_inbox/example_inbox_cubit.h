#pragma once

#include "core/abstract/keyed_list_model.h"
#include "core/configs/qml/state_holder.h"
#include "example_inbox_state.h"

class BaseApiService;

// The worked example of a screen's holder: conversations from the backend's inbox list, a
// page at a time by cursor, with a selection. The rows are the state's; the list model shows
// them, asks for the next page when its view nears the end, and carries the selection as the
// extra role "selected". A failure is the failed state and an error toast.
class ExampleInboxCubit : public PELNARI_CUBIT(ExampleInboxState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ExampleInboxCubit, ExampleInboxState)
    Q_PROPERTY(KeyedListModelBase* rows READ rowModel CONSTANT)
public:
    using RowModel = KeyedListModel<ConversationEntity, qint64>;
    static constexpr int kPageSize = 20;

    explicit ExampleInboxCubit(QObject* parent = nullptr);
    explicit ExampleInboxCubit(BaseApiService& api, QObject* parent = nullptr);

    RowModel& rows() { return m_rows; }
    KeyedListModelBase* rowModel() { return &m_rows; }

    // The first page for the current search text.
    Q_INVOKABLE void load();
    // The first page for another search text.
    Q_INVOKABLE void search(const QString& text);
    // The page that failed, again.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void select(qint64 buyerId);

private:
    // The model asked for more: the next page, unless a page is loading or none is left.
    void loadNextPage();
    void requestPage(ExampleInboxState loading);
    // Brings the list model in line with the state.
    void showRows();

    BaseApiService& m_api;
    RowModel m_rows;
    int m_selectedRole = -1;
    std::optional<qint64> m_shownSelection;
};
