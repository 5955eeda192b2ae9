#pragma once

#include "feature/domain/entities/version/app_version_entity.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The latest published desktop version: init, loading, or has-data with the version record
// (none when the fetch failed or found nothing). It never ends in a failure.
struct AppVersionState {
    Q_GADGET
    QML_VALUE_TYPE(appVersionState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(bool hasVersion READ hasVersion)
    Q_PROPERTY(QString version READ version)
    Q_PROPERTY(QVariantMap record READ record)
public:
    enum Kind { init = 0, loading_ = 1, hasData_ = 2 };

    int kind = init;
    std::optional<AppVersionEntity> entity;

    bool hasData() const { return kind == hasData_; }
    bool hasVersion() const { return entity.has_value(); }
    // The entity's version text; empty without one.
    QString version() const { return entity ? entity->version.value_or(QString()) : QString(); }
    // The entity's fields by their JSON names, for the update prompts; empty without one.
    QVariantMap record() const { return entity ? entity->toJson().toVariantMap() : QVariantMap(); }
    bool operator==(const AppVersionState&) const = default;
};
