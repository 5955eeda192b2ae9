#pragma once

#include "core/abstract/record_field_values.h"
#include "feature/domain/entities/group/group_entity.h"
#include "feature/domain/entities/quick_reply/quick_reply_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The last news of the template list: a first page under way, the rows of the page just
// loaded (not the rows so far: the list keeps those), every agent group of the account, or a
// failure with its text.
struct QuickReplyState {
    Q_GADGET
    QML_VALUE_TYPE(quickReplyState)
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(QVariant quickReplies READ quickReplyMaps)
    Q_PROPERTY(QVariant groups READ groupMaps)
    Q_PROPERTY(QString message MEMBER message)
public:
    enum Kind { initial, loadingFirstPage, hasData, groupData, failedLoad };
    Q_ENUM(Kind)

    Kind kind = initial;
    // hasData: the page the rows belong to.
    qint64 page = 0;
    QList<QuickReplyEntity> quickReplies;
    QList<GroupEntity> groups;
    QString message;
    // Counts the answers, so that a page read again, or a failure repeated, is news too.
    qint64 answer = 0;

    bool loading() const { return kind == loadingFirstPage; }
    bool failed() const { return kind == failedLoad; }
    QVariant quickReplyMaps() const { return record_values::toVariant(quickReplies); }
    QVariant groupMaps() const { return record_values::toVariant(groups); }

    bool operator==(const QuickReplyState&) const = default;
};
