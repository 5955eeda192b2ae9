/*
 * Runs one table of list operations through two checks. Each entry pairs a RemoteDataSource call
 * with the ApiService call beneath it, plus the method and route under which the fake backend can
 * be told to answer. The first check compares the number of records with the number of rows in the
 * raw seeded reply; the second replaces the reply with edge-case bodies and expects an empty list
 * or JsonTypeError. Both use a single fixture, whose injected replies are cleared before each row.
 */
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/ai_assist/ai_assist_entity.h"
#include "feature/domain/entities/auto_reply/auto_reply_entity.h"
#include "feature/domain/entities/auto_reply/auto_reply_list_param.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistants_param.h"
#include "feature/domain/entities/group/group_entity.h"
#include "feature/domain/entities/group/group_list_param.h"
#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/order/order_param.h"
#include "feature/domain/entities/quick_reply/category_entity.h"
#include "feature/domain/entities/quick_reply/category_list_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_entity.h"
#include "feature/domain/entities/quick_reply/quick_reply_list_param.h"
#include "feature/domain/entities/quick_reply/shortcut_entity.h"
#include "feature/domain/entities/quick_reply/shortcut_list_param.h"
#include "feature/domain/entities/sticker/sticker_entity.h"
#include "feature/domain/entities/store/channel_entity.h"
#include "feature/domain/entities/store/channel_group_param.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/entities/store/integrate_channel_entity.h"
#include "feature/domain/entities/store/omnichannel_entity.h"
#include "feature/domain/entities/store/store_tts_issue_entity.h"
#include "feature/domain/entities/store/tts_store_param.h"
#include "feature/domain/entities/tag/tag_entity.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "feature/domain/entities/user/agent_param.h"
#include "feature/domain/entities/user/user_entity.h"
#include "feature/domain/entities/version/app_version_entity.h"
#include "feature/domain/entities/view/view_item_entity.h"
#include "feature/domain/entities/view/view_list_param.h"
#include "remote_fixture.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reduces a list of any record type to its length, which lets operations with different result
// types share one signature in the table. The task is taken by value so that the coroutine owns it
// while suspended, and it is moved into the await because tasks can't be copied.
template <typename T>
QCoro::Task<qsizetype> sizeOf(QCoro::Task<QList<T>> list) {
    const QList<T> rows = co_await std::move(list);
    co_return rows.size();
}

// A list operation and the endpoint call whose reply it reads.
struct ListOperation {
    // Becomes the tag of the data row, so a failure names the operation.
    QByteArray name;
    // Calls the data source and yields only the number of records it produced.
    std::function<QCoro::Task<qsizetype>(RemoteDataSource&)> rows;
    // Fetches the raw reply for the same query. The arguments must match those in rows, or the two
    // counts describe different requests. Names may differ between the two sides:
    // getChannelByGroup reads getChannelsByGroup.
    std::function<QCoro::Task<QJsonObject>(ApiService&)> reply;
    // Method and route have to match the request that rows makes. Otherwise the canned body isn't
    // served and the seeded rows are read in its place.
    QByteArray method;
    QString route;
};

// Built once and returned by reference, so an index from a data function still points to the same
// entry when the test runs.
const QList<ListOperation>& listOperations() {
    using R = RemoteDataSource;
    using A = ApiService;
    // A new entry is picked up by both tests, so its route must have seeded rows: the first test
    // refuses an empty reply.
    static const QList<ListOperation> operations{
        {"getAIChatAssist", [](R& r) { return sizeOf(r.getAIChatAssist(90001)); },
         [](A& a) { return a.getAIChatAssist(90001); }, "GET",
         u"chat/session/{buyerId}/ai-chat-assist"_s},
        {"getTags", [](R& r) { return sizeOf(r.getTags(TagsParam())); },
         [](A& a) { return a.getTags(TagsParam()); }, "GET", u"chat/tags"_s},
        {"getMyViews", [](R& r) { return sizeOf(r.getMyViews(ViewListParam())); },
         [](A& a) { return a.getMyViews(ViewListParam()); }, "GET", u"chat/views"_s},
        {"getOrders",
         [](R& r) {
             // The ids are those of seed::buyerId and seed::storeId. The buyer comes first here,
             // although the route puts the store first.
             return sizeOf(r.getOrders(OrderParam{90001, 501, std::nullopt, 1, 25}));
         },
         [](A& a) {
             // Repeats the values of the call above so that both sides ask for the same orders.
             return a.getOrders(OrderParam{90001, 501, std::nullopt, 1, 25});
         },
         "GET", u"order/{storeId}/{buyerId}/list"_s},
        {"getStickers", [](R& r) { return sizeOf(r.getStickers(64)); },
         [](A& a) { return a.getStickers(64); }, "GET", u"sticker/{channelId}"_s},
        {"getChannelStores", [](R& r) { return sizeOf(r.getChannelStores(ChannelStoreParam())); },
         [](A& a) { return a.getChannelStores(ChannelStoreParam()); }, "GET", u"channel/user/mp"_s},
        {"getChannelByGroup", [](R& r) { return sizeOf(r.getChannelByGroup(ChannelGroupParam())); },
         [](A& a) { return a.getChannelsByGroup(ChannelGroupParam()); }, "GET",
         u"channel/list/group"_s},
        {"getIntegrate", [](R& r) { return sizeOf(r.getIntegrate()); },
         [](A& a) { return a.getIntegrateChannel(); }, "GET", u"channel/tokopedia_integrations"_s},
        {"getOmnichannelStores", [](R& r) { return sizeOf(r.getOmnichannelStores(128)); },
         [](A& a) { return a.getOmnichannelStores(128); }, "GET", u"channel/pelnari"_s},
        {"getTtsStoresIssue", [](R& r) { return sizeOf(r.getTtsStoresIssue(TtsStoreParam())); },
         [](A& a) { return a.getTtsStoresIssue(TtsStoreParam()); }, "GET", u"channel/tts/list"_s},
        {"getChatAssistants",
         [](R& r) {
             return sizeOf(r.getChatAssistants(ChatAssistantsParam{std::nullopt, 1}));
         },
         [](A& a) {
             return a.getChatAssistants(ChatAssistantsParam{std::nullopt, 1});
         },
         "GET", u"ai/templates"_s},
        {"getQuickReplyListByCategory",
         [](R& r) {
             return sizeOf(r.getQuickReplyListByCategory(QuickReplyListParam{1, {}, 1}));
         },
         [](A& a) {
             return a.getQuickReplyListByCategory(QuickReplyListParam{1, {}, 1});
         },
         "GET", u"quick-reply/category/{categoryId}"_s},
        {"getShortcuts",
         [](R& r) {
             return sizeOf(r.getShortcuts(ShortcutListParam{0, {}}));
         },
         [](A& a) {
             return a.getShortcuts(ShortcutListParam{0, {}});
         },
         "GET", u"quick-reply/shortcut-code"_s},
        {"getCategoryList", [](R& r) { return sizeOf(r.getCategoryList(CategoryListParam())); },
         [](A& a) { return a.getCategoryList(CategoryListParam()); }, "GET", u"category_chat"_s},
        {"getAutoReplyByTypeReply",
         [](R& r) { return sizeOf(r.getAutoReplyByTypeReply(AutoReplyListParam())); },
         [](A& a) { return a.getAutoReplyByTypeReply(AutoReplyListParam()); }, "GET",
         u"autoreply"_s},
        {"getAgents", [](R& r) { return sizeOf(r.getAgents(AgentParam())); },
         [](A& a) { return a.getAgents(AgentParam()); }, "GET", u"user/list"_s},
        {"getGroups", [](R& r) { return sizeOf(r.getGroups(GroupListParam())); },
         [](A& a) { return a.getGroups(GroupListParam()); }, "GET", u"groups"_s},
        {"getVersionList", [](R& r) { return sizeOf(r.getVersionList()); },
         [](A& a) { return a.getVersionList(); }, "GET", u"changelogs"_s},
    };
    return operations;
}

// Call it only from a _data function, as it fills the table of the test being prepared. Rows carry
// an index, and the test looks the operation up with it.
void addListRows() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < listOperations().size(); ++i)
        QTest::newRow(listOperations()[i].name.constData()) << i;
}

} // namespace

// Operations that read "data" as a list of records.
class RemoteListsTest : public QObject {
    Q_OBJECT
private:
    // One fixture serves the whole class, from initTestCase to cleanupTestCase, so the backend
    // isn't rebuilt for every row.
    std::unique_ptr<RemoteFixture> m_fx;

private slots:
    void initTestCase() { m_fx = std::make_unique<RemoteFixture>(); }
    void cleanupTestCase() { m_fx.reset(); }
    // Qt Test calls this before each data row. Without it, a body injected for one row would still
    // be in place when a later row asks for the same route.
    void init() { m_fx->http.backend.clearFaults(); }

    // Every seeded row of the reply becomes one record.
    void holdEveryRowOfTheReply_data() { addListRows(); }
    // Sends two requests, one straight to the endpoint and one through the data source, and
    // compares their counts.
    void holdEveryRowOfTheReply() {
        QFETCH(int, index);
        const ListOperation& operation = listOperations().at(index);
        const QJsonObject reply = awaitTask(operation.reply(m_fx->api));
        const qsizetype sent = reply.value("data"_L1).toArray().size();
        // toArray() gives an empty array when "data" is missing or isn't a list, so without this
        // check 0 could match 0 and prove nothing.
        QVERIFY2(sent > 0, "the seeded world has rows here");
        // Only the count is compared; field values aren't looked at here.
        QCOMPARE(awaitTask(operation.rows(m_fx->remote)), sent);
    }

    // No "data", null or an empty list is an empty list; anything but a list of objects is a
    // type error.
    void readDataAsAList_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("body");
        // A count of -1 marks a body that must be refused with JsonTypeError.
        QTest::addColumn<int>("rows");
        // Rows with content are the test above.
        const QList<std::pair<const char*, int>> bodies{
            {R"({"status":200,"message":"OK"})", 0},
            {R"({"status":200,"data":null})", 0},
            {R"({"status":200,"data":[]})", 0},
            {R"({"status":200,"data":{"rows":[]}})", -1},
            {R"({"status":200,"data":[{},"row"]})", -1},
        };
        // Crosses every operation with every body: 18 operations and 5 bodies make 90 rows.
        for (int i = 0; i < listOperations().size(); ++i) {
            for (const auto& [body, rows] : bodies) {
                // The body is part of the tag, which keeps the rows of one operation apart in the
                // output.
                QTest::addRow("%s %s", listOperations()[i].name.constData(), body)
                    << i << QByteArray(body) << rows;
            }
        }
    }
    void readDataAsAList() {
        QFETCH(int, index);
        QFETCH(QByteArray, body);
        QFETCH(int, rows);
        const ListOperation& operation = listOperations().at(index);
        // Has to come before the call, since the reply is chosen when the request arrives.
        m_fx->answer(operation.method, operation.route, body);
        // The type error must travel out of the coroutine through awaitTask to reach the macro, so
        // this also depends on awaitTask passing exceptions on.
        if (rows < 0)
            QVERIFY_THROWS_EXCEPTION(JsonTypeError, awaitTask(operation.rows(m_fx->remote)));
        else
            QCOMPARE(awaitTask(operation.rows(m_fx->remote)), qsizetype(rows));
    }
};

PELNARI_TEST(RemoteListsTest)
#include "test_remote_lists.moc"
