#pragma once

#include "core/abstract/row_list.h"
#include "feature/domain/entities/store/store_tts_issue_entity.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The TikTok Shop stores that still need binding, 25 a page. A page that comes back empty ends
// the paging until a refresh starts again from page 1.
struct TtsStoresIssueState {
    Q_GADGET
    QML_VALUE_TYPE(ttsStoresIssueState)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(int page MEMBER page)
    Q_PROPERTY(bool lastPageEmpty MEMBER lastPageEmpty)
public:
    // The last page that brought stores; 0 before the first.
    int page = 0;
    bool lastPageEmpty = false;
    RowList<StoreTtsIssueEntity> stores;

    int count() const { return int(stores.size()); }

    TtsStoresIssueState withPage(int number, const QList<StoreTtsIssueEntity>& rows) const;

    bool operator==(const TtsStoresIssueState&) const = default;
};
