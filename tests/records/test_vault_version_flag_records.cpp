/*
 * Checks how vault replies, changelog versions, feature flags and dropdown options are read from
 * JSON or built from other data. JSON fixtures go through fromJson, selected fields are compared
 * with literal values, and toJson is compared with the source object. Input of the wrong kind has
 * to end in JsonTypeError, while missing keys leave fields unset. Each slot builds its own
 * records, so the slots can run in any order.
 */
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/dropdown/dropdown_item_entity.h"
#include "feature/domain/entities/dropdown/dropdown_options.h"
#include "feature/domain/entities/feature_flag/feature_flag_entity.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/entities/vault/vault_action_data.h"
#include "feature/domain/entities/vault/vault_response.h"
#include "feature/domain/entities/version/app_version_entity.h"
#include "feature/presentation/widgets/texts/record_texts.h"
#include "l10n/app_localizations.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class VaultVersionFlagRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void vaultReplyReadsAndWritesBack() {
        const QJsonObject body = fixtures::body("vault_reply.json");
        const VaultResponse reply = VaultResponse::fromJson(body);
        QCOMPARE(reply.leaseDuration, 60);
        QCOMPARE(reply.data->data->apiUrlChat, u"https://chat-api.example.id/"_s);
        QCOMPARE(reply.data->metadata->version, 4);
        // Warnings are held as a raw JSON value, so the whole array is compared and not a typed
        // list.
        QCOMPARE(reply.warnings, QJsonValue(QJsonArray{u"lease shortened"_s}));
        QCOMPARE(reply.data->metadata->customMetadata.toObject().value("owner"_L1),
                 QJsonValue(u"platform"_s));
        // 60.0 is written back as 60, which JSON holds as the same number.
        QCOMPARE(reply.toJson(), body);
        // Compares records instead of JSON: what is read back from the written body must equal the
        // first record.
        QCOMPARE(VaultResponse::fromJson(fixtures::throughText(reply.toJson())), reply);
    }

    void emptyVaultBody() {
        const VaultResponse reply = VaultResponse::fromJson({});
        QCOMPARE(reply, VaultResponse());
        QVERIFY(!reply.data);
        const QJsonObject written = reply.toJson();
        // Unset fields are written as explicit nulls, so an empty body doesn't come back as
        // itself: {} in, eight null keys out.
        QCOMPARE(written.size(), 8);
        for (const QJsonValue& value : written)
            QVERIFY(value.isNull());

        // An empty "data" object still creates the outer record, which the next line dereferences;
        // only the inner one stays unset.
        const VaultResponse noUrl = VaultResponse::fromJson({{"data"_L1, QJsonObject{}}});
        QVERIFY(!noUrl.data->data);
        QCOMPARE(VaultActionData::none(), VaultActionData({false, QVariant()}));
    }

    // Each row puts a wrong kind at another place: "data" itself, one level down, two levels down,
    // and a top-level flag.
    void vaultWrongKinds_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("data not an object") << QByteArray(R"({"data": "x"})");
        QTest::newRow("metadata not an object") << QByteArray(R"({"data": {"metadata": []}})");
        QTest::newRow("url a number") << QByteArray(R"({"data": {"data": {"API_URL_CHAT": 1}}})");
        QTest::newRow("renewable text") << QByteArray(R"({"renewable": "no"})");
    }
    void vaultWrongKinds() {
        QFETCH(QByteArray, json);
        // Text that doesn't parse would become an empty object here, which is accepted, so a
        // mistyped row shows up as a missing exception.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError,
                                 VaultResponse::fromJson(QJsonDocument::fromJson(json).object()));
    }

    void changelogList() {
        const QJsonArray data = fixtures::data("changelog_list.json");
        const auto versions = AppVersionEntity::toList(data);
        QCOMPARE(versions.size(), 2);
        QCOMPARE(versions.first().version, u"2.4.0"_s);
        QCOMPARE(versions.first().forceUpdate, true);
        QCOMPARE(versions.first().toJson(), data[0].toObject());
        QCOMPARE(AppVersionEntity::fromJson(versions[1].toJson()), versions[1]);
        QVERIFY(AppVersionEntity::toList(QJsonArray()).isEmpty());
    }

    void featureFlagsFromActiveFeatures() {
        const QJsonObject data = fixtures::body("feature_flags.json").value("data"_L1).toObject();
        const FeatureFlagEntity flags = FeatureFlagEntity::fromJson(data);
        // The order of the features counts, since string lists compare element by element.
        QCOMPARE(flags.activeFeatures,
                 QStringList({"agent", "group", "channel", "quick-reply", "auto-reply",
                              "ai-chat-assistant", "loyalty-beta"}));
        QCOMPARE(flags.tenantId, u"tenant-7f3a"_s);
        QCOMPARE(flags.toJson(), data);

        QJsonObject bad = data;
        // One element that isn't text fails the whole read; it isn't skipped. The insert replaces
        // the list in the copy and leaves data as it was.
        bad.insert("active_features"_L1, QJsonArray{u"agent"_s, 3});
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, FeatureFlagEntity::fromJson(bad));
        // A missing key leaves the list unset, which is distinct from an empty list.
        QVERIFY(!FeatureFlagEntity::fromJson({}).activeFeatures);
    }

    void dropdownOptions() {
        const auto l10n = AppLocalizations::lookup(u"en"_s);
        const auto days = record_texts::weekdayOptions(*l10n);
        QCOMPARE(days.size(), 7);
        QCOMPARE(days.first().value, u"1"_s);
        QCOMPARE(days.last().label, u"Sunday"_s);

        const auto holidays = record_texts::holidayOptions(*AppLocalizations::lookup(u"id"_s));
        QCOMPARE(holidays.size(), 3);
        QCOMPARE(holidays[0].value, u"6"_s);
        QCOMPARE(holidays[0].label, u"Sabtu"_s);
        QCOMPARE(holidays[2].value, u"99"_s);
        QCOMPARE(holidays[2].label, u"Hari Libur Nasional"_s);

        ChannelStoreEntity store;
        store.storeId = 501;
        store.channelId = 64;
        // Only the two ids are set, so the label comes out empty and the value is 501 as text.
        const DropdownItemEntity option = dropdown_options::store(store);
        QCOMPARE(option.value, u"501"_s);
        QCOMPARE(option.label, u""_s);
        QCOMPARE(option.leadingVisual.toString(), u"assets/images/ic_shopee.png"_s);

        // Two chips drawn by different objects are different options.
        QObject chipA;
        QObject chipB;
        DropdownItemEntity a{u"3"_s, u"VIP"_s, QColor(Qt::red), QVariant::fromValue(&chipA)};
        DropdownItemEntity b = a;
        QCOMPARE(a, b);
        b.leadingVisual = QVariant::fromValue(&chipB);
        QVERIFY(a != b);
        // Putting the visual back leaves colour as the only difference, so the last check shows
        // that colour counts by itself.
        b.leadingVisual = a.leadingVisual;
        b.colour = std::nullopt;
        QVERIFY(a != b);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the generated .moc has to be included after it.
PELNARI_TEST(VaultVersionFlagRecordsTest)
#include "test_vault_version_flag_records.moc"
