#pragma once

#include "core/abstract/row_list.h"
#include "feature/domain/entities/auto_reply/auto_reply_entity.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "form/auto_reply_choices.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The responder templates of the list, page after page, the seller's stores behind the channel
// choices, and the desktop screen's view (list, add or edit). `kind` is what the last operation
// did; the view changes only by the three view operations, so a data state never leaves it.
struct AutoReplyState {
    Q_GADGET
    QML_VALUE_TYPE(autoReplyState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(int view MEMBER view)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool loadingMore MEMBER loadingMore)
    Q_PROPERTY(bool hasMore MEMBER hasMore)
    Q_PROPERTY(int page MEMBER page)
    Q_PROPERTY(bool refreshPage MEMBER refreshPage)
    Q_PROPERTY(QVariant editing READ editingValue)
    Q_PROPERTY(QVariant editingRecord READ editingRecord)
    Q_PROPERTY(QVariantList channelChoices READ channelChoices)
    Q_PROPERTY(QVariantList filterChannelChoices READ filterChannelChoices)
    Q_PROPERTY(QVariantList selectedIds READ selectedIdList)
    Q_PROPERTY(int selectedCount READ selectedCount)
    Q_PROPERTY(bool allSelected READ allSelected)
    Q_PROPERTY(QString replyType MEMBER replyType)
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(int storeCount READ storeCount)
    Q_PROPERTY(QString message MEMBER message)
public:
    enum Kind {
        initial,
        loadingKind,
        listData,
        channelData,
        changeStatusLoading,
        changeStatusSuccess,
        failed,
        viewList,
        viewEdit,
        viewAddResponder
    };
    Q_ENUM(Kind)
    enum View { listView, addView, editView };
    Q_ENUM(View)

    int kind = initial;
    int view = listView;
    // Every page so far; the last page's rows are `lastPage`.
    RowList<AutoReplyEntity> templates;
    QList<AutoReplyEntity> lastPage;
    bool loadingMore = false;
    bool hasMore = true;
    // A load failed: the view asks for no next page until the user asks again.
    bool pageFailed = false;
    int page = 1;
    // Every connected store of the seller.
    QList<ChannelStoreEntity> stores;
    bool isActive = false;
    QString replyType = QStringLiteral("responder");
    bool refreshPage = false;
    std::optional<AutoReplyEntity> editing;
    QString message;

    int count() const { return int(templates.size()); }
    bool loading() const { return kind == loadingKind; }
    int storeCount() const { return int(stores.size()); }
    QVariant editingValue() const {
        return editing ? QVariant(editing->toVariantMap()) : QVariant::fromValue(nullptr);
    }

    // The edited template as a record, for the form; null when none.
    QVariant editingRecord() const {
        return editing ? QVariant::fromValue(*editing) : QVariant::fromValue(nullptr);
    }
    // The channels of the seller's stores, without an item for all of them.
    QVariantList channelChoices() const { return auto_reply_choices::channels(stores); }
    // The same led by an item for all channels, for the filters.
    QVariantList filterChannelChoices() const {
        return auto_reply_choices::withAll(channelChoices());
    }
    QVariantList selectedIdList() const { return auto_reply_choices::idList(selectedIds()); }
    int selectedCount() const { return int(selectedIds().size()); }
    QList<qint64> selectedIds() const {
        QList<qint64> ids;
        for (const AutoReplyEntity& row : templates) {
            if (row.isSelected)
                ids.append(row.autoReplyId);
        }
        return ids;
    }
    bool allSelected() const { return !templates.isEmpty() && selectedIds().size() == count(); }

    AutoReplyState with(int next) const {
        AutoReplyState copy = *this;
        copy.kind = next;
        return copy;
    }

    bool operator==(const AutoReplyState&) const = default;
};
