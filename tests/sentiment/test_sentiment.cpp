/*
 * Runs the cubit that holds the negative-sentiment count against a fake backend, and checks its
 * state after good, refused, unreadable and count-less answers. The expected count is not written
 * down but recounted from the backend's own conversation rows. Refreshes are awaited one by one in
 * the first two tests. The watching test moves a manual clock instead and counts the requests that
 * reach the count path.
 */
#include "cubits/sentiment_count/sentiment_count_cubit.h"
#include "feature/domain/usecases/chat/get_sentiment_count_use_case.h"
#include "support/inbox_action_fixture.h"
#include "support/manual_clock.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

const QString countPath = QStringLiteral("chat/metrics/sentiment-count");

// Each comparison adds 1 or 0, so rows without a sentiment, or with another one, leave the total
// alone.
qint64 negativeCount(const FakeWorld& world) {
    qint64 count = 0;
    for (const QJsonObject& row : world.conversations.rows())
        count += row.value(QStringLiteral("sentiment")).toString() == QLatin1String("negative");
    return count;
}

} // namespace

class SentimentTest : public QObject {
    Q_OBJECT

private slots:
    void failedRefreshKeepsTheCount_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<QString>("message");

        QTest::newRow("server text") << "en" << ActionReply::refusedWithText << serverRefusalText;
        // An unreadable reply has no text to show, so the cubit supplies its own in the screen's
        // language, or the bare "failed" when the language is empty.
        QTest::newRow("unreadable, en")
            << "en" << ActionReply::unreadable << "Failed to Update Negative Sentiment";
        QTest::newRow("unreadable, id")
            << "id" << ActionReply::unreadable << "Gagal Perbarui Negative Sentiment";
        QTest::newRow("unreadable, no screen") << "" << ActionReply::unreadable << "failed";
    }

    void failedRefreshKeepsTheCount() {
        QFETCH(QString, language);
        QFETCH(ActionReply, reply);
        QFETCH(QString, message);

        InboxActionFixture fixture;
        fixture.useScreenLanguage(language);
        ManualClock clock;
        SentimentCountCubit cubit(fixture.get<GetSentimentCountUseCase>(),
                                  fixture.get<AccountHelper>(), clock);
        QCOMPARE(cubit.state().count, std::nullopt);

        awaitTask(cubit.updateSentimentCount());
        const qint64 negative = negativeCount(fixture.backend().world());
        QCOMPARE(cubit.state().count, negative);

        // The prepared answer serves one request: the last refresh in this test, with nothing
        // prepared, succeeds again.
        fixture.answerNext("GET", countPath, reply);
        awaitTask(cubit.updateSentimentCount());
        QCOMPARE(cubit.state().count, negative);
        QCOMPARE(cubit.state().message, message);

        // A refusal without a text keeps the text shown.
        const std::optional<qint64> time = cubit.state().time;
        fixture.answerNext("GET", countPath, ActionReply::refusedNoText);
        awaitTask(cubit.updateSentimentCount());
        QCOMPARE(cubit.state().message, message);
        // Both sides are optionals and an empty one sorts below any value, so a refresh that left
        // no time would fail here.
        QVERIFY(cubit.state().time > time);

        awaitTask(cubit.updateSentimentCount());
        QCOMPARE(cubit.state().message, std::nullopt);
        QCOMPARE(cubit.state().count, negative);
    }

    void replyWithoutCount() {
        InboxActionFixture fixture;
        ManualClock clock;
        SentimentCountCubit cubit(fixture.get<GetSentimentCountUseCase>(),
                                  fixture.get<AccountHelper>(), clock);
        awaitTask(cubit.updateSentimentCount());
        QVERIFY(cubit.state().count);

        // A success status whose data lacks the count. Unlike a failed refresh, which keeps the
        // old number, this clears it and leaves no message.
        FakeFault empty = FakeFault::withStatus(200, R"({"status":200,"data":{}})");
        empty.times = 1;
        fixture.backend().injectFault("GET", countPath, empty);
        awaitTask(cubit.updateSentimentCount());
        QCOMPARE(cubit.state().count, std::nullopt);
        QCOMPARE(cubit.state().message, std::nullopt);
    }

    // Watched, it refreshes at once and then every 60 s while a user is signed in.
    void watching() {
        InboxActionFixture fixture;
        fixture.cacheSeedUser();
        ManualClock clock;
        SentimentCountCubit cubit(fixture.get<GetSentimentCountUseCase>(),
                                  fixture.get<AccountHelper>(), clock);
        const auto asked = [&] { return fixture.requestsTo(countPath); };
        // The requests before one more, answered: an earlier one has reached the backend first.
        const auto askedBeforeTheNext = [&] {
            // The probe's own request is the one subtracted on return. If no count arrives within
            // 10 seconds the result is -1, which matches no expected number.
            SentimentCountCubit next(fixture.get<GetSentimentCountUseCase>(),
                                     fixture.get<AccountHelper>(), clock);
            next.refresh();
            if (!QTest::qWaitFor([&] { return next.state().count.has_value(); }, 10000))
                return -1;
            return int(asked()) - 1;
        };

        cubit.startWatching();
        QTRY_VERIFY(cubit.state().count);
        // Each step waits for its request before the clock moves on, so the requests add up one at
        // a time: 1 at the start, 2, then 3.
        clock.advance(std::chrono::seconds(60));
        QTRY_COMPARE(asked(), 2);
        clock.advance(std::chrono::seconds(60));
        QTRY_COMPARE(asked(), 3);

        // With no user cached, two more 60-second periods pass without a request. The user is put
        // back before the probe asks.
        fixture.get<AccountHelper>().reset();
        clock.advance(std::chrono::seconds(120));
        fixture.cacheSeedUser();
        QCOMPARE(askedBeforeTheNext(), 3);

        cubit.close();
        clock.advance(std::chrono::seconds(120));
        // Three requests from watching plus one from the first probe make 4. A closed cubit that
        // kept its timer would push this higher.
        QCOMPARE(askedBeforeTheNext(), 4);
    }
};

PELNARI_TEST(SentimentTest)
#include "test_sentiment.moc"
