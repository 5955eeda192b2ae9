#pragma once

#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

struct RequestFailure;

// The state of one assistant call (load one configuration, create, update, delete): not
// started, under way (with the id or ids asked for), succeeded (with the configuration, or the
// deleted ids) or failed with its text (and, for a load, the id asked for). It stays until the
// next call starts.
struct AssistantCallState {
    Q_GADGET
    QML_VALUE_TYPE(assistantCallState)
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool succeeded READ succeeded)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QVariant detail READ detailMap)
    Q_PROPERTY(QString message MEMBER message)
public:
    enum Kind { init, calling, success, failure };
    Q_ENUM(Kind)

    Kind kind = init;
    std::optional<qint64> id;
    QList<qint64> ids;
    std::optional<ChatAssistantDetailEntity> detail;
    QString message;

    bool loading() const { return kind == calling; }
    bool succeeded() const { return kind == success; }
    bool failed() const { return kind == failure; }
    QVariant detailMap() const { return detail ? QVariant(detail->toVariantMap()) : QVariant(); }

    static AssistantCallState loadingFor(std::optional<qint64> id = std::nullopt,
                                         QList<qint64> ids = {});
    static AssistantCallState succeededWith(std::optional<ChatAssistantDetailEntity> detail,
                                            QList<qint64> ids = {});
    // The server's text, else the fixed text `textId`; "failed" without a screen.
    static AssistantCallState failedWith(const RequestFailure& failure, const char* textId,
                                         std::optional<qint64> id = std::nullopt);

    bool operator==(const AssistantCallState&) const = default;
};
