#pragma once

#include "core/abstract/row_list.h"
#include "feature/domain/entities/store/channel_store_entity.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The stores whose marketplace authorisation expires or has expired, with the backend's count
// of them, and what the last request for them or for an authorisation is doing. A failure
// keeps the stores and the total that were shown.
struct ChannelState {
    Q_GADGET
    QML_VALUE_TYPE(channelState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(int total MEMBER total)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(bool busy READ busy)
public:
    enum Kind {
        initial,
        storesIssueLoading,
        storesIssueHasData,
        connectLoading,
        connectSuccess,
        renewLoading,
        failed
    };
    Q_ENUM(Kind)

    int kind = initial;
    RowList<ChannelStoreEntity> stores;
    int total = 0;

    int count() const { return int(stores.size()); }
    // Covers the re-authorisation list.
    bool busy() const {
        return kind == storesIssueLoading || kind == connectLoading || kind == renewLoading;
    }
    ChannelState with(int next) const {
        ChannelState copy = *this;
        copy.kind = next;
        return copy;
    }

    bool operator==(const ChannelState&) const = default;
};
