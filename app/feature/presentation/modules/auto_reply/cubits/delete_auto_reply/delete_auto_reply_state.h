/*
 * A snapshot of one deletion for QML, in which kind names the phase and the flags are computed
 * from it, so they cannot contradict it; in init all three are false.
 */
#pragma once

#include "form/auto_reply_choices.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The last deletion of templates: under way, done (with the ids removed) or failed.
struct DeleteAutoReplyState {
    Q_GADGET
    QML_VALUE_TYPE(deleteAutoReplyState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool succeeded READ succeeded)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QVariantList ids READ idList)
    Q_PROPERTY(QString replyType MEMBER replyType)
    Q_PROPERTY(QString message MEMBER message)
public:
    enum Kind { init, loadingKind, success, failedKind };
    Q_ENUM(Kind)

    int kind = init;
    QString replyType;
    // Stays empty while loading and after a failure; the cubit fills it on success.
    QList<qint64> ids;
    QString message;

    bool loading() const { return kind == loadingKind; }
    bool succeeded() const { return kind == success; }
    bool failed() const { return kind == failedKind; }
    QVariantList idList() const { return auto_reply_choices::idList(ids); }

    // Compares ids and message too, so two successes with different ids are different states.
    bool operator==(const DeleteAutoReplyState&) const = default;
};
