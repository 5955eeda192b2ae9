#pragma once

#include "core/abstract/record_field_values.h"
#include "feature/domain/entities/quick_reply/category_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The last news of the categories. Two kinds of readers share it: those of every category
// (allDataLoading, allData) and those of one page (loadingFirstPage, hasData); each ignores
// the other kind. A failure ends either.
struct CategoryQuickReplyState {
    Q_GADGET
    QML_VALUE_TYPE(categoryQuickReplyState)
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(QVariant categories READ categoryMaps)
    Q_PROPERTY(QString message MEMBER message)
public:
    enum Kind { init, loadingFirstPage, allDataLoading, allData, hasData, failedLoad };
    Q_ENUM(Kind)

    Kind kind = init;
    // hasData: the page the categories belong to.
    qint64 page = 0;
    QList<CategoryEntity> categories;
    QString message;
    // Counts the answers, so that a page read again, or a failure repeated, is news too.
    qint64 answer = 0;

    QVariant categoryMaps() const { return record_values::toVariant(categories); }

    bool operator==(const CategoryQuickReplyState&) const = default;
};
