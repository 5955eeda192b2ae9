#pragma once

#include "core/abstract/record_field_values.h"
#include "feature/domain/entities/group/group_entity.h"
#include "feature/domain/entities/quick_reply/category_entity.h"
#include "feature/domain/entities/quick_reply/quick_reply_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The template list of a quick-reply screen: the rows so far, the last page asked for and
// whether more may come, the applied filter, the agent groups for the form, and every
// category for the filter's choice.
struct QuickReplyListState {
    Q_GADGET
    QML_VALUE_TYPE(quickReplyListState)
    Q_PROPERTY(bool hasMore MEMBER hasMore)
    Q_PROPERTY(QString categoryKey READ categoryKey)
    Q_PROPERTY(QString search MEMBER search)
    Q_PROPERTY(bool isFiltered READ isFiltered)
    Q_PROPERTY(bool loading MEMBER loading)
    Q_PROPERTY(bool loadingMore MEMBER loadingMore)
    Q_PROPERTY(bool failed MEMBER failed)
    Q_PROPERTY(bool empty READ empty)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QVariant groups READ groupChoices)
    Q_PROPERTY(bool categoriesLoading MEMBER categoriesLoading)
    Q_PROPERTY(QVariant categoryChoices READ categoryChoiceList)
    Q_PROPERTY(QString categoryName READ categoryName)
public:
    QList<QuickReplyEntity> quickReplies;
    qint64 page = 1;
    bool hasMore = true;
    qint64 categoryId = -1;
    QString search;
    bool loading = false;
    bool loadingMore = false;
    // The last page failed: the list shows the error in the rows' place until the next answer.
    bool failed = false;
    QString message;
    QList<GroupEntity> groups;
    bool categoriesLoading = false;
    QList<CategoryEntity> categories;

    // The applied category as a choice key; empty for every category.
    QString categoryKey() const {
        return categoryId == -1 ? QString() : QString::number(categoryId);
    }
    bool isFiltered() const { return !search.isEmpty() || categoryId != -1; }
    bool empty() const { return !loading && !failed && quickReplies.isEmpty(); }
    // {key, label} of every group, for the form's group choice.
    QVariant groupChoices() const;
    // {key, label} of every category but -1, for the filter's choice.
    QVariant categoryChoiceList() const;
    // The applied category's name; empty for all categories.
    QString categoryName() const;

    bool operator==(const QuickReplyListState&) const = default;
};
