#pragma once

#include "feature/domain/entities/chat_assistant/chart_entity.h"

#include <QObject>
#include <QString>

// One editable size-chart row of the template form. Rows are told apart by identity, not by
// their texts, so two empty rows stay two rows.
class ChartFieldEntity : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)

public:
    explicit ChartFieldEntity(const ChartEntity& initial = {}, QObject* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QString description() const { return m_description; }
    void setDescription(const QString& description);

    // The chart with the two current texts.
    ChartEntity toEntity() const;

signals:
    void nameChanged();
    void descriptionChanged();

private:
    QString m_name;
    QString m_description;
};
