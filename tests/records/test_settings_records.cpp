/*
 * Checks how settings, stickers and sync records treat absent, null and wrongly typed JSON, and
 * what their copies and derived forms contain. Most inputs are small JSON literals run through
 * parse, so the value under test sits next to its expectation; only the settings test starts from
 * a fixture. Records are read with fromJson or toList, then compared as records or written back
 * with toJson. The tests share no data and can run in any order.
 */
#include "core/exceptions/json_format_error.h"
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/entities/settings/settings_entity.h"
#include "feature/domain/entities/sticker/sticker_entity.h"
#include "feature/domain/entities/sync/sync_buyer_entity.h"
#include "feature/domain/entities/sync/sync_global_entity.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using fixtures::parse;

class SettingsRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void settings() {
        // toObject gives an empty object when a step of the path is missing, so a wrong path does
        // not fail here but at the first value check below.
        const QJsonObject wire = fixtures::body("settings.json")
                                     .value("data"_L1)
                                     .toObject()
                                     .value("setting"_L1)
                                     .toObject();
        const auto s = SettingsEntity::fromJson(wire);
        QCOMPARE(s.enterToSendMessage, true);
        QCOMPARE(s.sound, u"on"_s);
        QCOMPARE(s.toJson(), wire);
        // Absent settings stay unset and are written as null, so the three keys appear even for an
        // empty input.
        QCOMPARE(SettingsEntity::fromJson({}).toJson(),
                 parse(R"({"enter_to_send_message": null, "sound": null, "ringtone": null})"));

        // Only the fields assigned in Changes are replaced. The ringtone goes from empty to
        // "sound_3", while false and "off" carry over.
        SettingsEntity::Changes c;
        c.ringtone = u"sound_3"_s;
        const auto copy = SettingsEntity{false, u"off"_s, u""_s}.copyWith(c);
        QCOMPARE(copy, (SettingsEntity{false, u"off"_s, u"sound_3"_s}));
        QVERIFY_THROWS_EXCEPTION(
            JsonTypeError, SettingsEntity::fromJson(parse(R"({"enter_to_send_message": 1})")));
    }

    void stickers() {
        const auto plain = StickerEntity::fromJson(
            parse(R"({"sticker_package_id": "p1", "sticker_id": "s1", "sticker_name": "Halo",
                      "sticker_url": "cdn.example.test/s1.png", "sticker_type": "shopee"})"));
        // The JSON above has no attachment_type, so 6 is the record's default, and it is written
        // out like a received value.
        QCOMPARE(plain.attachmentType, 6);
        QCOMPARE(plain.toJson().value("attachment_type"_L1).toInteger(), 6);
        // A whole number written as 6.0 is accepted as the integer 6.
        QCOMPARE(StickerEntity::fromJson(parse(R"({"attachment_type": 6.0})")).attachmentType, 6);

        const QJsonObject shopee = plain.toExtraInfoShopee();
        QCOMPARE(shopee.keys(),
                 (QStringList{u"attachment_type"_s, u"sticker_id"_s, u"sticker_package_id"_s,
                              u"sticker_type"_s, u"sticker_url"_s}));
        // The two shops get different subsets: this one has the sticker name but neither id, while
        // the Shopee form has both ids and no name.
        const QJsonObject lazada = plain.toExtraInfoLazada();
        QCOMPARE(lazada.keys(), (QStringList{u"attachment_type"_s, u"sticker_name"_s,
                                             u"sticker_type"_s, u"sticker_url"_s}));
        QCOMPARE(lazada.value("sticker_name"_L1).toString(), u"Halo"_s);

        QVERIFY(StickerEntity::toList(QJsonValue()).isEmpty());
        QVERIFY(StickerEntity::toList(QJsonValue(QJsonValue::Null)).isEmpty());
        QVERIFY(StickerEntity::toList(QJsonArray()).isEmpty());
        QCOMPARE(StickerEntity::toList(QJsonArray{plain.toJson()}), QList<StickerEntity>{plain});
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, StickerEntity::toList(QJsonArray{1}));
    }

    void sync() {
        // A missing status becomes false, but a missing count stays unset, so "no count" can be
        // told from 0.
        const auto empty = SyncGlobalEntity::fromJson({});
        QCOMPARE(empty.status, false);
        QVERIFY(!empty.totalNegativeSentiment);
        const auto counted =
            SyncGlobalEntity::fromJson(parse(R"({"status": null, "total_negative_sentiment": 4})"));
        // copyWith(true) sets the status and keeps the count of 4.
        QCOMPARE(counted.copyWith(true), (SyncGlobalEntity{true, 4}));
        QCOMPARE(SyncGlobalEntity::fromJson(counted.toJson()), counted);

        // With only the buyer id set, the missing store id becomes -1 and the missing name an
        // empty text. Once the row has a store id, 501 is taken over as is.
        ConversationEntity row;
        row.buyerId = 9;
        const auto buyer = SyncBuyerEntity::fromConversation(row);
        QCOMPARE(buyer.storeId, -1);
        QCOMPARE(buyer.buyerName, u""_s);
        row.storeId = 501;
        row.buyerName = u"Ani"_s;
        QCOMPARE(SyncBuyerEntity::fromConversation(row).storeId, 501);
    }
};

PELNARI_TEST(SettingsRecordsTest)
#include "test_settings_records.moc"
