#pragma once

#include "core/abstract/row_list.h"
#include "feature/domain/entities/store/store_tts_issue_entity.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The TikTok Shop stores that still need binding, 25 a page. The next page is the one that holds
// the first store not shown yet; a short page, or one without a store not shown yet, ends the
// paging until a refresh starts again from page 1.
struct TtsStoresIssueState {
    Q_GADGET
    QML_VALUE_TYPE(ttsStoresIssueState)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(int page MEMBER page)
    Q_PROPERTY(bool isLastPage MEMBER isLastPage)
    Q_PROPERTY(bool refreshing MEMBER refreshing)
    Q_PROPERTY(bool syncable READ syncable)
    Q_PROPERTY(QVariantList rows READ rowValues)
public:
    // The last page asked for; 0 before the first.
    int page = 0;
    bool isLastPage = false;
    RowList<StoreTtsIssueEntity> stores;
    // Page 1 is on its way (the first load or a refresh); a failure ends it too.
    bool refreshing = false;

    int count() const { return int(stores.size()); }
    // The back-office ids a sync sends: first every integrated store's own, then every bound
    // Tokopedia shop's, in list order.
    QList<qint64> syncIds() const;
    bool syncable() const { return !syncIds().isEmpty(); }
    // Per store: storeName, connectedStoreName (either may be absent) and notIntegrated.
    QVariantList rowValues() const;

    // Page `number` joined to the stores shown, or in their place for page 1 of a refresh.
    TtsStoresIssueState withPage(int number, bool first,
                                 const QList<StoreTtsIssueEntity>& rows) const;

    bool operator==(const TtsStoresIssueState&) const = default;
};
