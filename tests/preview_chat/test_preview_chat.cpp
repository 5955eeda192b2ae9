#include "core/services/http/network_access.h"
#include "cubits/ai_messages/ai_messages_cubit.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"
#include "feature/domain/usecases/chat_assistant/send_message_to_ai_use_case.h"
#include "support/appear_limit.h"
#include "support/inbox_action_fixture.h"
#include "support/manual_clock.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString previewPath = u"ai/preview/send-message"_s;

// A message as the screens read it: role, status, content and failure text.
QString shown(const AIMessageEntity& message) {
    QString text = message.role + u'/' + message.status.value_or(u"-"_s) + u'/' + message.content;
    if (message.errorMessage)
        text += u" !"_s + *message.errorMessage;
    return text;
}

QStringList shown(const AIMessagesState& state) {
    QStringList out;
    for (const AIMessageEntity& message : state.messages)
        out.append(shown(message));
    out.append(enumName(state.status));
    return out;
}

struct PreviewChat {
    InboxActionFixture fixture;
    ManualClock clock;
    AIMessagesCubit holder{fixture.get<SendMessageToAIUseCase>(), clock};
    QList<QStringList> states;
    PromptAIParam prompt;

    PreviewChat() {
        prompt.title = u"Toko Batik"_s;
        prompt.regularShippingTime = u"15:00"_s;
        QObject::connect(&holder, &CubitBase::stateChanged, &holder,
                         [this] { states.append(shown(holder.state())); });
    }
    qsizetype asked() const { return fixture.requestsTo(previewPath); }
    QJsonArray lastConversation() const {
        return fixture.lastBody(previewPath).value(u"content"_s).toArray();
    }
    // A whole send: the 500 ms to delivered, the reply, the 500 ms to the answer.
    bool send(const QString& text) {
        const qsizetype before = asked();
        holder.sendMessage(text, prompt);
        clock.advance(AIMessagesCubit::deliveredDelay);
        if (!answered(before))
            return false;
        clock.advance(AIMessagesCubit::answerDelay);
        return !holder.state().loading();
    }
    bool regenerate() {
        const qsizetype before = asked();
        holder.regenerateResponseAI(prompt);
        if (!answered(before))
            return false;
        clock.advance(AIMessagesCubit::regeneratedDelay);
        return !holder.state().loading();
    }
    // The reply has come: the answer waits for its delay, or the request failed.
    bool answered(qsizetype before) {
        return QTest::qWaitFor(
            [&] {
                return asked() > before &&
                       (!clock.pendingDelays().empty() || !holder.state().loading());
            },
            appearLimitMs);
    }
};

} // namespace

class PreviewChatTest : public QObject {
    Q_OBJECT

private slots:
    // A send publishes the question sending, delivered after 500 ms, the answer placeholder,
    // the question read on the reply, and 500 ms later the answer.
    void sendSequence() {
        PreviewChat chat;
        chat.holder.sendMessage(u"Kapan dikirim?"_s, chat.prompt);
        QCOMPARE(chat.states.size(), 1);
        chat.clock.advance(499ms);
        QCOMPARE(chat.states.size(), 1);
        QCOMPARE(chat.asked(), 0);
        chat.clock.advance(1ms);
        QTRY_COMPARE(chat.states.size(), 4);
        QCOMPARE(chat.clock.pendingDelays(), std::vector<Clock::Duration>{500ms});
        chat.clock.advance(500ms);
        const QString question = u"user/%1/Kapan dikirim?"_s;
        const QString answer =
            u"seller/delivered/Pesanan yang masuk sebelum pukul 15:00 kami kirim di hari yang sama ya kak."_s;
        QCOMPARE(chat.states, (QList<QStringList>{
                                  {question.arg(u"sending"_s), u"loading"_s},
                                  {question.arg(u"delivered"_s), u"loading"_s},
                                  {question.arg(u"delivered"_s), u"seller/typing/"_s, u"loading"_s},
                                  {question.arg(u"read"_s), u"seller/typing/"_s, u"loading"_s},
                                  {question.arg(u"read"_s), answer, u"loaded"_s},
                              }));
        // The request carried the conversation with the delivered question, no placeholder,
        // and the configuration.
        const QJsonArray sent = chat.lastConversation();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().toObject().value(u"status"_s).toString(), u"delivered"_s);
        QCOMPARE(chat.fixture.lastBody(previewPath).value(u"title"_s).toString(), u"Toko Batik"_s);
    }

    // A failed send marks its question with the failure text and drops the placeholder.
    void failedSend_data() {
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("server text") << ActionReply::refusedWithText << serverRefusalText;
        QTest::newRow("no server text") << ActionReply::refusedNoText << "failed";
        QTest::newRow("unreadable") << ActionReply::unreadable << "failed";
    }
    void failedSend() {
        QFETCH(ActionReply, reply);
        QFETCH(QString, text);
        PreviewChat chat;
        chat.fixture.useScreenLanguage(u"id"_s);
        chat.fixture.answerNext("POST", previewPath, reply);
        chat.holder.sendMessage(u"Halo"_s, chat.prompt);
        chat.clock.advance(500ms);
        QTRY_VERIFY(chat.holder.state().failed());
        QCOMPARE(chat.states.last(), (QStringList{u"user/failed/Halo !"_s + text, u"failed"_s}));
    }

    // An answer without any message is a failure too: the placeholder goes.
    void emptyAnswer() {
        PreviewChat chat;
        chat.fixture.backend().injectFault(
            "POST", previewPath,
            FakeFault::withStatus(200, R"({"status":200,"data":{"messages":[]}})").limitedTo(1));
        chat.holder.sendMessage(u"Halo"_s, chat.prompt);
        chat.clock.advance(500ms);
        QTRY_VERIFY(chat.holder.state().failed());
        QCOMPARE(chat.states.last(), (QStringList{u"user/failed/Halo !failed"_s, u"failed"_s}));
        QVERIFY(chat.clock.pendingDelays().empty());
    }

    // The next send carries the whole conversation, failed questions with their text and
    // answers included; every message has an id of its own.
    void conversationTravelsWhole() {
        PreviewChat chat;
        chat.fixture.answerNext("POST", previewPath, ActionReply::refusedWithText);
        chat.holder.sendMessage(u"Pertama"_s, chat.prompt);
        chat.clock.advance(500ms);
        QTRY_VERIFY(chat.holder.state().failed());
        QVERIFY(chat.send(u"Kedua"_s));
        QVERIFY(chat.send(u"Ukuran?"_s));
        const QJsonArray sent = chat.lastConversation();
        QCOMPARE(sent.size(), 4);
        QCOMPARE(sent.at(0).toObject().value(u"error_message"_s).toString(), serverRefusalText);
        QCOMPARE(sent.at(2).toObject().value(u"role"_s).toString(), u"seller"_s);
        QSet<qint64> ids;
        for (const AIMessageEntity& message : chat.holder.state().messages)
            ids.insert(message.id);
        QCOMPARE(ids.size(), chat.holder.state().messages.size());
    }

    // Regenerate asks again for the last question alone; the earlier answers stay on screen.
    void regenerateCutsTrailingAnswers() {
        PreviewChat chat;
        QVERIFY(chat.send(u"Halo"_s));
        QVERIFY(chat.regenerate());
        QVERIFY(chat.regenerate());
        const QJsonArray sent = chat.lastConversation();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().toObject().value(u"content"_s).toString(), u"Halo"_s);
        const QStringList last = chat.states.last();
        QCOMPARE(last.size(), 5);
        QCOMPARE(last.first(), u"user/read/Halo"_s);
        for (int i = 1; i <= 3; ++i)
            QVERIFY2(last.at(i).startsWith(u"seller/delivered/Halo kak"_s), qPrintable(last.at(i)));
        QCOMPARE(last.last(), u"loaded"_s);
    }

    // A failed regenerate drops its placeholder and marks the last message left, whatever its
    // role; on an empty conversation nothing is left to mark.
    void failedRegenerate() {
        PreviewChat chat;
        QVERIFY(chat.send(u"Halo"_s));
        chat.fixture.answerNext("POST", previewPath, ActionReply::refusedWithText);
        chat.holder.regenerateResponseAI(chat.prompt);
        QTRY_VERIFY(chat.holder.state().failed());
        const QStringList after = chat.states.last();
        QCOMPARE(after.size(), 3);
        QVERIFY(after.at(1).startsWith(u"seller/failed/Halo kak"_s));
        QVERIFY(after.at(1).endsWith(u" !"_s + serverRefusalText));

        PreviewChat empty;
        empty.holder.regenerateResponseAI(empty.prompt);
        QTRY_VERIFY(empty.holder.state().failed());
        QCOMPARE(empty.states,
                 (QList<QStringList>{{u"seller/typing/"_s, u"loading"_s}, {u"failed"_s}}));
        QCOMPARE(empty.lastConversation(), QJsonArray());
    }

    // A closed holder publishes nothing more: neither the reply nor a pending delay.
    void closedHolderStaysQuiet() {
        PreviewChat chat;
        chat.fixture.backend().injectFault("POST", previewPath, FakeFault::hanging().limitedTo(1));
        chat.holder.sendMessage(u"Halo"_s, chat.prompt);
        chat.clock.advance(500ms);
        QTRY_COMPARE(chat.fixture.backend().heldRequestCount(), 1);
        const qsizetype published = chat.states.size();
        chat.holder.close();
        QSignalSpy replies(&sharedNetworkAccessManager(), &QNetworkAccessManager::finished);
        chat.fixture.backend().releaseHeldRequests();
        QTRY_COMPARE(replies.size(), 1);
        chat.clock.advance(1s);
        QCOMPARE(chat.states.size(), published);
    }
};

PELNARI_TEST(PreviewChatTest)
#include "test_preview_chat.moc"
