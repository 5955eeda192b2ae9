/*
 * Checks the JSON readers and writers of buyer profiles, tags, views, AI assist settings and
 * pinned attachments against small inline samples. Most tests follow one path: parse a sample,
 * inspect a few fields, write the record and read it again, expecting an equal record. Request
 * parameters go only one way, from fields to JSON, so their exact output is compared, including
 * keys that must be sent as null. The tests share no state, and each builds its own records.
 */
#include "core/exceptions/json_format_error.h"
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/ai_assist/ai_assist_entity.h"
#include "feature/domain/entities/ai_assist/ai_chat_setting_entity.h"
#include "feature/domain/entities/attachment/attachment_pinned_entity.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "feature/domain/entities/profile/profile_param.h"
#include "feature/domain/entities/tag/create_tag_param.h"
#include "feature/domain/entities/tag/tag_response_entity.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "feature/domain/entities/view/chat_view_entity.h"
#include "feature/domain/entities/view/view_item_entity.h"
#include "feature/domain/entities/view/view_list_param.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using fixtures::parse;

class ProfileTagViewRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void buyerProfile() {
        // The ids mix 90311.0 with plain integers because the reader must accept a number with a
        // zero fraction as an integer.
        const QJsonObject wire = parse(R"({
            "buyer_id": 90311.0, "buyer_name": "Ani", "channel_id": 64, "phone_number": "0812",
            "tag": 12, "tag_buyer": null, "agent_id": 7, "is_closed": false,
            "conversation_id_shopee": "c-1"})");
        const auto profile = BuyerProfileEntity::fromJson(wire);
        QCOMPARE(profile.buyerId, 90311);
        QCOMPARE(profile.tag, 12);
        QVERIFY(!profile.tagBuyer);
        const QJsonObject written = profile.toJson();
        // The sample has 9 keys but 24 are written, so fields without a value still get a key.
        QCOMPARE(written.size(), 24);
        QVERIFY(written.value("tag_buyer"_L1).isNull());
        QCOMPARE(BuyerProfileEntity::fromJson(written), profile);
        // The name alone is not enough: a missing buyer_id is reported as a type error, just like
        // a value of the wrong type.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError,
                                 BuyerProfileEntity::fromJson(parse(R"({"buyer_name": "Ani"})")));
        // Here buyer_id is valid, so the failure can only come from tag_buyer, which may be null
        // but not a number.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, BuyerProfileEntity::fromJson(
                                                    parse(R"({"buyer_id": 1, "tag_buyer": 3})")));
    }

    void profileParamSendsEveryKey() {
        ProfileParam p;
        // The buyer id is set but must not show up in the JSON below, which holds just the tag and
        // two nulls.
        p.buyerId = 90311;
        p.tag = 12;
        QCOMPARE(p.toJson(), parse(R"({"tag": 12, "group_id": null, "agent_id": null})"));
    }

    void tags() {
        const QJsonValue list = parse(R"({"data": [
            {"tag_id": 12, "tag_name": "Setia", "tag_code": "PS", "tag_color": "1E88E5"},
            {"tag_id": 13.0}]})")
                                    .value("data"_L1);
        // The second entry carries nothing but its id, so a tag without name, code or colour must
        // still be read.
        const QList<TagEntity> tags = TagEntity::toList(list);
        QCOMPARE(tags.size(), 2);
        QCOMPARE(tags.at(1).tagId, 13);
        // A default QJsonValue is null, and a null list reads as empty instead of throwing.
        QVERIFY(TagEntity::toList(QJsonValue()).isEmpty());
        QCOMPARE(TagEntity::fromJson(tags.at(0).toJson()), tags.at(0));

        CreateTagParam create;
        create.tagName = u"Baru"_s;
        create.tagCode = u"BR"_s;
        create.tagColor = u"FF0000"_s;
        // No id has been set yet, so tag_id is written as null and not omitted.
        QCOMPARE(create.toJson(), parse(R"({"tag_id": null, "tag_name": "Baru", "tag_code": "BR",
                                            "tag_color": "FF0000"})"));
        create.tagId = 12;
        QCOMPARE(create.toTagEntity(), (TagEntity{12, u"Baru"_s, u"BR"_s, u"FF0000"_s}));
        // toInteger() falls back to 0 for a value that is not a number, so getting 12 also shows
        // that the id is not written as text.
        QCOMPARE(create.toJson().value("tag_id"_L1).toInteger(), 12);

        const auto response = TagResponseEntity::fromJson(parse(
            R"({"tag_buyer": {"tag_id": 12}, "group_id": 3, "group_name": "CS", "agent_id": null})"));
        QCOMPARE(response.tagBuyer->tagId, 12);
        QCOMPARE(TagResponseEntity::fromJson(response.toJson()), response);

        QCOMPARE((TagsParam{1, 100}).toJson(), parse(R"({"page": 1, "pageSize": 100})"));
    }

    void views() {
        const auto view = ViewItemEntity::fromJson(parse(R"({
            "view_id": 5, "view_name": "Komplain", "share_to_other": false,
            "message_resolved": true, "message_opened": null, "group_id": 3, "agent_id": null,
            "total_chat": 18, "share_to": "group"})"));
        // All 9 sample keys come back, including message_opened and agent_id, which are null in
        // the sample.
        QCOMPARE(view.toJson().size(), 9);
        QCOMPARE(ViewItemEntity::fromJson(view.toJson()), view);
        const QJsonObject create = view.toCreateViewJson();
        // The create form drops view_id and total_chat, so 9 keys become 7; the null fields are
        // still counted.
        QCOMPARE(create.size(), 7);
        QVERIFY(!create.contains("view_id"_L1) && !create.contains("total_chat"_L1));
        QCOMPARE(create.value("share_to"_L1).toString(), u"group"_s);
        QVERIFY(ViewItemEntity::toList(QJsonValue(QJsonValue::Null)).isEmpty());

        // A default parameter already describes a full request: share_to is me, page 1, 100
        // entries per page.
        QCOMPARE(ViewListParam{}.toJson(),
                 parse(R"({"share_to": "me", "page": 1, "pageSize": 100})"));
        ViewListParam second;
        second.page = 2;
        QVERIFY(second != ViewListParam{});

        const auto counters =
            ChatViewEntity::fromJson(parse(R"({"total_chat": 40, "unassigned": 2.0})"));
        QCOMPARE(counters.totalChat, 40);
        QCOMPARE(counters.unassigned, 2);
        QVERIFY(!counters.assignToMe);
    }

    void aiAssist() {
        const auto list = AIAssistEntity::toList(
            QJsonArray{parse(R"({"content": "Siap kak"})"), parse(R"({"content": null})")});
        // The item with null content stays in the list as a record without content, so positions
        // match the input.
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).toJson(), parse(R"({"content": "Siap kak"})"));
        QVERIFY(!list.at(1).content);

        const auto off =
            AIChatSettingEntity::fromJson(parse(R"({"is_ai_active": false, "template": true,
                      "nonactive_ai_at": "2024-05-02T10:00:00+07:00", "nonactive_ai_by": "Budi"})"));
        QCOMPARE(AIChatSettingEntity::fromJson(off.toJson()), off);

        AIChatSettingEntity::Changes on;
        on.isAiActive = true;
        on.nonactiveAiBy = u"ignored"_s;
        // This flag clears both nonactive fields and wins over a value given in the same change,
        // so the text set above never reaches the copy. The template flag was not mentioned and
        // stays true.
        on.nullableNonactive = true;
        const auto switchedOn = off.copyWith(on);
        QCOMPARE(switchedOn.isAiActive, true);
        QVERIFY(!switchedOn.nonactiveAiAt && !switchedOn.nonactiveAiBy);
        QCOMPARE(switchedOn.hasTemplate, true);

        AIChatSettingEntity::Changes stamp;
        stamp.nonactiveAiAt = u"later"_s;
        // Without the flag, only the time is replaced: Budi remains as nonactiveAiBy and the AI
        // stays inactive.
        const auto stamped = off.copyWith(stamp);
        QCOMPARE(stamped.nonactiveAiAt, u"later"_s);
        QCOMPARE(stamped.nonactiveAiBy, off.nonactiveAiBy);
        QCOMPARE(stamped.isAiActive, false);
    }

    void pinnedAttachment() {
        const auto pinned = AttachmentPinnedEntity::fromJson(
            parse(R"({"product": null, "order": {"order_id": "2405020001"}})"));
        QVERIFY(!pinned.product);
        QCOMPARE(pinned.order->orderId, u"2405020001"_s);
        // The sample order has no attachment_type, so the 4 is supplied while reading.
        QCOMPARE(pinned.order->attachmentType, 4);
        const QJsonObject written = pinned.toJson();
        QVERIFY(written.value("product"_L1).isNull());
        QCOMPARE(AttachmentPinnedEntity::fromJson(written), pinned);
        QVERIFY(!AttachmentPinnedEntity::fromJson({}).order);
        // A product may be null or missing, but a list in its place is a type error.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError,
                                 AttachmentPinnedEntity::fromJson(parse(R"({"product": []})")));
    }
};

PELNARI_TEST(ProfileTagViewRecordsTest)
#include "test_profile_tag_view_records.moc"
