/*
 * Checks that quick reply templates, their categories and shortcuts, and auto reply rules survive
 * the trip between JSON and records, and that the parameter types build the expected request
 * bodies. The list tests load a fixture array, turn it into records with toList and compare toJson
 * against the same array. The table tests come in pairs: a slot ending in _data declares typed
 * columns and rows, and QtTest then runs the slot of the matching name once per row, where QFETCH
 * must ask for the same column name and type. No state is kept between tests; each builds its own
 * records.
 */
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/auto_reply/auto_reply_entity.h"
#include "feature/domain/entities/auto_reply/auto_reply_list_param.h"
#include "feature/domain/entities/auto_reply/auto_reply_responder_rescuer_param.h"
#include "feature/domain/entities/auto_reply/auto_reply_status_param.h"
#include "feature/domain/entities/auto_reply/multi_auto_reply_deleted_param.h"
#include "feature/domain/entities/quick_reply/category_entity.h"
#include "feature/domain/entities/quick_reply/category_list_param.h"
#include "feature/domain/entities/quick_reply/category_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_entity.h"
#include "feature/domain/entities/quick_reply/quick_reply_list_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_param.h"
#include "feature/domain/entities/quick_reply/shortcut_entity.h"
#include "feature/domain/entities/quick_reply/shortcut_list_param.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class ReplyTemplateRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // Two directions are checked here. Entry 0 of the lists goes from wire to record to wire and
    // must equal the fixture object, while entry 1 of the templates and rules goes from record to
    // JSON to record. The second form suits entries whose written JSON may hold more keys than the
    // wire sent, such as a null for an absent one.
    void listsReadAndWriteBack() {
        const QJsonArray replies = fixtures::data("quick_reply_list.json");
        const auto templates = QuickReplyEntity::toList(replies);
        QCOMPARE(templates.size(), 2);
        QCOMPARE(templates[0].toJson(), replies[0].toObject());
        QCOMPARE(templates[1].shareTo, u"me"_s);
        // A template shared with "me" carries no group, so the optional must be unset, not hold 0.
        QVERIFY(!templates[1].groupId);
        QCOMPARE(QuickReplyEntity::fromJson(templates[1].toJson()), templates[1]);

        const QJsonArray categories = fixtures::data("category_list.json");
        const auto categoryList = CategoryEntity::toList(categories);
        QCOMPARE(categoryList[1].isActive, false);
        QCOMPARE(categoryList[0].toJson(), categories[0].toObject());

        const QJsonArray rules = fixtures::data("auto_reply_list.json");
        const auto ruleList = AutoReplyEntity::toList(rules);
        QCOMPARE(ruleList[0].toJson(), rules[0].toObject());
        QCOMPARE(ruleList[1].typeReply, u"rescuer"_s);
        QCOMPARE(AutoReplyEntity::fromJson(ruleList[1].toJson()), ruleList[1]);

        // A default QJsonValue is null, and a null list reads as no entries. An array holding
        // something other than an object is different: the text "x" in the next check makes the
        // read throw instead of being skipped.
        QVERIFY(QuickReplyEntity::toList(QJsonValue()).isEmpty());
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, CategoryEntity::toList(QJsonArray{u"x"_s}));
    }

    void shortcutImageOnlyUnderPluralKey() {
        const auto shortcuts = ShortcutEntity::toList(fixtures::data("shortcut_list.json"));
        QCOMPARE(shortcuts[0].images, u"https://cdn.example.id/qr/301.png"_s);
        QVERIFY(!shortcuts[1].images);
        // An unset image is still written, as an explicit null under "images". Reading a missing
        // key would give Undefined, which is not equal to Null, so this comparison also proves the
        // key is there.
        QCOMPARE(shortcuts[1].toJson().value("images"_L1), QJsonValue(QJsonValue::Null));
    }

    // Each row names a fixture and one key to take out of its last entry. The fixture's prefix
    // picks the reader below, so a row for a new kind of list needs its own branch there, or it
    // ends up in ShortcutEntity.
    void requiredFieldsFailTheList_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("key");
        QTest::newRow("category is_active") << u"category_list.json"_s << u"is_active"_s;
        QTest::newRow("rule is_active") << u"auto_reply_list.json"_s << u"is_active"_s;
        QTest::newRow("rule content") << u"auto_reply_list.json"_s << u"content"_s;
        QTest::newRow("rule type_reply") << u"auto_reply_list.json"_s << u"type_reply"_s;
        QTest::newRow("template shortcut") << u"quick_reply_list.json"_s << u"shortcut_code"_s;
        QTest::newRow("shortcut category") << u"shortcut_list.json"_s << u"category_name"_s;
    }
    void requiredFieldsFailTheList() {
        QFETCH(QString, fixture);
        QFETCH(QString, key);
        QJsonArray list = fixtures::data(fixture.toLatin1().constData());
        // last() and toObject() hand back copies, so removing the key changes only this local
        // object. It has to be put back with replace, otherwise the reader would see the untouched
        // list. Entries before the last stay complete, which shows that one bad entry fails the
        // whole list.
        QJsonObject last = list.last().toObject();
        last.remove(key);
        list.replace(list.size() - 1, last);
        try {
            if (fixture.startsWith(u"category"))
                CategoryEntity::toList(list);
            else if (fixture.startsWith(u"auto"))
                AutoReplyEntity::toList(list);
            else if (fixture.startsWith(u"quick"))
                QuickReplyEntity::toList(list);
            else
                ShortcutEntity::toList(list);
            // Reached only when the reader accepted the damaged list. Without it, a field that had
            // become optional would let the test pass silently.
            QFAIL("list read did not fail");
        } catch (const JsonTypeError& error) {
            // The exception type alone is not enough: the key it reports must be the one removed,
            // so a failure caused by some other field does not count.
            QCOMPARE(error.key(), key);
        }
    }

    // The scope column feeds the parameter; the other two columns say what the body must hold.
    // With the stored group id fixed at 3, the "me" and "all" rows expect null and only "group"
    // expects 3.
    void groupIdOnlyForGroupScope_data() {
        QTest::addColumn<ShareToGroupValueEnum>("scope");
        QTest::addColumn<QString>("shareTo");
        QTest::addColumn<QJsonValue>("groupId");
        QTest::newRow("me") << ShareToGroupValueEnum::onlyMe << u"me"_s
                            << QJsonValue(QJsonValue::Null);
        QTest::newRow("all") << ShareToGroupValueEnum::all << u"all"_s
                             << QJsonValue(QJsonValue::Null);
        QTest::newRow("group") << ShareToGroupValueEnum::group << u"group"_s << QJsonValue(3);
    }
    void groupIdOnlyForGroupScope() {
        QFETCH(ShareToGroupValueEnum, scope);
        QFETCH(QString, shareTo);
        QFETCH(QJsonValue, groupId);
        // The form keeps the group id it held when the scope was switched away from "group".
        const QuickReplyParam param{std::nullopt, u"Salam"_s, 12, u"Halo"_s,           u"/SALAM"_s,
                                    u""_s,        scope,      3,  u"sari@example.id"_s};
        const QJsonObject body = param.toCreateJson();
        // The size is the same for the three scopes because group_id is sent as null when it does
        // not apply, not left out. Dropping the key would give 7 here.
        QCOMPARE(body.size(), 8);
        QCOMPARE(body.value("group_id"_L1), groupId);
        QCOMPARE(body.value("share_to"_L1).toString(), shareTo);
        QCOMPARE(body.value("image"_L1).toString(), u""_s);
        QVERIFY(!body.contains("fr_id"_L1));
        // The full form keeps the stored id whatever the scope.
        QCOMPARE(param.toJson().value("group_id"_L1).toInteger(), 3);
    }

    // An unset image and an empty text must both be sent as null, while a real address passes
    // through unchanged. The "empty text" row guards the case where the optional has a value but
    // that value is blank.
    void ruleBodyDropsEmptyImage_data() {
        QTest::addColumn<std::optional<QString>>("image");
        QTest::addColumn<QJsonValue>("sent");
        QTest::newRow("none") << std::optional<QString>() << QJsonValue(QJsonValue::Null);
        QTest::newRow("empty text")
            << std::optional<QString>(u""_s) << QJsonValue(QJsonValue::Null);
        QTest::newRow("address") << std::optional<QString>(u"https://cdn.example.id/a.png"_s)
                                 << QJsonValue(u"https://cdn.example.id/a.png"_s);
    }
    void ruleBodyDropsEmptyImage() {
        QFETCH(std::optional<QString>, image);
        QFETCH(QJsonValue, sent);
        // Only some fields are filled in. The agent, group, frequency period and reply type are
        // left at their defaults, so the checks below also cover what those defaults produce.
        AutoReplyResponderRescuerParam rule;
        rule.id = 71;
        rule.channelId = 64;
        rule.storeId = 502;
        rule.maxResponseTime = 5;
        rule.content = u"Segera kami balas."_s;
        rule.image = image;
        rule.shareTo = ShareToGroupValueEnum::all;
        const QJsonObject body = rule.toParam();
        QCOMPARE(body.value("image"_L1), sent);
        // QJsonObject returns its keys sorted, so the expected list has to be alphabetical. The
        // rule's id, 71, is not among them, whereas fields left unset keep their key: agent_id is
        // present and null.
        QCOMPARE(body.keys(),
                 QStringList({"agent_id", "channel_id", "content", "frequency_period", "group_id",
                              "image", "max_response_time", "share_to", "store_id", "type_reply"}));
        QCOMPARE(body.value("type_reply"_L1).toString(), u"responder"_s);
        QCOMPARE(body.value("share_to"_L1).toString(), u"all"_s);
        QVERIFY(body.value("agent_id"_L1).isNull());
    }

    // The arguments of copyWith are the active flag, then the selected flag, and nullopt leaves a
    // field as it was. Comparing against a copy of the rule with one field changed by hand catches
    // any other compared field the copy might lose.
    void ruleCopyChangesOnlyMarks() {
        const AutoReplyEntity rule =
            AutoReplyEntity::fromJson(fixtures::data("auto_reply_list.json")[1].toObject());
        // The starting value has to be false, or setting the mark to true below would prove
        // nothing.
        QVERIFY(!rule.isSelected);
        const AutoReplyEntity selected = rule.copyWith(std::nullopt, true);
        AutoReplyEntity expected = rule;
        expected.isSelected = true;
        QCOMPARE(selected, expected);
        QCOMPARE(selected.toJson().value("isSelected"_L1), QJsonValue(true));
        QCOMPARE(rule.copyWith(true, std::nullopt).isActive, true);
    }

    // Comparing whole objects pins the defaults as well as the keys. For shortcuts only the search
    // text is set, so category 0, page 1 and page size 50 come from the type itself; templates and
    // rules use 25.
    void queries() {
        ShortcutListParam shortcut;
        shortcut.search = u"sal"_s;
        QCOMPARE(shortcut.toJson(), QJsonObject({{"category_id"_L1, 0},
                                                 {"search"_L1, u"sal"_s},
                                                 {"page"_L1, 1},
                                                 {"pageSize"_L1, 50}}));
        // A category of -1 is passed on as it stands, neither dropped nor turned into null.
        const QuickReplyListParam list{-1, u""_s, 2};
        QCOMPARE(list.toJson().value("pageSize"_L1).toInteger(), 25);
        QCOMPARE(list.toJson().value("category_id"_L1).toInteger(), -1);

        QCOMPARE(CategoryListParam({1, 100, u""_s}).toJson().keys(),
                 QStringList({"page", "pageSize", "search"}));
        // The id 13 stays out of the body, which holds just the name. The status change further
        // down treats its id 71 the same way.
        QCOMPARE(CategoryParam({13, u"Retur"_s}).toJSON(),
                 QJsonObject({{"category_name"_L1, u"Retur"_s}}));

        AutoReplyListParam rules;
        rules.storeId = u"502"_s;
        // The store id is text here, not a number, and unset filters go out as empty strings
        // instead of null. The reply type defaults to "responder".
        QCOMPARE(rules.toJson(), QJsonObject({{"store_id"_L1, u"502"_s},
                                              {"channel_id"_L1, u""_s},
                                              {"type_reply"_L1, u"responder"_s},
                                              {"search"_L1, u""_s},
                                              {"page"_L1, 1},
                                              {"pageSize"_L1, 25}}));
        QCOMPARE(AutoReplyStatusParam({71, false}).toParam(),
                 QJsonObject({{"is_active"_L1, false}}));
        const MultiAutoReplyDeletedParam removed{{71, 72}};
        QCOMPARE(removed.toParam(), QJsonObject({{"ids"_L1, QJsonArray({71, 72})}}));
    }
};

// The generated moc file must be included after the class, because Q_OBJECT in a source file
// leaves the meta-object code to be compiled here.
PELNARI_TEST(ReplyTemplateRecordsTest)
#include "test_reply_template_records.moc"
