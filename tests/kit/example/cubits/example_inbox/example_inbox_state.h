#pragma once

#include "core/abstract/row_list.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/conversation/conversation_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the example inbox shows: the conversations loaded so far, where the next page starts,
// the selected conversation and how the latest page request went. The rows reach QML through
// the holder's list model, the rest through the flags below.
struct ExampleInboxState {
    Q_GADGET
    QML_VALUE_TYPE(exampleInboxState)
    Q_PROPERTY(int status READ statusValue)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool loadingMore READ loadingMore)
    Q_PROPERTY(bool empty READ empty)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(bool failedMore READ failedMore)
    Q_PROPERTY(bool complete READ complete)
    Q_PROPERTY(QString message MEMBER message)
public:
    DataStatusEnum status = DataStatusEnum::idle;
    // The status is about a next page: the rows already shown stay.
    bool nextPage = false;
    QString message;
    QString search;
    RowList<ConversationEntity> rows;
    std::optional<qint64> nextCursor;
    std::optional<qint64> selectedBuyerId;

    int statusValue() const { return static_cast<int>(status); }
    // The first page is on its way (the list shows an indicator in its place).
    bool loading() const { return status == DataStatusEnum::loading && !nextPage; }
    bool loadingMore() const { return status == DataStatusEnum::loading && nextPage; }
    bool empty() const { return status == DataStatusEnum::loaded && rows.isEmpty(); }
    // The first page failed: the error takes the list's place.
    bool failed() const { return status == DataStatusEnum::failed && !nextPage; }
    // A next page failed: the rows stay, the error sits below them.
    bool failedMore() const { return status == DataStatusEnum::failed && nextPage; }
    // Every page is shown.
    bool complete() const {
        return status == DataStatusEnum::loaded && !nextCursor && !rows.isEmpty();
    }
    bool canLoadMore() const { return status == DataStatusEnum::loaded && nextCursor; }

    ExampleInboxState loadingFirstPage(QString searchText) const;
    ExampleInboxState loadingNextPage() const;
    // The page that was loading arrived: a first page replaces the rows, a next one adds to them.
    ExampleInboxState withPage(const QList<ConversationEntity>& page,
                               std::optional<qint64> cursor) const;
    // A failed first page leaves no rows; a failed next page keeps them and its cursor.
    ExampleInboxState failedWith(QString text) const;
    ExampleInboxState withSelection(qint64 buyerId) const;

    bool operator==(const ExampleInboxState&) const = default;
};
