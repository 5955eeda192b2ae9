#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/chat_assistant/ai_message_entity.h"
#include "feature/domain/entities/chat_assistant/chart_field_entity.h"
#include "feature/domain/entities/chat_assistant/chart_image_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistants_param.h"
#include "feature/domain/entities/chat_assistant/custom_instruction_field_entity.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"
#include "feature/presentation/widgets/texts/record_texts.h"
#include "l10n/app_localizations.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QJsonObject detailJson() {
    return fixtures::body("assistant_detail.json").value("data"_L1).toObject();
}

ChatAssistantDetailEntity detail() {
    return ChatAssistantDetailEntity::fromJson(detailJson());
}

} // namespace

class ChatAssistantRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void templateReadsAndWritesBack() {
        const ChatAssistantDetailEntity entity = detail();
        QCOMPARE(entity.scheduleDays, QList<qint64>({1, 2, 3, 4, 5}));
        QCOMPARE(entity.holidayShippingDays, QStringList({"6", "99"}));
        QCOMPARE(entity.charts->at(0).name, u"Sepatu pria"_s);
        QCOMPARE(entity.toJson(), detailJson());

        const QJsonArray rows = fixtures::data("assistant_list.json");
        const auto list = ChatAssistantEntity::toList(rows);
        QCOMPARE(list.size(), 2);
        QVERIFY(!list[0].isSelected);
        QVERIFY(list[1].isSelected);
        QCOMPARE(ChatAssistantEntity::fromJson(list[0].toJson()), list[0]);
        ChatAssistantEntity selected = list[0];
        selected.isSelected = true;
        QCOMPARE(list[0].copyWith(true), selected);
    }

    void listElementsOfTheWrongKindFail_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("day as text") << u"schedule_days"_s << QJsonValue(QJsonArray{u"1"_s});
        QTest::newRow("fallback number") << u"fallback"_s << QJsonValue(QJsonArray{1});
        QTest::newRow("holiday number") << u"holiday_shipping_days"_s << QJsonValue(QJsonArray{6});
        QTest::newRow("chart not an object") << u"charts"_s << QJsonValue(QJsonArray{u"x"_s});
        QTest::newRow("instruction without name")
            << u"custom_instructions"_s
            << QJsonValue(QJsonArray{QJsonObject{{"description"_L1, u"d"_s}}});
        QTest::newRow("no id") << u"id"_s << QJsonValue(QJsonValue::Null);
    }
    void listElementsOfTheWrongKindFail() {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QJsonObject json = detailJson();
        json.insert(key, value);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, ChatAssistantDetailEntity::fromJson(json));
    }

    void daysFractionKeepsIntegerPart() {
        QJsonObject json = detailJson();
        json.insert("schedule_days"_L1, QJsonArray{1.0, 6.7});
        QCOMPARE(ChatAssistantDetailEntity::fromJson(json).scheduleDays, QList<qint64>({1, 6}));
    }

    void daysTitle_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<std::optional<QList<qint64>>>("days");
        QTest::addColumn<QString>("title");
        using Days = std::optional<QList<qint64>>;
        QTest::newRow("whole week en") << u"en"_s << Days({1, 2, 3, 4, 5, 6, 7}) << u"Everyday"_s;
        QTest::newRow("whole week id")
            << u"id"_s << Days({7, 6, 5, 4, 3, 2, 1}) << u"Setiap Hari"_s;
        QTest::newRow("list order") << u"en"_s << Days({5, 1}) << u"Friday, Monday"_s;
        QTest::newRow("indonesian names") << u"id"_s << Days({1, 7}) << u"Senin, Minggu"_s;
        // Seven entries are not a week when one repeats: Sunday is missing here.
        QTest::newRow("seven with a repeat")
            << u"en"_s << Days({1, 1, 2, 3, 4, 5, 6})
            << u"Monday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday"_s;
        QTest::newRow("every day and a repeat")
            << u"en"_s << Days({1, 2, 3, 4, 5, 6, 7, 1}) << u"Everyday"_s;
        QTest::newRow("out of range skipped") << u"en"_s << Days({0, 2, 8}) << u"Tuesday"_s;
        QTest::newRow("empty") << u"en"_s << Days(QList<qint64>()) << u""_s;
        QTest::newRow("none") << u"en"_s << Days() << u""_s;
    }
    void daysTitle() {
        QFETCH(QString, language);
        QFETCH(std::optional<QList<qint64>>, days);
        QFETCH(QString, title);
        ChatAssistantDetailEntity entity;
        entity.scheduleDays = days;
        QCOMPARE(record_texts::assistantDays(entity, *AppLocalizations::lookup(language)), title);
    }

    void timeTitle_data() {
        QTest::addColumn<std::optional<bool>>("allDay");
        QTest::addColumn<std::optional<QString>>("start");
        QTest::addColumn<std::optional<QString>>("end");
        QTest::addColumn<QString>("title");
        using Text = std::optional<QString>;
        QTest::newRow("all day wins") << std::optional<bool>(true) << Text(u"08:00"_s)
                                      << Text(u"17:00"_s) << u"00:00-23:59"_s;
        QTest::newRow("hours") << std::optional<bool>(false) << Text(u"08:00"_s) << Text(u"17:00"_s)
                               << u"08:00-17:00"_s;
        QTest::newRow("start only")
            << std::optional<bool>() << Text(u"08:00"_s) << Text() << u"-"_s;
    }
    void timeTitle() {
        QFETCH(std::optional<bool>, allDay);
        QFETCH(std::optional<QString>, start);
        QFETCH(std::optional<QString>, end);
        QFETCH(QString, title);
        ChatAssistantDetailEntity entity;
        entity.is24Hours = allDay;
        entity.scheduleStartTime = start;
        entity.scheduleEndTime = end;
        QCOMPARE(entity.getTimeTitle(), title);
    }

    void detailBecomesRowAndBody() {
        const ChatAssistantDetailEntity entity = detail();
        const ChatAssistantEntity row = entity.toChatAssistantEntity();
        QCOMPARE(row.id, 9);
        QCOMPARE(row.stores, entity.stores);
        QCOMPARE(row.modeAutoReply, true);
        QVERIFY(!row.isSelected);

        const PromptAIParam body = entity.toPromptAIParam();
        QCOMPARE(body.storeIds, QList<qint64>({501, -1}));
        QCOMPARE(body.id, 9);
        QVERIFY(!body.content);
        QCOMPARE(body.charts, entity.charts);
        QCOMPARE(body.samedayShippingTime, u"12:00"_s);

        ChatAssistantDetailEntity noStores = entity;
        noStores.stores = std::nullopt;
        const QJsonObject json = noStores.toPromptAIParam().toJson();
        QCOMPARE(json.value("store_ids"_L1), QJsonValue(QJsonArray()));
        QVERIFY(json.value("content"_L1).isNull());
        QCOMPARE(json.size(), 21);
    }

    void clearingFlagsBeatGivenValues() {
        const PromptAIParam body = detail().toPromptAIParam();
        PromptAIParam::Changes changes;
        changes.scheduleEndTime = u"18:00"_s;
        changes.scheduleStartTime = u"07:00"_s;
        changes.samedayShippingTime = u"11:00"_s;
        changes.instantShippingTime = u"10:00"_s;
        changes.holidayShippingDays = QStringList{u"7"_s};
        changes.title = u"Asisten Baru"_s;
        changes.nullableScheduleStartTime = true;
        changes.nullableSamedayShippingTime = true;
        changes.nullableInstantShippingTime = true;
        changes.nullableHolidayShippingDays = true;
        const PromptAIParam copy = body.copyWith(changes);
        QVERIFY(!copy.scheduleStartTime);
        QVERIFY(!copy.scheduleEndTime);
        QVERIFY(!copy.samedayShippingTime);
        QVERIFY(!copy.instantShippingTime);
        QVERIFY(!copy.holidayShippingDays);
        QCOMPARE(copy.title, u"Asisten Baru"_s);
        QCOMPARE(copy.id, body.id);
        QCOMPARE(copy.regularShippingTime, body.regularShippingTime);

        // Without flags, given values land and empty ones keep the current value.
        PromptAIParam::Changes plain;
        plain.scheduleEndTime = u"18:00"_s;
        const PromptAIParam changed = body.copyWith(plain);
        QCOMPARE(changed.scheduleStartTime, u"08:00"_s);
        QCOMPARE(changed.scheduleEndTime, u"18:00"_s);
        QCOMPARE(body.copyWith({}), body);
    }

    void shippingQuestions_data() {
        QTest::addColumn<PromptAIParam>("body");
        QTest::addColumn<bool>("answered");
        PromptAIParam allOff;
        allOff.regularShippingTime = u"16:00"_s;
        allOff.samedayShipping = false;
        allOff.instantShipping = false;
        allOff.holidayShipping = false;
        QTest::newRow("new body") << PromptAIParam() << false;
        QTest::newRow("all off") << allOff << true;
        PromptAIParam noRegular = allOff;
        noRegular.regularShippingTime = u""_s;
        QTest::newRow("empty regular cut-off") << noRegular << false;
        PromptAIParam samedayNoTime = allOff;
        samedayNoTime.samedayShipping = true;
        QTest::newRow("same-day on without cut-off") << samedayNoTime << false;
        PromptAIParam instantUnanswered = allOff;
        instantUnanswered.instantShipping = std::nullopt;
        QTest::newRow("instant unanswered") << instantUnanswered << false;
        PromptAIParam holidayNoDays = allOff;
        holidayNoDays.holidayShipping = true;
        holidayNoDays.holidayShippingDays = QStringList();
        QTest::newRow("holiday on without days") << holidayNoDays << false;
        QTest::newRow("template") << detail().toPromptAIParam() << true;
    }
    void shippingQuestions() {
        QFETCH(PromptAIParam, body);
        QFETCH(bool, answered);
        QCOMPARE(body.validateShippingQuestion(), answered);
    }

    void previewMessages() {
        const QJsonObject data =
            fixtures::body("assistant_preview_reply.json").value("data"_L1).toObject();
        const auto messages = AIMessageEntity::toList(data.value("messages"_L1));
        QCOMPARE(messages.size(), 3);
        QCOMPARE(messages[0].getTime(), u"02:15"_s); // zoned: shown in UTC
        QCOMPARE(messages[1].getTime(), u"09:16"_s); // no zone: as written
        QCOMPARE(messages[1].role, u"seller"_s);

        const AIMessageEntity& blank = messages[2];
        QCOMPARE(blank.id, -1);
        QCOMPARE(blank.content, u""_s);
        QCOMPARE(blank.role, u"user"_s);
        QVERIFY(!blank.getTime());
        QCOMPARE(AIMessageEntity::fromJson(messages[0].toJson()), messages[0]);

        AIMessageEntity odd;
        odd.createdAt = u"kemarin"_s;
        QVERIFY(!odd.getTime());
        AIMessageEntity offset;
        offset.createdAt = u"2024-05-03T09:15:00+07:00"_s;
        QCOMPARE(offset.getTime(), u"02:15"_s);

        const AIMessageEntity failed = messages[0].copyWith(u"failed"_s, std::nullopt, u"x"_s);
        QCOMPARE(failed.status, u"failed"_s);
        QCOMPARE(failed.errorMessage, u"x"_s);
        QCOMPARE(failed.content, messages[0].content);
        QCOMPARE(failed.id, messages[0].id);
        QCOMPARE(failed.createdAt, messages[0].createdAt);
    }

    void chartReadingQueryAndFormRows() {
        const ChartImageEntity chart = ChartImageEntity::fromJson(
            {{"sizeChartType"_L1, u"Sepatu"_s}, {"sizeChartInText"_L1, u"40: 25 cm"_s}});
        QCOMPARE(chart.sizeChartType, u"Sepatu"_s);
        QCOMPARE(chart.sizeChartInText, u"40: 25 cm"_s);

        const ChatAssistantsParam first;
        QCOMPARE(first.toJson(),
                 QJsonObject({{"q"_L1, QJsonValue::Null}, {"page"_L1, 0}, {"pageSize"_L1, 25}}));
        QCOMPARE(first.copyWith(3).toJson().value("page"_L1).toInteger(), 3);

        ChartFieldEntity row(ChartEntity{u"Kaos"_s, u""_s});
        QSignalSpy changed(&row, &ChartFieldEntity::descriptionChanged);
        row.setDescription(u"M: 50 cm"_s);
        row.setDescription(u"M: 50 cm"_s);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(row.toEntity(), ChartEntity({u"Kaos"_s, u"M: 50 cm"_s}));
        CustomInstructionFieldEntity instruction;
        instruction.setName(u"Sapaan"_s);
        QCOMPARE(instruction.toEntity(), CustomInstructionEntity({u"Sapaan"_s, u""_s}));
    }
};

PELNARI_TEST(ChatAssistantRecordsTest)
#include "test_chat_assistant_records.moc"
