/*
 * Runs the suggestion cubit and the AI switch cubit against the fixture's fake backend and
 * compares the states they publish. A test names the current buyer, arms a reply or fault for an
 * endpoint, starts the cubit's task, waits for it and then reads the state. The order matters: a
 * fault must be armed before the request it is meant for, and the current buyer decides whether an
 * answer may show. The tests of late answers hold a request at the backend, move the cubit to
 * another buyer, release the request and check that the state stays as it was.
 */
#include "cubits/ai_assist/ai_assist_cubit.h"
#include "cubits/ai_setting/ai_setting_cubit.h"
#include "feature/domain/usecases/chat/get_ai_chat_assist_use_case.h"
#include "support/gateway_faults.h"
#include "support/inbox_action_fixture.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The {buyerId} placeholder stays in the pattern, so one pattern matches the seed buyers as well
// as the unknown buyer 1.
const QString assistPattern = QStringLiteral("chat/session/{buyerId}/ai-chat-assist");
const QString settingPattern = QStringLiteral("chat/session/{buyerId}/ai-chat-setting");

// Seed buyers: AI answers 90001, not 90002.
constexpr qint64 aiOnBuyer = 90001;
constexpr qint64 aiOffBuyer = 90002;

// Parks the next matching request at the backend until releaseHeldRequests() is called. The limit
// of one lets later requests to the same endpoint get their normal answer. Wait for
// heldRequestCount() to reach 1 before changing the cubit, because the request may not have
// arrived when the cubit's call returns.
void holdNext(InboxActionFixture& fixture, const QByteArray& method, const QString& pattern) {
    fixture.backend().injectFault(method, pattern, FakeFault::hanging().limitedTo(1));
}

} // namespace

class AIStateTest : public QObject {
    Q_OBJECT

private slots:
    void suggestions_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<bool>("withoutData");
        QTest::addColumn<QString>("status");
        // For a loaded state, the number of suggestions (the seed gives two); else the text.
        QTest::addColumn<QString>("expected");

        QTest::newRow("served") << "en" << ActionReply::served << false << "loaded"
                                << "2";
        // A 200 reply that lacks the data key counts as loaded with an empty list, not as a
        // failure.
        QTest::newRow("reply without data") << "en" << ActionReply::served << true << "loaded"
                                            << "0";
        QTest::newRow("server text")
            << "en" << ActionReply::refusedWithText << false << "failed" << serverRefusalText;
        // With no text from the server the cubit falls back on its own sentence in the screen
        // language.
        QTest::newRow("server without text, en")
            << "en" << ActionReply::refusedNoText << false << "failed"
            << "Failed get data Suggestion AI";
        QTest::newRow("unreadable, id") << "id" << ActionReply::unreadable << false << "failed"
                                        << "Gagal dapatkan data Saran AI";
        // An empty language leaves no translated sentence to use, so the message is the bare word.
        QTest::newRow("unreadable, no screen") << "" << ActionReply::unreadable << false << "failed"
                                               << "failed";
    }

    void suggestions() {
        QFETCH(QString, language);
        QFETCH(ActionReply, reply);
        QFETCH(bool, withoutData);
        QFETCH(QString, status);
        QFETCH(QString, expected);
        InboxActionFixture fixture;
        fixture.useScreenLanguage(language);
        fixture.answerNext("GET", assistPattern, reply);
        if (withoutData) {
            // The body is valid JSON with a success status and differs from a normal answer in
            // having no data. The fault is used up by the one request this test makes.
            FakeFault empty = FakeFault::withStatus(200, R"({"status":200,"message":"OK"})");
            fixture.backend().injectFault("GET", assistPattern, empty.limitedTo(1));
        }
        AIAssistCubit cubit(fixture.get<GetAIChatAssistUseCase>());
        cubit.setCurrentBuyerId(aiOnBuyer);
        QList<AIAssistState> states;
        // Copies the state at every signal. By the time the task has finished the cubit holds the
        // outcome alone, so the loading state could not be checked without this list.
        connect(&cubit, &CubitBase::stateChanged, this, [&] { states.append(cubit.state()); });

        awaitTask(cubit.getAIChatAssist(aiOnBuyer));

        // One state for loading and one for the outcome: an extra signal, or an outcome without a
        // loading state before it, fails here.
        QCOMPARE(states.size(), 2);
        QVERIFY(states.first().loading());
        QCOMPARE(enumName(cubit.state().status), status);
        // The state decides how the expected column is read: with data, "2" is compared with the
        // list size; without data, the column is the message text.
        if (cubit.state().hasData()) {
            QCOMPARE(QString::number(cubit.state().suggestions.size()), expected);
            for (const AIAssistEntity& suggestion : cubit.state().suggestions)
                QVERIFY(!suggestion.content.value_or(QString()).isEmpty());
        } else {
            QCOMPARE(cubit.state().message, expected);
        }
    }

    // The agent moves to another buyer, or away, while suggestions are under way: the late
    // answer never shows, whether it succeeded or failed.
    void lateSuggestionsNeverShow_data() {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("fails");
        // The column named fails picks the buyer asked about, as no fault is injected here: a
        // buyer the backend does not know makes the released request fail by itself.
        QTest::newRow("other buyer, answer") << false << false;
        QTest::newRow("other buyer, failure") << false << true;
        QTest::newRow("reset, answer") << true << false;
    }

    void lateSuggestionsNeverShow() {
        QFETCH(bool, reset);
        QFETCH(bool, fails);
        InboxActionFixture fixture;
        AIAssistCubit cubit(fixture.get<GetAIChatAssistUseCase>());
        // The backend knows no buyer 1: its answer is a failure.
        const qint64 staleBuyer = fails ? 1 : aiOnBuyer;
        cubit.setCurrentBuyerId(staleBuyer);
        holdNext(fixture, "GET", assistPattern);
        // Started but not awaited: the answer is held, so waiting here would not end. The task is
        // kept to be awaited after the release.
        QCoro::Task<> late = cubit.getAIChatAssist(staleBuyer);
        // The request must have reached the backend before the buyer changes. Otherwise the test
        // would cover a change made before sending, not an answer that comes late.
        QTRY_COMPARE(fixture.backend().heldRequestCount(), 1);

        if (reset)
            cubit.reset();
        // The reset row names a new buyer too, so a late answer meets a cubit that is in use
        // again, not one without a buyer.
        cubit.setCurrentBuyerId(aiOffBuyer);
        fixture.backend().releaseHeldRequests();
        // Without this wait the comparison below could pass merely because the answer had not been
        // handled yet.
        awaitTask(std::move(late));

        // Equality with a default state also shows that the loading state of the abandoned request
        // has gone.
        QCOMPARE(cubit.state(), AIAssistState{});
    }

    void loadSetting_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("current");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("hasSetting");
        QTest::addColumn<QVariant>("message"); // null: none

        // A variant holding nullptr reports isNull(), which the test reads as "expect no
        // messageError".
        const QVariant none = QVariant::fromValue(nullptr);
        QTest::newRow("current buyer")
            << "en" << true << ActionReply::served << "loaded" << true << none;
        // The answer for 90001 is a good one, but 90002 is current, so the state ends idle and
        // without a setting.
        QTest::newRow("another buyer by now")
            << "en" << false << ActionReply::served << "idle" << false << none;
        QTest::newRow("server text") << "en" << true << ActionReply::refusedWithText << "failed"
                                     << false << QVariant(serverRefusalText);
        // A refusal without text leaves the message out, whereas the unreadable answers below get
        // a translated sentence.
        QTest::newRow("server without text")
            << "en" << true << ActionReply::refusedNoText << "failed" << false << none;
        QTest::newRow("unreadable, en") << "en" << true << ActionReply::unreadable << "failed"
                                        << false << QVariant("Failed get data AI");
        QTest::newRow("unreadable, id") << "id" << true << ActionReply::unreadable << "failed"
                                        << false << QVariant("Gagal dapatkan data AI");
    }

    void loadSetting() {
        QFETCH(QString, language);
        QFETCH(bool, current);
        QFETCH(ActionReply, reply);
        QFETCH(QString, status);
        QFETCH(bool, hasSetting);
        QFETCH(QVariant, message);
        InboxActionFixture fixture;
        fixture.useScreenLanguage(language);
        fixture.answerNext("GET", settingPattern, reply);
        AISettingCubit cubit(fixture.app.locator);
        // The request further down is for aiOnBuyer in every row; what varies is whether that
        // buyer is the current one.
        cubit.setCurrentBuyerId(current ? aiOnBuyer : aiOffBuyer);
        QList<AISettingState> states;
        connect(&cubit, &CubitBase::stateChanged, this, [&] { states.append(cubit.state()); });

        awaitTask(cubit.getAIChatSetting(aiOnBuyer));

        // The loading state already holds a setting, a placeholder with no template and with the
        // switch position unset. Unset differs from false: the position is not known yet.
        QVERIFY(states.first().loading());
        QCOMPARE(states.first().setting->hasTemplate, false);
        QCOMPARE(states.first().setting->isAiActive, std::nullopt);
        QCOMPARE(enumName(cubit.state().fetchStatus), status);
        // The placeholder does not outlive the request. After a failure, or an answer for another
        // buyer, there is no setting left.
        QCOMPARE(cubit.state().setting.has_value(), hasSetting);
        if (hasSetting)
            QCOMPARE(cubit.state().setting->isAiActive, true);
        QCOMPARE(cubit.state().messageError.has_value(), !message.isNull());
        if (!message.isNull())
            QCOMPARE(*cubit.state().messageError, message.toString());
    }

    void switchAI_data() {
        QTest::addColumn<bool>("loadFirst"); // the setting of the AI-off seed buyer
        QTest::addColumn<bool>("active");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<bool>("shownAfter");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("nonactiveDetails");
        QTest::addColumn<QString>("message"); // empty: none

        // No setting is loaded, so the cubit has to build one from the requested position alone.
        QTest::newRow("on without a loaded setting")
            << false << true << ActionReply::served << true << "loaded" << false << "";
        QTest::newRow("off, stored with who and when")
            << true << false << ActionReply::served << false << "loaded" << true << "";
        // Going back means the opposite of what was asked for, not what the server holds. This
        // buyer is off in the seed and nothing was loaded, yet a refused "off" ends as on.
        QTest::newRow("off refused with a text: back on")
            << false << false << ActionReply::refusedWithText << true << "failed" << false
            << serverRefusalText;
        QTest::newRow("on refused without a text: back off")
            << true << true << ActionReply::refusedNoText << false << "failed" << false
            << "Failed to update AI";
        QTest::newRow("on, unreadable answer: back off")
            << true << true << ActionReply::unreadable << false << "failed" << false
            << "Failed to update AI";
    }

    void switchAI() {
        QFETCH(bool, loadFirst);
        QFETCH(bool, active);
        QFETCH(ActionReply, reply);
        QFETCH(bool, shownAfter);
        QFETCH(QString, status);
        QFETCH(bool, nonactiveDetails);
        QFETCH(QString, message);
        InboxActionFixture fixture;
        fixture.useScreenLanguage(QStringLiteral("en"));
        AISettingCubit cubit(fixture.app.locator);
        cubit.setCurrentBuyerId(aiOffBuyer);
        // Establishes the off position from the server, so that the rows that switch on start from
        // a loaded setting.
        if (loadFirst) {
            awaitTask(cubit.getAIChatSetting(aiOffBuyer));
            QCOMPARE(cubit.state().isAiActive(), false);
        }
        fixture.answerNext("PUT", settingPattern, reply);
        // Connected after the optional load, so the states of that load are not counted and the
        // two expected below belong to the switch.
        QList<AISettingState> states;
        connect(&cubit, &CubitBase::stateChanged, this, [&] { states.append(cubit.state()); });

        awaitTask(cubit.setAIChatSetting(active, aiOffBuyer));

        // The new position shows at once.
        QVERIFY(states.first().loading());
        QCOMPARE(states.first().setting->isAiActive, active);
        if (!loadFirst)
            QCOMPARE(*states.first().setting, (AIChatSettingEntity{active, {}, {}, {}}));
        // The new position is published with the loading state and the outcome follows as the
        // second state.
        QCOMPARE(states.size(), 2);
        QCOMPARE(cubit.state().isAiActive(), shownAfter);
        QCOMPARE(enumName(cubit.state().fetchStatus), status);
        // Who and when come with the server's answer to switching off. The first state lacks them,
        // and the rows that end as on have none.
        QCOMPARE(cubit.state().setting->nonactiveAiAt.has_value(), nonactiveDetails);
        QCOMPARE(cubit.state().setting->nonactiveAiBy.has_value(), nonactiveDetails);
        QCOMPARE(cubit.state().messageText(), message);
        // The whole body is compared, so an additional key sent along with "active" would fail the
        // test too.
        const QJsonObject body =
            fixture.lastBody(QStringLiteral("chat/session/%1/ai-chat-setting").arg(aiOffBuyer));
        QCOMPARE(body, (QJsonObject{{QStringLiteral("active"), active}}));
    }

    // After a lost answer the switch shows the setting the server holds, read again; a plain
    // failure flips it back, and a setting that cannot be read keeps the choice. Either lost
    // answer says the change may have been saved.
    void switchAfterALostAnswer_data() {
        QTest::addColumn<FakeFault>("writeFault");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<bool>("shownAfter");
        QTest::addColumn<bool>("storedAfter");
        const FakeFault storedThenLost = gateway_faults::storedThenPage();
        const FakeFault lostUnstored = gateway_faults::pageNothingStored();
        // A 500 is a plain refusal: asked for off, the switch flips back to on without needing
        // another read.
        QTest::newRow("500, nothing stored: back on")
            << FakeFault::withStatus(500, R"({"status":500})") << false << true << true;
        QTest::newRow("stored, then a gateway page: off as stored")
            << storedThenLost << false << false << false;
        QTest::newRow("gateway page, nothing stored: on as held")
            << lostUnstored << false << true << true;
        // The stored value is still on, but the read after the lost answer fails as well, so the
        // chosen off stays on show. This is the row where the shown and the stored positions
        // differ.
        QTest::newRow("gateway page, setting unreadable: off as chosen")
            << lostUnstored << true << false << true;
    }

    void switchAfterALostAnswer() {
        QFETCH(FakeFault, writeFault);
        QFETCH(bool, readFails);
        QFETCH(bool, shownAfter);
        QFETCH(bool, storedAfter);
        InboxActionFixture fixture;
        fixture.useScreenLanguage(QStringLiteral("en"));
        AISettingCubit cubit(fixture.app.locator);
        cubit.setCurrentBuyerId(aiOnBuyer);
        // This load brings the template flag checked at the end, and it has to be finished before
        // the read fault is armed.
        awaitTask(cubit.getAIChatSetting(aiOnBuyer));
        QVERIFY(cubit.state().isAiActive());
        fixture.backend().injectFault("PUT", settingPattern, writeFault.limitedTo(1));
        // The fault lasts for one GET. Armed before the first load it would be spent there, and
        // the read after the lost answer would succeed.
        if (readFails)
            fixture.backend().injectFault(
                "GET", settingPattern,
                FakeFault::withStatus(500, R"({"status":500})").limitedTo(1));

        awaitTask(cubit.setAIChatSetting(false, aiOnBuyer));

        // Looks at the backend's own data, not at the cubit, to tell what was stored from what is
        // shown. A buyer that is not found counts as not active.
        const QJsonObject* held = fixture.backend().world().buyerDetails.find(aiOnBuyer);
        QCOMPARE(held && held->value(QStringLiteral("is_ai_active")).toBool(), storedAfter);
        QCOMPARE(cubit.state().isAiActive(), shownAfter);
        // The state is failed in every row, even where the change was stored and the switch shows
        // it.
        QVERIFY(cubit.state().failed());
        QVERIFY(cubit.state().hasTemplate());
        // The 500 row is left out: there the change is known to have failed, so the text about an
        // unknown outcome does not apply.
        if (writeFault.status == 504) {
            QCOMPARE(cubit.state().messageText(), qtTrId("error_outcome_unknown"));
            // Off as stored: who switched it off and when, as the server says.
            QCOMPARE(cubit.state().setting->nonactiveAiBy.has_value(), !storedAfter && !readFails);
        }
    }

    // Switching on clears who switched off and when, though the loaded setting had them.
    void switchOnClearsTheOffDetails() {
        InboxActionFixture fixture;
        AISettingCubit cubit(fixture.app.locator);
        cubit.setCurrentBuyerId(aiOnBuyer);
        awaitTask(cubit.setAIChatSetting(false, aiOnBuyer));
        // Reads the setting again so that the off details come from the server's stored record
        // before they are cleared.
        awaitTask(cubit.getAIChatSetting(aiOnBuyer));
        QVERIFY(cubit.state().setting->nonactiveAiAt.has_value());

        awaitTask(cubit.setAIChatSetting(true, aiOnBuyer));

        QVERIFY(cubit.state().loaded());
        QCOMPARE(cubit.state().setting->isAiActive, true);
        QCOMPARE(cubit.state().setting->nonactiveAiAt, std::nullopt);
        QCOMPARE(cubit.state().setting->nonactiveAiBy, std::nullopt);
    }

    // A change answered after the agent moved to another buyer changes nothing there, and a
    // failure of it flips nothing back.
    void lateSwitchAnswerIsDropped_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("success") << false;
        QTest::newRow("failure") << true;
    }

    void lateSwitchAnswerIsDropped() {
        QFETCH(bool, fails);
        InboxActionFixture fixture;
        AISettingCubit cubit(fixture.app.locator);
        // The backend knows no buyer 1: its answer is a failure.
        const qint64 staleBuyer = fails ? 1 : aiOffBuyer;
        cubit.setCurrentBuyerId(staleBuyer);
        holdNext(fixture, "PUT", settingPattern);
        QCoro::Task<> late = cubit.setAIChatSetting(true, staleBuyer);
        QTRY_COMPARE(fixture.backend().heldRequestCount(), 1);

        // Reset, move to the other buyer and load its setting, all while the PUT is still held.
        // The GET passes because the hold was set for PUT.
        cubit.reset();
        cubit.setCurrentBuyerId(aiOnBuyer);
        awaitTask(cubit.getAIChatSetting(aiOnBuyer));
        // The whole state is kept, so a change in a message or status is noticed as well as one in
        // the switch position.
        const AISettingState shown = cubit.state();
        fixture.backend().releaseHeldRequests();
        awaitTask(std::move(late));

        QCOMPARE(cubit.state(), shown);
        // A failed "on" would flip the switch to off, so seeing it on shows that the failure row
        // flipped nothing back.
        QVERIFY(cubit.state().isAiActive());
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
PELNARI_TEST(AIStateTest)
#include "test_ai_state.moc"
