#include "core/exceptions/json_format_error.h"
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/conversation/buyer_active_entity.h"
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/entities/conversation/conversation_list_response.h"
#include "feature/domain/entities/conversation/conversation_param.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QHash>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using fixtures::parse;

class ConversationRecordsTest : public QObject {
    Q_OBJECT

    static ConversationEntity row(int index) {
        return ConversationEntity::fromJson(fixtures::dataRow("conversation_page.json", index));
    }

private slots:
    void readsThePage() {
        const auto page =
            ConversationListResponse::fromJson(fixtures::body("conversation_page.json"));
        QCOMPARE(page.status, 200);
        QCOMPARE(page.data->size(), 3);
        QCOMPARE(page.hasMore, true);
        QCOMPARE(page.nextCursor, 1714612741);
        QVERIFY(!page.prevCursor);
        QCOMPARE(page.totalSentiment, u"4"_s);

        const ConversationEntity& first = page.data->at(0);
        QCOMPARE(first.buyerId, 90311);
        QCOMPARE(first.storeId, 501);
        QCOMPARE(first.isUnReply, true);
        QCOMPARE(first.tagBuyer->tagColor, u"1E88E5"_s);
        QCOMPARE(first.needHumanIntervention, true);
        QVERIFY(!first.closedBy);
        QVERIFY(!first.isNeedUpdate);

        const ConversationEntity& second = page.data->at(1);
        QVERIFY(!second.tag);
        QVERIFY(!second.tagBuyer);
        QCOMPARE(second.profileColor, 2155905152);
        QCOMPARE(second.closedBy, u"Budi"_s);

        const ConversationEntity& bare = page.data->at(2);
        QVERIFY(!bare.buyerName);
        QVERIFY(!bare.channelId);
    }

    void writesEveryKeyAndReadsBackEqual() {
        const auto page =
            ConversationListResponse::fromJson(fixtures::body("conversation_page.json"));
        const QJsonObject written = page.toJson();
        QCOMPARE(ConversationListResponse::fromJson(written), page);
        const QJsonObject bare = written.value("data"_L1).toArray().at(2).toObject();
        QCOMPARE(bare.size(), 32);
        QVERIFY(bare.value("buyer_name"_L1).isNull());
        QVERIFY(bare.value("profileColor"_L1).isDouble());
    }

    void readerFailures_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("key");
        QTest::newRow("no buyer id") << R"({"buyer_name": "A"})"
                                     << "buyer_id";
        QTest::newRow("null buyer id") << R"({"buyer_id": null})"
                                       << "buyer_id";
        QTest::newRow("buyer id as text") << R"({"buyer_id": "5"})"
                                          << "buyer_id";
        QTest::newRow("flag as number") << R"({"buyer_id": 5, "is_closed": 1})"
                                        << "is_closed";
        QTest::newRow("tag as list") << R"({"buyer_id": 5, "tag_buyer": []})"
                                     << "tag_buyer";
        QTest::newRow("text as number") << R"({"buyer_id": 5, "buyer_name": 9})"
                                        << "buyer_name";
    }
    void readerFailures() {
        QFETCH(QString, body);
        QFETCH(QString, key);
        try {
            ConversationEntity::fromJson(parse(body.toUtf8().constData()));
            QFAIL("read a mistyped row");
        } catch (const JsonTypeError& error) {
            QCOMPARE(error.key(), key);
        }
    }

    void aBadRowFailsThePage() {
        const QJsonObject body = parse(R"({"data": [{"buyer_id": 1}, {"buyer_id": "2"}]})");
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, ConversationListResponse::fromJson(body));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError,
                                 ConversationListResponse::fromJson(parse(R"({"data": {}})")));
    }

    void fractionsAreTruncated() {
        const auto e = ConversationEntity::fromJson(
            parse(R"({"buyer_id": 90312.9, "unread_message_count": 3.7, "profileColor": 5.5})"));
        QCOMPARE(e.buyerId, 90312);
        QCOMPARE(e.unreadMessageCount, 3);
        QCOMPARE(e.profileColor, 5);
    }

    void profileColour() {
        for (int i = 0; i < 200; ++i) {
            const qint64 c = ConversationEntity::randomProfileColor();
            QCOMPARE(c & 0xFF000000LL, 0x80000000LL);
            QVERIFY((c & 0xFFFFFF) < 0xFFFFFF);
        }
        const QJsonObject noColour = parse(R"({"buyer_id": 1})");
        const auto a = ConversationEntity::fromJson(noColour);
        const auto b = ConversationEntity::fromJson(noColour);
        const auto c = ConversationEntity::fromJson(noColour);
        QVERIFY(a != b || b != c); // two equal draws in a row are possible, three are not likely
        QCOMPARE(ConversationEntity::fromJson(a.toJson()), a);

        ConversationEntity e;
        e.profileColor = 0x80336699;
        const QColor colour = e.getProfileColor();
        QCOMPARE(colour.alpha(), 0x80);
        QCOMPARE(colour.red(), 0x33);
        QCOMPARE(colour.green(), 0x66);
        QCOMPARE(colour.blue(), 0x99);
    }

    void clearingFlags() {
        const ConversationEntity start = row(0);

        ConversationEntity::Changes agent;
        agent.agentId = 9;
        agent.nullableAgent = true;
        const auto noAgent = start.copyWith(agent);
        QVERIFY(!noAgent.agentId);
        QVERIFY(!noAgent.agentName);
        QCOMPARE(noAgent.groupId, start.groupId);

        ConversationEntity::Changes tag;
        tag.nullableTag = true;
        const auto noTag = start.copyWith(tag);
        QVERIFY(!noTag.tagBuyer);
        QCOMPARE(noTag.tag, 12);

        ConversationEntity::Changes rest;
        rest.nullableGroup = true;
        rest.nullableUnreadMessageCount = true;
        rest.nullableClosedAt = true;
        rest.nullableClosedBy = true;
        const auto cleared = row(1).copyWith(rest);
        QVERIFY(!cleared.groupId && !cleared.groupName && !cleared.unreadMessageCount);
        QVERIFY(!cleared.closedAt && !cleared.closedBy);
        QCOMPARE(cleared.isClosed, true);

        QCOMPARE(start.copyWith({}), start);
    }

    void copyKeepsWhatItMayNotChange() {
        const ConversationEntity start = row(0);
        ConversationEntity::Changes c;
        c.lastMessage = u"baru"_s;
        c.unreadMessageCount = 0;
        c.profileColor = 0x80000001;
        const auto copy = start.copyWith(c);
        QCOMPARE(copy.lastMessage, u"baru"_s);
        QCOMPARE(copy.unreadMessageCount, 0);
        QCOMPARE(copy.profileColor, 0x80000001);
        QCOMPARE(copy.buyerId, start.buyerId);
        QCOMPARE(copy.channelThumb, start.channelThumb);
        QCOMPARE(copy.isAutoReply, start.isAutoReply);
        QCOMPARE(copy.isAiReply, start.isAiReply);
    }

    void refreshFromBuyerProfile() {
        const ConversationEntity start = row(0);
        BuyerProfileEntity profile;
        profile.buyerId = start.buyerId;
        profile.buyerName = u"Ani L."_s;
        profile.phoneNumber = u"0812"_s; // not copied
        profile.isClosed = true;
        profile.closedBy = u"Sari"_s;
        const auto refreshed = start.copyWithFromBuyerProfile(profile);
        QCOMPARE(refreshed.buyerName, u"Ani L."_s);
        // No tag, agent, group or closed-at in the profile: cleared, but the tag id stays.
        QVERIFY(!refreshed.tagBuyer);
        QCOMPARE(refreshed.tag, 12);
        QVERIFY(!refreshed.agentId && !refreshed.agentName);
        QVERIFY(!refreshed.groupId && !refreshed.groupName);
        QVERIFY(!refreshed.closedAt);
        QCOMPARE(refreshed.closedBy, u"Sari"_s);
        QCOMPARE(refreshed.isClosed, true);
        // Other empty profile values keep the row's.
        QCOMPARE(refreshed.storeName, start.storeName);
        QCOMPARE(refreshed.sentiment, start.sentiment);
        QCOMPARE(refreshed.profileColor, start.profileColor);
    }

    void iconByChannel_data() {
        QTest::addColumn<qint64>("channel");
        QTest::addColumn<QString>("icon");
        QTest::newRow("lazada") << qint64(4) << "assets/images/ic_lazada.png";
        QTest::newRow("tiktok") << qint64(131076) << "assets/images/ic_tiktok_shop.png";
        QTest::newRow("unknown") << qint64(65) << "";
        QTest::newRow("none") << qint64(-1) << "";
    }
    void iconByChannel() {
        QFETCH(qint64, channel);
        QFETCH(QString, icon);
        ConversationEntity e;
        if (channel >= 0)
            e.channelId = channel;
        QCOMPARE(e.getIconAssetChannel(), icon);
    }

    void queryOfAnInboxPage() {
        const ApiQuery plain = ConversationParam::initial().toParams();
        QCOMPARE(plain.encoded(),
                 QByteArray("pageSize=25&search=&status=&store_id=&view_id=&tags=&sentiment="
                            "&cursor=0&order_id"));

        ConversationParam p;
        p.search = u"kaos & celana=1"_s;
        p.storeIds = QStringList{u"1"_s, u"2"_s};
        p.tagIds = QStringList{};
        p.viewId = 5;
        p.orderId = u"INV/1"_s;
        p.cursor = 1714612741;
        const ApiQuery q = p.toParams();
        QStringList keys;
        QHash<QString, QString> values;
        for (const ApiQuery::Item& item : q.items()) {
            keys.append(item.key);
            values.insert(item.key, item.value.value_or(u"<none>"_s));
        }
        QCOMPARE(keys,
                 (QStringList{u"pageSize"_s, u"search"_s, u"status"_s, u"store_id"_s, u"view_id"_s,
                              u"tags"_s, u"sentiment"_s, u"cursor"_s, u"order_id"_s}));
        QCOMPARE(values.value(u"store_id"_s), u"[1, 2]"_s);
        QCOMPARE(values.value(u"tags"_s), u"[]"_s);
        QCOMPARE(values.value(u"view_id"_s), u"5"_s);
        QCOMPARE(values.value(u"order_id"_s), u"INV/1"_s);
        QCOMPARE(values.value(u"cursor"_s), u"1714612741"_s);
        // The search text cannot add or change query items.
        QCOMPARE(values.value(u"search"_s), p.search);
        QVERIFY(q.encoded().contains("&search=kaos%20%26%20celana%3D1&"));
    }

    void setViewIdDropsTheOldViewsFilters() {
        ConversationParam p;
        p.search = u"ani"_s;
        p.status = u"unread"_s;
        p.storeIds = QStringList{u"1"_s};
        p.tagIds = QStringList{u"3"_s};
        p.sentiment = u"negative"_s;
        p.cursor = 9;
        p.orderId = u"X"_s;
        const auto v = p.setViewId(5);
        QCOMPARE(v.viewId, 5);
        QVERIFY(!v.tagIds && !v.sentiment);
        QCOMPARE(v.status, p.status);
        QCOMPARE(v.storeIds, p.storeIds);
        QCOMPARE(v.search, p.search);
        QCOMPARE(v.cursor, 9);
        QCOMPARE(v.orderId, p.orderId);
        QVERIFY(!v.setViewId(std::nullopt).viewId);

        ConversationParam::Changes c;
        c.status = u"closed"_s;
        c.nullableSentiment = true;
        const auto copy = p.setViewId(5).copyWith(c);
        QCOMPARE(copy.viewId, 5);
        QCOMPARE(copy.status, u"closed"_s);
        ConversationParam::Changes clear;
        clear.status = u"opened"_s;
        clear.nullableStatus = true;
        QVERIFY(!p.copyWith(clear).status);
    }

    void filters_data() {
        QTest::addColumn<ConversationParam>("param");
        QTest::addColumn<bool>("allFiltered");
        QTest::addColumn<bool>("active");
        ConversationParam none;
        QTest::newRow("none") << none << false << false;
        ConversationParam emptyLists;
        emptyLists.storeIds = QStringList{};
        emptyLists.status = u""_s;
        QTest::newRow("empty values") << emptyLists << false << false;
        QTest::newRow("view only") << none.setViewId(5) << true << false;
        ConversationParam order;
        order.orderId = u"A1"_s;
        QTest::newRow("order only") << order << true << false;
        ConversationParam search;
        search.search = u"a"_s;
        QTest::newRow("search only") << search << true << false;
        ConversationParam tags;
        tags.tagIds = QStringList{u"1"_s};
        QTest::newRow("tags") << tags << true << true;
        ConversationParam sentiment;
        sentiment.sentiment = u"negative"_s;
        QTest::newRow("sentiment") << sentiment << true << true;
    }
    void filters() {
        QFETCH(ConversationParam, param);
        QFETCH(bool, allFiltered);
        QFETCH(bool, active);
        QCOMPARE(param.isAllFiltered(), allFiltered);
        QCOMPARE(param.filterActive(), active);
    }

    void buyerActiveCopy() {
        const BuyerActiveEntity none;
        QCOMPARE(none.copyWith(std::nullopt), none);
        const BuyerActiveEntity selected{row(0), BuyerOngoingEnum::selected};
        QCOMPARE(selected.copyWith(std::nullopt), selected);
        const auto other = selected.copyWith(row(1));
        QCOMPARE(other.conversation->buyerId, 90312);
        QCOMPARE(other.ongoing, BuyerOngoingEnum::selected);
    }
};

PELNARI_TEST(ConversationRecordsTest)
#include "test_conversation_records.moc"
