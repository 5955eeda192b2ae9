/*
 * Checks the store and channel records: reading lists from fixtures, writing them back, rejecting
 * values of the wrong type, and building the bodies that connect or query stores. Replies go
 * through toList, fromJson or fromReply into records, whose helpers then give display names and
 * icons. For outgoing calls, some parameters are filled directly and others are derived from a
 * record by forStore or forOffer before toJson. The table tests get their rows from the slot with
 * the same name plus _data. Each test makes its own records, so their order does not matter.
 */
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/store/change_status_param.h"
#include "feature/domain/entities/store/channel_entity.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/entities/store/connect_lazada_param.h"
#include "feature/domain/entities/store/connect_omnichannel_stores_param.h"
#include "feature/domain/entities/store/integrate_channel_entity.h"
#include "feature/domain/entities/store/omnichannel_entity.h"
#include "feature/domain/entities/store/store_issue_entity.h"
#include "feature/domain/entities/store/store_tts_issue_entity.h"
#include "feature/domain/entities/store/tokopedia_param.h"
#include "feature/domain/entities/store/tts_store_param.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class StoreRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void storeListReadsAndWritesBack() {
        const QJsonArray data = fixtures::data("store_list.json");
        const auto stores = ChannelStoreEntity::toList(data);
        QCOMPARE(stores.size(), 2);

        const ChannelStoreEntity& full = stores[0];
        QCOMPARE(full.storeId, 501);
        QCOMPARE(full.imageThumb, u"https://cdn.example.id/store/501.png"_s);
        // The expected time is built in UTC. QDateTime compares instants, so reading the value as
        // local time would fail on machines in another zone.
        QCOMPARE(full.storeExpiredAt, QDateTime(QDate(2024, 6, 30), QTime(23, 59, 59), Qt::UTC));
        // connectedStore is optional and is dereferenced here, so the first fixture entry must
        // carry a connected store.
        QCOMPARE(full.connectedStore->omniStoreId, 9001);
        // Every key is present in the fixture, so the writer must give it back unchanged.
        QCOMPARE(full.toJson(), data[0].toObject());

        // The second entry leaves out the expiry and the connected store. The writer still
        // produces its full set of 15 keys, with null for unset values, and that longer form must
        // read back as an equal record.
        const ChannelStoreEntity& sparse = stores[1];
        QVERIFY(!sparse.storeExpiredAt);
        QVERIFY(!sparse.connectedStore);
        const QJsonObject written = sparse.toJson();
        QCOMPARE(written.size(), 15);
        QVERIFY(written.value("store_expired_at"_L1).isNull());
        QVERIFY(written.value("is_active"_L1).isNull());
        QCOMPARE(ChannelStoreEntity::fromJson(fixtures::throughText(written)), sparse);
    }

    void otherStoreListsRoundTrip() {
        const QJsonArray tts = fixtures::data("tts_store_list.json");
        const auto ttsStores = StoreTtsIssueEntity::toList(tts);
        QCOMPARE(ttsStores.size(), 1);
        QCOMPARE(ttsStores[0].isIntegratedChat, false);
        QCOMPARE(ttsStores[0].toJson(), tts[0].toObject());

        const QJsonArray offers = fixtures::data("omnichannel_stores.json");
        const auto omni = OmnichannelEntity::toList(offers);
        QCOMPARE(omni[0].toJson(), offers[0].toObject());
        // This entry is compared as a record after a round trip, not with its wire object, so
        // nulls added by the writer do not matter.
        QCOMPARE(OmnichannelEntity::fromJson(omni[1].toJson()), omni[1]);

        const auto integrations =
            IntegrateChannelEntity::toList(fixtures::data("tokopedia_integrations.json"));
        QCOMPARE(integrations.size(), 2);
        QCOMPARE(integrations[1].integrationId, 2);

        const auto channels = ChannelEntity::toList(fixtures::data("channel_groups.json"));
        QCOMPARE(channels.size(), 2);
        // tenantChannels is an optional list. An unset one must stay apart from an empty one: the
        // second channel has none and is written as null, not as an empty array.
        QCOMPARE(channels[0].tenantChannels->size(), 2);
        QCOMPARE(channels[0].tenantChannels->at(0).channelUserId, u"a@example.id"_s);
        QVERIFY(!channels[1].tenantChannels);
        QVERIFY(channels[1].toJson().value("tenant_channels"_L1).isNull());
        QCOMPARE(channels[0].toJson().value("tenant_channels"_L1).toArray().size(), 2);
    }

    // Each row holds one key with a value of the wrong type. There is no coercion: the text "501"
    // is not an id and 1 is not a flag. For the nested store, the reported key is the outer
    // connected_store.
    void badValuesFailTheRead_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("key");
        QTest::newRow("expiry not a date")
            << QByteArray(R"({"store_expired_at": "soon"})") << u"store_expired_at"_s;
        QTest::newRow("id as text") << QByteArray(R"({"store_id": "501"})") << u"store_id"_s;
        QTest::newRow("flag as number") << QByteArray(R"({"is_active": 1})") << u"is_active"_s;
        QTest::newRow("nested not an object")
            << QByteArray(R"({"connected_store": [1]})") << u"connected_store"_s;
    }
    void badValuesFailTheRead() {
        QFETCH(QByteArray, json);
        QFETCH(QString, key);
        try {
            // QJsonDocument yields an empty object for malformed text, so a typing slip in a row
            // loses the bad value being tested instead of raising a parse error here.
            ChannelStoreEntity::fromJson(QJsonDocument::fromJson(json).object());
            QFAIL("read did not fail");
        } catch (const JsonTypeError& error) {
            QCOMPARE(error.key(), key);
        }
    }

    // Both fields are required, and a null name counts as missing.
    void integrationNeedsNameAndId_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("no id") << QByteArray(R"({"integration_name": "A"})");
        QTest::newRow("no name") << QByteArray(R"({"integration_id": 1})");
        QTest::newRow("null name")
            << QByteArray(R"({"integration_name": null, "integration_id": 1})");
    }
    void integrationNeedsNameAndId() {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, IntegrateChannelEntity::fromJson(
                                                    QJsonDocument::fromJson(json).object()));
    }

    // The total may be a number or digits in text: 7 gives 7 and "9" gives 9. Anything else falls
    // back to the number of stores in the reply, which is 3. A fraction is not cut down either:
    // 2.5 gives 3 because of the fallback, not because of rounding.
    void issueTotalFallsBackToStoreCount_data() {
        QTest::addColumn<QJsonValue>("total");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("number") << QJsonValue(7) << qint64(7);
        QTest::newRow("digits as text") << QJsonValue(u"9"_s) << qint64(9);
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << qint64(3);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << qint64(3);
        QTest::newRow("not digits") << QJsonValue(u"banyak"_s) << qint64(3);
        QTest::newRow("fraction") << QJsonValue(2.5) << qint64(3);
        QTest::newRow("flag") << QJsonValue(true) << qint64(3);
    }
    void issueTotalFallsBackToStoreCount() {
        QFETCH(QJsonValue, total);
        QFETCH(qint64, expected);
        QJsonObject body = fixtures::body("store_issues.json");
        // The fixture's own total is removed first so that the row alone decides. The "absent" row
        // then leaves the key out, while the "null" row inserts a null; both must end in the
        // fallback.
        body.remove("total"_L1);
        if (!total.isUndefined())
            body.insert("total"_L1, total);
        const StoreIssueEntity issue = StoreIssueEntity::fromReply(body);
        // This pins the 3 that the fallback rows expect. If stores are added to the fixture, those
        // rows have to change too.
        QCOMPARE(issue.data.size(), 3);
        QCOMPARE(issue.total, expected);
    }

    // Names of up to 20 characters are shown whole; longer ones keep 20 and gain three dots, and
    // an unset name shows as "-". The limit counts characters, not QString units: an emoji takes
    // two units, so the last row has 23 units but 21 characters. Cutting at 20 units would split
    // the first emoji's surrogate pair.
    void storeNameLimit_data() {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << std::optional<QString>() << u"-"_s;
        QTest::newRow("20 characters")
            << std::optional<QString>(u"Toko Sepatu Nusantar"_s) << u"Toko Sepatu Nusantar"_s;
        QTest::newRow("21 characters")
            << std::optional<QString>(u"Toko Sepatu Nusantara"_s) << u"Toko Sepatu Nusantar..."_s;
        // 19 letters and two emoji: the cut keeps the first emoji whole.
        QTest::newRow("emoji at the cut")
            << std::optional<QString>(u"Toko Sepatu Nusanta\U0001F45F\U0001F45F"_s)
            << u"Toko Sepatu Nusanta\U0001F45F..."_s;
    }
    void storeNameLimit() {
        QFETCH(std::optional<QString>, name);
        QFETCH(QString, shown);
        ChannelStoreEntity store;
        store.storeName = name;
        QCOMPARE(store.getStoreNameWithLimit(), shown);
    }

    // An id without an icon, such as 65, and an unset id both give an unset result, not an empty
    // path or a fallback picture.
    void channelIcons_data() {
        QTest::addColumn<std::optional<qint64>>("channelId");
        QTest::addColumn<std::optional<QString>>("icon");
        QTest::newRow("lazada") << std::optional<qint64>(4)
                                << std::optional<QString>(u"assets/images/ic_lazada.png"_s);
        QTest::newRow("tiktok shop")
            << std::optional<qint64>(131076)
            << std::optional<QString>(u"assets/images/ic_tiktok_shop.png"_s);
        QTest::newRow("unknown") << std::optional<qint64>(65) << std::optional<QString>();
        QTest::newRow("none") << std::optional<qint64>() << std::optional<QString>();
    }
    void channelIcons() {
        QFETCH(std::optional<qint64>, channelId);
        QFETCH(std::optional<QString>, icon);
        ChannelStoreEntity store;
        store.channelId = channelId;
        // The same id goes into both record types, since each has its own getIconAssetChannel and
        // the two must agree.
        StoreConnectedEntity connected;
        connected.channelId = channelId;
        QCOMPARE(store.getIconAssetChannel(), icon);
        QCOMPARE(connected.getIconAssetChannel(), icon);
    }

    void copyAndEquality() {
        const ChannelStoreEntity store =
            ChannelStoreEntity::fromJson(fixtures::data("store_list.json")[0].toObject());
        // The copy takes the new active flag and keeps the rest, including the connected store.
        // Passing nullopt changes nothing, so the result equals the source.
        const ChannelStoreEntity off = store.copyWith(false);
        QCOMPARE(off.isActive, false);
        ChannelStoreEntity expected = store;
        expected.isActive = false;
        QCOMPARE(off, expected);
        QCOMPARE(off.connectedStore, store.connectedStore);
        QCOMPARE(store.copyWith(std::nullopt), store);

        // Equality of connected stores leaves out the channel name: changing it keeps the two
        // equal, while changing the store name does not. Comparisons that include a connected
        // store, like the one above, therefore cannot notice a different channel name.
        StoreConnectedEntity other = *store.connectedStore;
        other.channelName = u"Nama Lain"_s;
        QCOMPARE(other, *store.connectedStore);
        other.storeName = u"Gudang Lain"_s;
        QVERIFY(other != *store.connectedStore);
    }

    void requestBodies() {
        // perPage is sent under the key pageSize. The unset search and channel go out as null and
        // are counted in the six keys.
        ChannelStoreParam query;
        query.perPage = 100;
        query.status = u""_s;
        const QJsonObject q = query.toJson();
        QCOMPARE(q.size(), 6);
        QCOMPARE(q.value("pageSize"_L1).toInteger(), 100);
        QVERIFY(q.value("search"_L1).isNull());
        QVERIFY(q.value("channel_id"_L1).isNull());
        QCOMPARE(q.value("status"_L1).toString(), u""_s);

        // The store id 503 is not part of the body; only the new status is.
        QCOMPARE(ChangeStatusParam({503, true}).toJson(), QJsonObject({{"status"_L1, true}}));
        QCOMPARE(TtsStoreParam{3}.toJson(), QJsonObject({{"page"_L1, 3}, {"pageSize"_L1, 25}}));
    }

    void lazadaReauthorisationUsesTheStoreAccount() {
        // Only the account is set. It becomes the email, the unset store name becomes an empty
        // shop_name, and the platform is filled in by the parameter itself.
        ChannelStoreEntity store;
        store.channelUserId = u"seller@example.id"_s;
        const QJsonObject body = ConnectLazadaParam::forStore(store).toJson();
        QCOMPARE(body, QJsonObject({{"shop_name"_L1, u""_s},
                                    {"email"_L1, u"seller@example.id"_s},
                                    {"platform"_L1, u"windows"_s}}));
    }

    void tokopediaBodyFollowsShopType() {
        // Both shop types send platform, shop_id, shop_name and shop_type. The official store adds
        // the three app credentials and the power merchant adds integrate_type. The key lists are
        // exact, so fields belonging to the other type must be left out, not sent as null.
        TokopediaParam official{u"official_store"_s, u"Toko Resmi"_s, u"77"_s,     u"app"_s,
                                u"client"_s,         u"secret"_s,     std::nullopt};
        const QJsonObject officialBody = official.requestBody();
        QCOMPARE(officialBody.keys(),
                 QStringList({"app_id", "client_id", "client_secret", "platform", "shop_id",
                              "shop_name", "shop_type"}));
        QCOMPARE(officialBody.value("platform"_L1).toString(), u"windows"_s);

        TokopediaParam merchant{u"power_merchant"_s, u"Toko PM"_s, u"78"_s, {}, {}, {}, 2};
        const QJsonObject merchantBody = merchant.requestBody();
        QCOMPARE(merchantBody.keys(),
                 QStringList({"integrate_type", "platform", "shop_id", "shop_name", "shop_type"}));
        QCOMPARE(merchantBody.value("integrate_type"_L1).toInteger(), 2);
    }

    void omnichannelConnectBodies() {
        // An offer without a store id still gives a body, with -1 as the id.
        OmnichannelEntity offer;
        QCOMPARE(ConnectOmnichannelStoresParam::forOffer(offer).toJson(),
                 QJsonObject({{"store_id"_L1, -1}}));
        offer.storeId = 8812;
        QCOMPARE(ConnectOmnichannelStoresParam::forOffer(offer).storeId, 8812);

        ChannelStoreEntity store;
        // Unlike forOffer, forStore returns an optional and gives nothing when the store has no
        // omniStoreId, so callers must test it before dereferencing. Once the id is set, the body
        // carries that omnichannel id under the key store_id.
        QVERIFY(!ConnectOmnichannelStoresParam::forStore(store));
        store.omniStoreId = 9001;
        QCOMPARE(ConnectOmnichannelStoresParam::forStore(store)->toJson(),
                 QJsonObject({{"store_id"_L1, 9001}}));
    }
};

PELNARI_TEST(StoreRecordsTest)
#include "test_store_records.moc"
