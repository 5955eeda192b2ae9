#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The tenant's feature keys as the backend sent them, and the phone and desktop module
// entries they give the signed-in user (positions of MenuMobileEnum and MenuTabletEnum), or
// the failure's text.
struct FeaturesFlagState {
    Q_GADGET
    QML_VALUE_TYPE(featuresFlagState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QStringList keys MEMBER keys)
    Q_PROPERTY(QList<int> mobileMenus MEMBER mobileMenus)
    Q_PROPERTY(QList<int> tabletMenus MEMBER tabletMenus)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(bool failed READ failed)
public:
    enum Kind { init = 0, loading_ = 1, hasData_ = 2, failed_ = 3 };

    int kind = init;
    QStringList keys;
    QList<int> mobileMenus;
    QList<int> tabletMenus;
    QString message;

    bool loading() const { return kind == loading_; }
    bool hasData() const { return kind == hasData_; }
    bool failed() const { return kind == failed_; }
    bool operator==(const FeaturesFlagState&) const = default;
};
