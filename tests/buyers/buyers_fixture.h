/*
 * Builds a BuyersCubit on the app's own use cases, a fake HTTP backend and a manual clock, and
 * makes the JSON that backend answers with. Replies are queued as one-shot faults on the list
 * path, so a test calls answerNextList before the load that is to use it. The load then goes
 * through the real use cases, and the test reads the outcome from state() and the request from
 * lastListQuery().
 */
#pragma once

#include "cubits/buyers/buyers_cubit.h"
#include "feature/domain/usecases/chat/get_conversation_list_use_case.h"
#include "feature/domain/usecases/chat/unread_message_use_case.h"
#include "support/app_locator_fixture.h"
#include "support/manual_clock.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>
#include <memory>

inline const QString listPath = QStringLiteral("chat/session/list");

// One inbox row as the backend sends it.
inline QJsonObject rowJson(qint64 buyerId, const QString& sendDate = {}, qint64 storeId = 1) {
    // The colour does not fit a signed 32-bit integer: buyer 1 gets 2147483649, so parsing has to
    // go through a wider type.
    QJsonObject row{{QStringLiteral("buyer_id"), buyerId},
                    {QStringLiteral("store_id"), storeId},
                    {QStringLiteral("profileColor"), 0x80000000 + buyerId}};
    if (!sendDate.isEmpty())
        row.insert(QStringLiteral("send_date"), sendDate);
    return row;
}

inline QByteArray pageBody(const QList<QJsonObject>& rows, bool hasMore = false,
                           qint64 nextCursor = 0) {
    QJsonArray data;
    for (const QJsonObject& row : rows)
        data.append(row);
    QJsonObject body{{QStringLiteral("status"), 200},
                     {QStringLiteral("data"), data},
                     {QStringLiteral("has_more"), hasMore}};
    // A cursor of 0 leaves the key out, which is how a last page looks here.
    if (nextCursor)
        body.insert(QStringLiteral("next_cursor"), nextCursor);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

inline QList<QJsonObject> rowsOf(std::initializer_list<qint64> ids) {
    QList<QJsonObject> rows;
    for (qint64 id : ids)
        rows.append(rowJson(id));
    return rows;
}

// The holder over the app's locator and the fake backend, on a test clock.
struct BuyersFixture {
    AppLocatorFixture app;
    ManualClock clock;
    // Declared last so that it is destroyed first, while the clock and the use cases it was built
    // from still exist.
    std::unique_ptr<BuyersCubit> cubit;

    BuyersFixture() {
        app.signIn();
        cubit = std::make_unique<BuyersCubit>(app.get<GetConversationListUseCase>(),
                                              app.get<UnreadMessageUseCase>(), clock);
    }

    FakeBackend& backend() { return app.http.backend; }
    const BuyersState& state() const { return cubit->state(); }

    // The next list request answers with these rows.
    void answerNextList(const QList<QJsonObject>& rows, bool hasMore = false,
                        qint64 nextCursor = 0) {
        FakeFault fault = FakeFault::withStatus(200, pageBody(rows, hasMore, nextCursor));
        // Used up by a single request; without this the prepared rows would also answer the loads
        // that follow.
        fault.times = 1;
        backend().injectFault(listPath, fault);
    }
    // A first page of exactly these rows, under `param` (the initial query when none).
    void loadRows(const QList<QJsonObject>& rows, std::optional<ConversationParam> param = {}) {
        answerNextList(rows);
        // Without a param the second argument is true, so the load is a reset; with one it is a
        // new query.
        awaitTask(cubit->getConversationList(param, !param));
    }
    QList<qint64> buyerIds() const {
        QList<qint64> ids;
        for (const ConversationEntity& row : state().buyers)
            ids.append(row.buyerId);
        return ids;
    }
    // The pointer goes into the current list, so copy the row before a call that can change that
    // list. Null means that no row has this buyer.
    const ConversationEntity* row(qint64 buyerId) const {
        for (const ConversationEntity& row : state().buyers)
            if (row.buyerId == buyerId)
                return &row;
        return nullptr;
    }
    qsizetype listRequests() const { return app.http.backend.requestsTo(listPath).size(); }
    QUrlQuery lastListQuery() const {
        const auto requests = app.http.backend.requestsTo(listPath);
        return requests.isEmpty() ? QUrlQuery()
                                  : QUrlQuery(QString::fromUtf8(requests.last().query));
    }
    // True for a failed load as well, since it waits for any status but loading; check the status
    // itself where that matters.
    bool waitLoaded() {
        return QTest::qWaitFor([&] { return state().fetchStatus != DataStatusEnum::loading; },
                               10000);
    }
};
