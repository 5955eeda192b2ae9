#pragma once

#include "reply_readers.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class ApiService;

// What the calls are made with: the seeded world of the fake backend, or what a real backend
// told us about itself.
struct EndpointWorld {
    // What a case needs from the world; a real backend may not have it.
    enum Need {
        buyer = 1 << 0,
        store = 1 << 1,
        channel = 1 << 2,
        order = 1 << 3,
        assistant = 1 << 4,
        category = 1 << 5,
        tenant = 1 << 6,
    };

    QString email;
    QString password;
    qint64 buyerId = 0;
    qint64 storeId = 0;
    qint64 channelId = 0;
    QString orderId;
    qint64 messageId = 0;
    qint64 tagId = 0;
    qint64 viewId = 0;
    qint64 assistantId = 0;
    qint64 categoryId = 0;
    qint64 quickReplyId = 0;
    qint64 autoReplyId = 0;
    qint64 groupId = 0;
    qint64 agentId = 0;
    QString tenantId;
    QString resetToken;
    QString agentEmail;
    // A small PNG on disk, for the uploads.
    QString imagePath;
    int known = 0;

    bool has(int needs) const { return (known & needs) == needs; }
};

// One endpoint: how the app calls it, what the backend must receive, and how the app reads
// the reply. Expectations hold for the fake backend's world.
struct EndpointCase {
    enum class Effect {
        // Changes nothing on the backend: also run against a real one.
        read,
        // Changes the backend in a way the test cannot undo: fake backend only.
        write,
    };

    QByteArray name;
    std::function<QCoro::Task<QJsonObject>(ApiService&, const EndpointWorld&)> call;
    QByteArray method;
    // As sent: percent-encoded segments.
    QString path;
    // As sent, percent-encoded; empty for none.
    QByteArray query;
    // The JSON body, none when nothing is sent; ignored for a multipart upload.
    std::optional<QJsonObject> body;
    Effect effect = Effect::read;
    ReplyReader read;
    int needs = 0;
    bool multipart = false;
    // Runs first, when the call needs something the world does not have yet; its requests
    // are not the endpoint's.
    std::function<void(ApiService&, EndpointWorld&)> prepare = {};
};

// A JSON object from one line of JSON text.
QJsonObject jsonObject(const char* text);

// The seeded world the fake backend starts with.
EndpointWorld fakeWorld(const QString& imagePath);

QList<EndpointCase> accountCases();
QList<EndpointCase> chatCases();
QList<EndpointCase> labelCases();
QList<EndpointCase> commerceCases();
QList<EndpointCase> assistantCases();
QList<EndpointCase> teamCases();
// Every case above, in catalogue order.
const QList<EndpointCase>& endpointCases();
