/*
 * Tests the assistant form's cubit on its own, with no backend. Answers go in through updatePrompt
 * or, by key, through updatePromptValues, while instruction and chart rows are typed into field
 * objects and reach the configuration only when they are copied over. validateForm does that copy,
 * puts field messages into the state and sends at most one toast as an effect. FormModel sets up
 * the English texts that the expected messages rely on and collects the effects.
 */
#include "cubits/collection_prompts/collection_prompts_cubit.h"
#include "feature/domain/entities/chat_assistant/chart_field_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"
#include "feature/domain/entities/chat_assistant/custom_instruction_field_entity.h"
#include "l10n/app_localizations.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every field answered, as a seller would before saving.
PromptAIParam::Changes completeAnswers() {
    PromptAIParam::Changes changes;
    changes.title = u"Asisten Batik"_s;
    changes.storeIds = QList<qint64>{11, 12};
    changes.fallback = QStringList{u"komplain"_s};
    changes.scheduleDays = QList<qint64>{1, 2, 3};
    changes.scheduleStartTime = u"08:00"_s;
    changes.scheduleEndTime = u"17:00"_s;
    changes.regularShippingTime = u"16:00"_s;
    // The three optional kinds of shipping are answered with no, so they need no times or days of
    // their own.
    changes.samedayShipping = false;
    changes.instantShipping = false;
    changes.holidayShipping = false;
    changes.productRecommendation = true;
    return changes;
}

// Owns the translations as well as the cubit. The texts are declared first, so they outlive the
// cubit that uses them.
struct FormModel {
    std::unique_ptr<AppLocalizations> texts = AppLocalizations::lookup(u"en"_s);
    CollectionPromptsCubit model;
    QList<Effect> toasts;

    FormModel() {
        // Installed before the form starts, so that any text the cubit looks up is already
        // English.
        QCoreApplication::installTranslator(&texts->translator());
        model.startNewAssistant();
        // Connected last, so toasts holds only effects sent after the new form was started.
        QObject::connect(&model, &CubitBase::effect, &model,
                         [this](const Effect& effect) { toasts.append(effect); });
    }
    // The translator is installed for the whole application, so it must be taken out again or it
    // would still be active in the next test.
    ~FormModel() { QCoreApplication::removeTranslator(&texts->translator()); }

    // Refers into the cubit's state. Copy the result to compare a configuration before and after a
    // change.
    const PromptAIParam& prompt() const { return model.state().promptAIParam; }
    // Adds rows until there are enough but never removes one, so rows beyond the given list keep
    // their old text. To blank a form, pass as many empty pairs as it has rows.
    void fillInstructions(const QList<std::pair<QString, QString>>& rows) {
        while (model.customInstructionFields().size() < rows.size())
            model.addCustomInstructionRow();
        for (int i = 0; i < rows.size(); ++i) {
            model.customInstructionFields().at(i)->setName(rows.at(i).first);
            model.customInstructionFields().at(i)->setDescription(rows.at(i).second);
        }
    }
    void fillCharts(const QList<std::pair<QString, QString>>& rows) {
        while (model.chartFields().size() < rows.size())
            model.addChartRow();
        for (int i = 0; i < rows.size(); ++i) {
            model.chartFields().at(i)->setName(rows.at(i).first);
            model.chartFields().at(i)->setDescription(rows.at(i).second);
        }
    }
};

} // namespace

class CollectionPromptsTest : public QObject {
    Q_OBJECT

private slots:
    // An untouched new form shows every field message at once and no toast.
    void untouchedFormShowsEveryFieldMessage() {
        FormModel form;
        QVERIFY(!form.model.validateForm());
        const CollectionPromptsState& state = form.model.state();
        QCOMPARE(state.nameError, u"Name chat assistant cannot be empty"_s);
        QCOMPARE(state.storeError, u"Store cannot be empty"_s);
        QCOMPARE(state.scheduleDayError, u"Day cannot be empty"_s);
        QCOMPARE(state.scheduleStartError, u"Start time cannot be empty"_s);
        QCOMPARE(state.scheduleEndError, u"End time cannot be empty"_s);
        // The fallback message is an optional, unlike the other field messages, which are plain
        // strings and empty when there is nothing to report.
        QCOMPARE(state.fallbackError, std::optional(u"Fallback cannot be empty"_s));
        QVERIFY(form.toasts.isEmpty());
        // Both modes may stay off.
        QCOMPARE(form.prompt().modeAutoReply, std::optional(false));
    }

    // With every field valid, the first failing rule of no single field is the one toast.
    void oneToastInOrder_data() {
        // A row's flags are true up to the rule under test and false after it, so all later rules
        // fail too. This proves the order: with only shipping and product answered, both the
        // instruction and the chart are incomplete, and the instruction is the one reported.
        QTest::addColumn<bool>("shipping");
        QTest::addColumn<bool>("product");
        QTest::addColumn<bool>("instructions");
        QTest::addColumn<bool>("charts");
        QTest::addColumn<QString>("toast"); // empty: valid
        const QString shipping = u"Shipping processing time is incomplete"_s;
        QTest::newRow("shipping first, all else missing too")
            << false << false << false << false << shipping;
        QTest::newRow("product") << true << false << false << false
                                 << u"Product recommendations have not yet been selected"_s;
        QTest::newRow("instruction with only a name")
            << true << true << false << false
            << u"Complete the Custom Instruction if you want a Custom Instruction"_s;
        QTest::newRow("chart with only a description")
            << true << true << true << false
            << u"Complete the Size Chart if you want a Size Chart"_s;
        QTest::newRow("valid") << true << true << true << true << QString();
    }
    void oneToastInOrder() {
        QFETCH(bool, shipping);
        QFETCH(bool, product);
        QFETCH(bool, instructions);
        QFETCH(bool, charts);
        QFETCH(QString, toast);
        FormModel form;
        PromptAIParam::Changes answers = completeAnswers();
        // A member left unset in the changes is not written, so on a new form that answer stays
        // missing.
        if (!shipping)
            answers.regularShippingTime.reset();
        if (!product)
            answers.productRecommendation.reset();
        form.model.updatePrompt(answers);
        // Blanks count as filled: this row is complete.
        form.fillInstructions(
            {{u"  "_s, u"Sopan"_s}, {u"Nada"_s, instructions ? u"Ramah"_s : QString()}});
        // An empty name beside a filled description makes the row incomplete. A row with both
        // empty would not, since it counts as unused.
        form.fillCharts({{charts ? u"Kaos"_s : QString(), u"S, M, L"_s}});

        // Called just once, because a second check would send its toast again and spoil the count
        // below.
        QCOMPARE(form.model.validateForm(), toast.isEmpty());
        QCOMPARE(form.model.state().fallbackError, std::nullopt);
        QCOMPARE(form.toasts.size(), toast.isEmpty() ? 0 : 1);
        if (!toast.isEmpty()) {
            QCOMPARE(form.toasts.first().kind, Effect::ToastError);
            QCOMPARE(form.toasts.first().message, toast);
            QCOMPARE(form.toasts.first().payload.toInt(), 5);
        }
        // The rows are in the configuration whatever the outcome.
        QCOMPARE(form.prompt().charts->first().description, u"S, M, L"_s);
        QCOMPARE(form.prompt().customInstructions->size(), 2);
    }

    // Rows go out unchanged, blank ones included, unless every row is blank.
    void rowsIntoTheConfiguration() {
        FormModel form;
        form.fillInstructions(
            {{u"Salam"_s, u"Selalu sapa"_s}, {QString(), QString()}, {u"B"_s, u"C"_s}});
        // Copies the rows without validating, so the lists can be checked apart from messages and
        // toasts.
        form.model.updateInstructionFromController();
        QCOMPARE(form.prompt().customInstructions->size(), 3);
        // The blank row in the middle keeps its place as a default entity instead of being
        // dropped.
        QCOMPARE(form.prompt().customInstructions->at(1), CustomInstructionEntity{});

        form.fillInstructions(
            {{QString(), QString()}, {QString(), QString()}, {QString(), QString()}});
        form.model.updateInstructionFromController();
        // With all three rows blank the list is present but empty, which is not the same as unset.
        QCOMPARE(form.prompt().customInstructions, std::optional(QList<CustomInstructionEntity>()));
    }

    // Turning a question off clears what depended on it; turning it on brings nothing back.
    void dependentAnswersCleared() {
        FormModel form;
        PromptAIParam::Changes times;
        times.scheduleStartTime = u"08:00"_s;
        times.scheduleEndTime = u"17:00"_s;
        times.samedayShipping = true;
        times.samedayShippingTime = u"12:00"_s;
        times.instantShipping = true;
        times.instantShippingTime = u"14:00"_s;
        times.holidayShipping = true;
        times.holidayShippingDays = QStringList{u"6"_s, u"99"_s};
        form.model.updatePrompt(times);
        QCOMPARE(form.prompt().samedayShippingTime, std::optional(u"12:00"_s));

        PromptAIParam::Changes off;
        // Being open all day clears both schedule times. The 09:00 written together with it is
        // lost too, so the result does not depend on the order of the fields.
        off.is24Hours = true;
        off.scheduleStartTime = u"09:00"_s; // a clearing write wins over a value in it
        off.samedayShipping = false;
        off.instantShipping = false;
        off.holidayShipping = false;
        form.model.updatePrompt(off);
        // A second, separate write turns everything back on. Values that had only been hidden
        // would reappear here.
        PromptAIParam::Changes on;
        on.is24Hours = false;
        on.samedayShipping = true;
        on.instantShipping = true;
        on.holidayShipping = true;
        form.model.updatePrompt(on);

        const PromptAIParam& prompt = form.prompt();
        QCOMPARE(prompt.scheduleStartTime, std::nullopt);
        QCOMPARE(prompt.scheduleEndTime, std::nullopt);
        QCOMPARE(prompt.samedayShippingTime, std::nullopt);
        QCOMPARE(prompt.instantShippingTime, std::nullopt);
        QCOMPARE(prompt.holidayShippingDays, std::nullopt);
        // The question itself takes its new answer. Only the time that hung on it is gone.
        QCOMPARE(prompt.samedayShipping, std::optional(true));
    }

    // A stored assistant without rows shows one empty row in each section and goes out with
    // empty lists; its id stays.
    void editingAStoredAssistant() {
        FormModel form;
        ChatAssistantDetailEntity detail;
        detail.id = 3;
        detail.title = u"Asisten Gadget"_s;
        ChannelStoreEntity store;
        store.storeId = 11;
        detail.stores = QList<ChannelStoreEntity>{store};
        form.model.updateFromDetailChatAssistant(detail);
        QCOMPARE(form.model.customInstructionFields().size(), 1);
        QCOMPARE(form.model.chartFields().size(), 1);
        // The ids are drawn from the detail's stores, here the single store 11.
        QCOMPARE(form.prompt().storeIds, std::optional(QList<qint64>{11}));

        // These answers carry no id, so the stored 3 has to survive the write. The store ids, in
        // contrast, are replaced.
        form.model.updatePrompt(completeAnswers());
        QVERIFY(form.model.validateForm());
        QCOMPARE(form.prompt().id, std::optional<qint64>(3));
        // The one row shown is blank, so it counts as no rows at all: validation passes and an
        // empty list goes out.
        QCOMPARE(form.prompt().customInstructions, std::optional(QList<CustomInstructionEntity>()));
        QCOMPARE(form.prompt().charts, std::optional(QList<ChartEntity>()));
    }

    // The fallback message stays until a check finds keywords or the field clears it; a field
    // message that shows follows the field's changes.
    void messagesFollowTheFields() {
        FormModel form;
        QVERIFY(!form.model.validateForm());
        QVERIFY(form.model.state().fallbackError);
        // Writing keywords alone does not lift this message. It takes clearFallbackError or
        // another check.
        form.model.updatePromptValues({{u"fallback"_s, QStringList{u"refund"_s}}});
        QVERIFY(form.model.state().fallbackError);
        form.model.clearFallbackError();
        QVERIFY(!form.model.state().fallbackError);

        // These two messages go away with the write itself, without a new check. The store ids
        // arrive as a list of variants and are stored as 64-bit integers.
        form.model.updatePromptValues(
            {{u"title"_s, u"Asisten"_s}, {u"store_ids"_s, QVariantList{7}}});
        QVERIFY(form.model.state().nameError.isEmpty());
        QVERIFY(form.model.state().storeError.isEmpty());
        QCOMPARE(form.prompt().storeIds, std::optional(QList<qint64>{7}));
        // It works the other way too: emptying the title brings its message back at once.
        form.model.updatePromptValues({{u"title"_s, QString()}});
        QCOMPARE(form.model.state().nameError, u"Name chat assistant cannot be empty"_s);
        // The times are still missing, but an assistant open all day does not need them, so both
        // messages go.
        form.model.updatePromptValues({{u"is_24_hours"_s, true}});
        QVERIFY(form.model.state().scheduleStartError.isEmpty());
        QVERIFY(form.model.state().scheduleEndError.isEmpty());
    }
};

PELNARI_TEST(CollectionPromptsTest)
#include "test_collection_prompts.moc"
