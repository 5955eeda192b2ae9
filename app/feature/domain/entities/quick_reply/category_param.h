#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// A category as the form creates or renames it; the id travels in the path.
struct CategoryParam {
    Q_GADGET
    Q_PROPERTY(qint64 categoryId MEMBER categoryId)
    Q_PROPERTY(QString categoryName MEMBER categoryName)

public:
    // 0 for a new category.
    qint64 categoryId = 0;
    QString categoryName;

    bool operator==(const CategoryParam&) const = default;

    QJsonObject toJSON() const;
};
