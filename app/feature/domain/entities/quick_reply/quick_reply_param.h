#pragma once

#include "core/constants/enum_constans.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

// A quick-reply template as the form creates or edits it.
struct QuickReplyParam {
    Q_GADGET
    Q_PROPERTY(QString templateName MEMBER templateName)
    Q_PROPERTY(qint64 categoryId MEMBER categoryId)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString shortcutCode MEMBER shortcutCode)
    Q_PROPERTY(QString createdBy MEMBER createdBy)

public:
    // Empty for a new template.
    std::optional<qint64> frId;
    QString templateName;
    qint64 categoryId = 0;
    QString content;
    QString shortcutCode;
    std::optional<QString> image;
    ShareToGroupValueEnum shareTo = ShareToGroupValueEnum::onlyMe;
    // Kept while the form switches scope; sent only for the group scope.
    std::optional<qint64> groupId;
    // The author's e-mail, the empty text when no user is cached.
    QString createdBy;

    bool operator==(const QuickReplyParam&) const = default;

    // Body of both creating and editing: the id of an edited template travels in the path.
    QJsonObject toCreateJson() const;
    QJsonObject toJson() const;
};
