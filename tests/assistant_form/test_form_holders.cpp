/*
 * Exercises the holders behind the chat assistant form without any QML: keyword field, date chips,
 * saving, chart reading and the preview chat. The cubits talk to the fake backend of a HomeWorld,
 * and the tests wire them to each other by setters and properties. In the save tests the saver is
 * started, the form is filled, save() is called, and the result is read from signals, cubit
 * states, the toast and the requests the backend received. The toast is a shared singleton, so a
 * test that expects none has to dismiss it first.
 */
#include "core/utils/detached_task.h"
#include "core/utils/file_utils.h"
#include "core/utils/typed_text_filter.h"
#include "cubits/add_chat_assistant/add_chat_assistant_cubit.h"
#include "cubits/ai_messages/ai_messages_cubit.h"
#include "cubits/assistant_form_save/assistant_form_save.h"
#include "cubits/chat_assistant_detail/chat_assistant_detail_cubit.h"
#include "cubits/chat_assistant_switch/chat_assistant_switch.h"
#include "cubits/chat_assistant_view/chat_assistant_view_cubit.h"
#include "cubits/chat_assistants/chat_assistants_cubit.h"
#include "cubits/collection_prompts/collection_prompts_cubit.h"
#include "cubits/fallback_keywords/fallback_keywords.h"
#include "cubits/preview_chat_input/preview_chat_input.h"
#include "cubits/update_chat_assistant/update_chat_assistant_cubit.h"
#include "cubits/upload_chart/upload_chart_cubit.h"
#include "feature/domain/entities/chat_assistant/chart_field_entity.h"
#include "feature/domain/usecases/chat_assistant/upload_chart_to_text_use_case.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home_world.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_file_dialogs.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every field answered, as a seller would before saving.
PromptAIParam::Changes completeAnswers() {
    // Enough for both the form check of a save and that of a preview question. Two values are
    // looked for later: the title in the list and at the backend, and the 16:00 shipping time in
    // the preview answer.
    PromptAIParam::Changes changes;
    changes.title = u"Asisten Batik"_s;
    changes.storeIds = QList<qint64>{501};
    changes.fallback = QStringList{u"komplain"_s};
    changes.scheduleDays = QList<qint64>{1, 2, 3};
    changes.scheduleStartTime = u"08:00"_s;
    changes.scheduleEndTime = u"17:00"_s;
    changes.regularShippingTime = u"16:00"_s;
    changes.samedayShipping = false;
    changes.instantShipping = false;
    changes.holidayShipping = false;
    changes.productRecommendation = true;
    return changes;
}

// Keeps the Indonesian translator installed for as long as the object lives. The member is created
// before the constructor body and destroyed after the destructor body, so the translator is
// removed from the application while it still exists.
struct IndonesianTexts {
    std::unique_ptr<AppLocalizations> texts = AppLocalizations::lookup(u"id"_s);
    IndonesianTexts() { QCoreApplication::installTranslator(&texts->translator()); }
    ~IndonesianTexts() { QCoreApplication::removeTranslator(&texts->translator()); }
};

// The time is passed on as text, so an empty string makes a message without a time.
AIMessageEntity messageAt(const QString& createdAt) {
    AIMessageEntity message;
    message.content = u"halo"_s;
    message.createdAt = createdAt;
    return message;
}

// Writes no zone, so the text is to be read as local time.
QString localText(const QDateTime& at) {
    return at.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s);
}

} // namespace

// The m_texts member keeps the Indonesian texts installed during all the tests, which is why
// expected messages can be written out as literals.
class AssistantFormHoldersTest : public QObject {
    Q_OBJECT

    IndonesianTexts m_texts;

private slots:
    // The keyword field: Enter and a comma make keywords, duplicates (same case) are refused,
    // blanks never get in, a leading comma separates nothing.
    void fallbackKeywords_data() {
        // A step is "kind:value": enter submits the value, type passes it through the typing
        // filter, and remove takes an index. The input column is the text left in the field after
        // the last enter or type, and reports counts the signals over all the steps.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("reports");
        const QString used = u"Fallback sudah digunakan"_s;
        QTest::newRow("enter") << QStringList{u"enter:promo"_s} << QStringList{u"promo"_s}
                               << QString() << QString() << 1;
        // A refused duplicate still reports, hence 2 reports for a list of one keyword.
        QTest::newRow("duplicate") << QStringList{u"enter:promo"_s, u"enter:promo"_s}
                                   << QStringList{u"promo"_s} << used << QString() << 2;
        QTest::newRow("case matters")
            << QStringList{u"enter:promo"_s, u"enter:Promo"_s}
            << QStringList{u"promo"_s, u"Promo"_s} << QString() << QString() << 2;
        QTest::newRow("comma") << QStringList{u"type:diskon,"_s} << QStringList{u"diskon"_s}
                               << QString() << QString() << 1;
        // The comma takes the same path as Enter: the duplicate is refused, the field is emptied
        // and the list is reported again.
        QTest::newRow("duplicate by comma") << QStringList{u"enter:diskon"_s, u"type:diskon,"_s}
                                            << QStringList{u"diskon"_s} << used << QString() << 2;
        // There is no word before the comma, so it stays in the field and nothing is reported.
        QTest::newRow("leading comma")
            << QStringList{u"type:,"_s} << QStringList{} << QString() << u","_s << 0;
        // Tabs count as blanks too, and without a comma or Enter the joined word stays in the
        // field.
        QTest::newRow("paste with blanks") << QStringList{u"type:dua  kata\t"_s} << QStringList{}
                                           << QString() << u"duakata"_s << 0;
        QTest::newRow("paste with blanks, then enter")
            << QStringList{u"type: dua kata "_s, u"enter:duakata"_s} << QStringList{u"duakata"_s}
            << QString() << QString() << 1;
        QTest::newRow("empty enter reports the unchanged list")
            << QStringList{u"enter:promo"_s, u"enter:"_s} << QStringList{u"promo"_s} << QString()
            << QString() << 2;
        // Three enters and one removal make 4 reports. The third enter is the refused duplicate
        // that sets the error; removing index 0 then leaves only "b" and clears the error.
        QTest::newRow("removing clears the duplicate message")
            << QStringList{u"enter:a"_s, u"enter:b"_s, u"enter:a"_s, u"remove:0"_s}
            << QStringList{u"b"_s} << QString() << QString() << 4;
        // One character over the limit, so the last one is dropped and the text stays in the field
        // as unsent input.
        QTest::newRow("51 characters cut to 50")
            << QStringList{u"type:"_s + QString(51, u'x')} << QStringList{} << QString()
            << QString(50, u'x') << 0;
    }
    void fallbackKeywords() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, keywords);
        QFETCH(QString, error);
        QFETCH(QString, input);
        QFETCH(int, reports);
        FallbackKeywords field;
        QSignalSpy reported(&field, &FallbackKeywords::reported);
        QString text;
        for (const QString& step : steps) {
            const QString kind = step.section(u':', 0, 0);
            // Takes everything after the first colon, so the value itself may contain colons,
            // commas or nothing.
            const QString value = step.section(u':', 1);
            if (kind == "enter"_L1)
                text = field.submit(value);
            else if (kind == "type"_L1)
                text = field.typed(typed_text::filtered({}, value, value.size(),
                                                        typed_text::Rule::noSpace,
                                                        FallbackKeywords::maxLength)
                                       .text);
            else
                field.remove(value.toInt());
        }
        QCOMPARE(field.keywords(), keywords);
        QCOMPARE(field.error(), error);
        QCOMPARE(text, input);
        QCOMPARE(reported.size(), reports);
        // The last report carries the whole list and not just the keyword that changed.
        if (reports > 0)
            QCOMPARE(reported.last().first().toStringList(), keywords);
    }

    // Each message's date chip: before the first message of every local day; today and
    // yesterday by name.
    void dateChips_data() {
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QStringList>("titles");
        const QDateTime midnight(QDate::currentDate(), QTime(0, 0));
        // One minute before and one minute after midnight: two minutes apart but on different
        // days, so the title must follow the calendar day and not the time elapsed.
        const QString lateYesterday = localText(midnight.addSecs(-60));
        const QString earlyToday = localText(midnight.addSecs(60));
        const QString laterToday = localText(midnight.addSecs(120));
        const QString old = u"2024-03-05 10:00:00.000"_s;
        QTest::newRow("across midnight") << QStringList{lateYesterday, earlyToday, laterToday}
                                         << QStringList{u"Kemarin"_s, u"Hari ini"_s, QString()};
        // Both messages fall on the same day, so the second gets an empty title. Days before
        // yesterday are written as day-month-year.
        QTest::newRow("an older day")
            << QStringList{old, old} << QStringList{u"05-03-2024"_s, QString()};
        // A message without a time gets no title and does not use up the one for today.
        QTest::newRow("no time, then today")
            << QStringList{QString(), earlyToday} << QStringList{QString(), u"Hari ini"_s};
        // A time with a zone is put in local time first.
        const QDateTime utcYesterday = midnight.addSecs(-60).toUTC();
        // Example: at UTC-5 the local time 23:59 is written as 04:59Z of the next day. Taking the
        // date straight from the text would give today instead of yesterday.
        QTest::newRow("zoned time")
            << QStringList{utcYesterday.toString(Qt::ISODate)} << QStringList{u"Kemarin"_s};
    }
    void dateChips() {
        QFETCH(QStringList, times);
        QFETCH(QStringList, titles);
        QList<AIMessageEntity> messages;
        for (const QString& time : times)
            messages.append(messageAt(time));
        QCOMPARE(PreviewChatInput::dayTitles(messages, QDate::currentDate()), titles);
    }

    // An untouched form shows every field message and no toast, and sends nothing.
    void untouchedFormSendsNothing() {
        // Declared first and therefore destroyed last, so the backend is still there while the
        // cubits are torn down.
        HomeWorld world;
        CollectionPromptsCubit form;
        AddChatAssistantCubit adds;
        UpdateChatAssistantCubit updates;
        AssistantFormSave saver;
        connect(&saver, &AssistantFormSave::effect, &CustomToast::instance(),
                &CustomToast::showEffect);
        saver.setProperty("form", QVariant::fromValue(&form));
        saver.setAdds(&adds);
        saver.setUpdates(&updates);
        saver.startNew();
        // A toast left by an earlier test would break the check below that none is showing.
        CustomToast::instance().dismiss();
        QSignalSpy effects(&form, &CubitBase::effect);
        // The check runs inside save(): on false the messages are already in the form's state,
        // which is why nothing is awaited here.
        QVERIFY(!saver.save());
        const CollectionPromptsState& state = form.state();
        QCOMPARE(state.nameError, u"Nama chat assistant tidak boleh kosong"_s);
        QCOMPARE(state.storeError, u"Toko tidak boleh kosong"_s);
        QCOMPARE(state.scheduleDayError, u"Hari tidak boleh kosong"_s);
        QCOMPARE(state.scheduleStartError, u"Jam mulai tidak boleh kosong"_s);
        QCOMPARE(state.scheduleEndError, u"Jam akhir tidak boleh kosong"_s);
        QCOMPARE(state.fallbackErrorText(), u"Fallback tidak boleh kosong"_s);
        QCOMPARE(effects.size(), 0);
        QVERIFY(!CustomToast::instance().showing());
        QVERIFY(!saver.saving());
        QCOMPARE(world.backend.requestsTo(u"ai/template"_s).size(), 0);
    }

    // One create at a time: a second Save while the first runs sends nothing. The success
    // shows its toast, the saved one's preview and its row first in the list.
    void saveIgnoredWhileSaving() {
        HomeWorld world;
        CollectionPromptsCubit form;
        AddChatAssistantCubit adds;
        UpdateChatAssistantCubit updates;
        ChatAssistantViewCubit view;
        ChatAssistantsCubit list;
        ChatAssistantDetailCubit detail;
        ChatAssistantSwitch moves;
        moves.setView(&view);
        moves.setDetail(&detail);
        moves.setProperty("list", QVariant::fromValue(&list));
        // The list is loaded before the save, so there is a finished list for the new row to be
        // put at the top of.
        list.getChatAssistants();
        QTRY_VERIFY(!list.state().loading());
        // Must come before startFromView(), which reads from the view whether this is a new
        // assistant or an edit.
        view.toAddView();
        AssistantFormSave saver;
        connect(&saver, &AssistantFormSave::effect, &CustomToast::instance(),
                &CustomToast::showEffect);
        saver.setProperty("form", QVariant::fromValue(&form));
        saver.setAdds(&adds);
        saver.setUpdates(&updates);
        saver.setProperty("moves", QVariant::fromValue(&moves));
        saver.startFromView(&view);
        QVERIFY(!saver.editing());
        form.updatePrompt(completeAnswers());
        QSignalSpy saved(&saver, &AssistantFormSave::saved);

        QVERIFY(saver.save());
        // The flag is set before save() returns, without the event loop having run. That is what
        // turns away a second tap made right after the first.
        QVERIFY(saver.saving());
        QVERIFY(!saver.save());
        QTRY_COMPARE(saved.size(), 1);
        // Counted after the saved signal, when a wrongly accepted second save would have sent its
        // request as well.
        QCOMPARE(world.backend.requestsTo(u"ai/template"_s).size(), 1);
        QCOMPARE(CustomToast::instance().message(), u"Berhasil membuat AI Chat Assistant"_s);
        QVERIFY(moves.inPreview());
        // The row is on top of the list as soon as the save is reported; no wait for a reload is
        // needed here.
        QCOMPARE(list.state().chatAssistants.first().title, std::optional(u"Asisten Batik"_s));
        QCOMPARE(saved.first().at(1).toBool(), true);
    }

    // Phone: a new one reloads the list from its first page.
    void phoneAddReloadsTheList() {
        HomeWorld world;
        CollectionPromptsCubit form;
        AddChatAssistantCubit adds;
        UpdateChatAssistantCubit updates;
        ChatAssistantsCubit list;
        list.getChatAssistants();
        QTRY_COMPARE(world.backend.requestsTo(u"ai/templates"_s).size(), 1);
        QTRY_VERIFY(!list.state().loading());
        // The first load made one request, so the reload after the save must bring the count to 2.
        const qsizetype before = 1;
        AssistantFormSave saver;
        connect(&saver, &AssistantFormSave::effect, &CustomToast::instance(),
                &CustomToast::showEffect);
        saver.setProperty("form", QVariant::fromValue(&form));
        saver.setAdds(&adds);
        saver.setUpdates(&updates);
        // On the phone the saver holds the list itself and has no ChatAssistantSwitch. In the test
        // above the list was given to the switch instead.
        saver.setProperty("list", QVariant::fromValue(&list));
        saver.startNew();
        form.updatePrompt(completeAnswers());
        QSignalSpy saved(&saver, &AssistantFormSave::saved);
        QVERIFY(saver.save());
        QTRY_COMPARE(saved.size(), 1);
        // Awaited, as the reload may send its request only after the saved signal.
        QTRY_COMPARE(world.backend.requestsTo(u"ai/templates"_s).size(), before + 1);
        QTRY_VERIFY(!list.state().chatAssistants.isEmpty());
    }

    // A refused update keeps the form and says why; Save works again after it.
    void failedUpdateKeepsTheForm() {
        HomeWorld world;
        CollectionPromptsCubit form;
        AddChatAssistantCubit adds;
        UpdateChatAssistantCubit updates;
        ChatAssistantDetailCubit detail;
        // Put straight into the backend's data, so there is a stored assistant to edit without
        // saving one first.
        world.backend.world().assistants.insert({{u"id"_s, 7}, {u"title"_s, u"Lama"_s}});
        detail.getChatAssistantDetail(7);
        // The edit takes its starting name from the loaded detail, so the load must have succeeded
        // before startFromDetail().
        QTRY_VERIFY(detail.state().succeeded());
        AssistantFormSave saver;
        connect(&saver, &AssistantFormSave::effect, &CustomToast::instance(),
                &CustomToast::showEffect);
        saver.setProperty("form", QVariant::fromValue(&form));
        saver.setAdds(&adds);
        saver.setUpdates(&updates);
        saver.startFromDetail(&detail);
        QVERIFY(saver.editing());
        QCOMPARE(saver.startName(), u"Lama"_s);
        QCOMPARE(saver.title(), u"Edit AI Chat Assistant"_s);
        form.updatePrompt(completeAnswers());
        // Limited to one request, so the second save in this test gets through with the same form.
        world.backend.injectFault(
            "PUT", u"ai/template"_s,
            FakeFault::withStatus(500, R"({"status":500,"message":"Server sedang sibuk"})")
                .limitedTo(1));
        QSignalSpy saved(&saver, &AssistantFormSave::saved);
        QVERIFY(saver.save());
        QTRY_VERIFY(updates.state().failed());
        // The holder's text for a refused save, shown as it is.
        QVERIFY(!updates.state().message.isEmpty());
        QCOMPARE(CustomToast::instance().message(), updates.state().message);
        QCOMPARE(CustomToast::instance().kind(), int(CustomToast::Error));
        // The typed title is still in the form after the refusal, so the user can save again
        // without entering it once more.
        QCOMPARE(form.state().promptAIParam.title, std::optional(u"Asisten Batik"_s));
        // Accepted only if the failure has ended the saving state; a flag left set would refuse
        // this call.
        QVERIFY(saver.save());
        QTRY_COMPARE(saved.size(), 1);
        QCOMPARE(CustomToast::instance().message(), u"Berhasil perbaharui AI Chat Assistant"_s);
        QCOMPARE(world.backend.world().assistants.find(7)->value(u"title"_s).toString(),
                 u"Asisten Batik"_s);
    }

    // A reading fills the row it was started for, also when a row before it went meanwhile;
    // a cancelled pick changes nothing; a refused reading says why and leaves the row.
    void chartReadingFillsItsOwnRow() {
        HomeWorld world;
        QTemporaryDir dir;
        const QString picture = dir.filePath(u"tabel-ukuran.png"_s);
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The bytes are no real picture. The test needs a file below the size limit, and the
        // reading itself comes from the fake backend.
        file.write(QByteArray(64, 'p'));
        file.close();
        RecordingFileDialogs dialogs;
        RecordingCrashReporter crashes;
        QNetworkAccessManager network;
        FileUtils files(dialogs, network, crashes);
        CollectionPromptsCubit form;
        form.startNewAssistant();
        // A new form starts with one chart row, so two more make three and index 2 is the last.
        form.addChartRow();
        form.addChartRow();
        ChartFieldEntity* third = form.chartFields().at(2);
        // Text typed by the user, which a successful reading is expected to replace.
        third->setName(u"ketikan"_s);
        UploadChartCubit reader(files, di().get<UploadChartToTextUseCase>());
        // The reader is given the row object and not its index, so it can still find the row after
        // others have been removed.
        reader.setRow(third);

        // The dialog has no answer set yet, which stands for a cancelled pick: the dialog was
        // opened once and the state is still init.
        reader.uploadImageChart();
        QTRY_COMPARE(dialogs.picks.size(), 1);
        QCOMPARE(reader.state().kind, UploadChartState::init);

        dialogs.pickAnswer = picture;
        reader.uploadImageChart();
        QTRY_VERIFY(reader.state().loading());
        QCOMPARE(reader.state().fileName(), u"tabel-ukuran.png"_s);
        // Taps while it reads do nothing.
        reader.uploadImageChart();
        // Moves the third row from index 2 to index 1 while the reading runs. A result stored by
        // index would now point past the end of the list.
        form.removeChartRow(1);
        QTRY_COMPARE(reader.state().kind, UploadChartState::success);
        // The cancelled pick and the real one. The tap made during the reading opened no third
        // dialog.
        QCOMPARE(dialogs.picks.size(), 2);
        QCOMPARE(form.chartFields().size(), 2);
        QCOMPARE(form.chartFields().at(1), third);
        QCOMPARE(third->name(), u"Tabel Ukuran Kaos"_s);
        QVERIFY(third->description().startsWith(u"S: lebar 46 cm"_s));
        // The row before it stays empty, so the reading went into its own row alone.
        QCOMPARE(form.chartFields().at(0)->name(), QString());
        QCOMPARE(world.backend.requestsTo(u"ai/chart/image-to-text"_s).size(), 1);

        world.backend.injectFault(
            "POST", u"ai/chart/image-to-text"_s,
            FakeFault::withStatus(400, R"({"status":400,"message":"Gambar tidak terbaca"})")
                .limitedTo(1));
        // A fresh name shows whether the refused reading or the one after it touches the row.
        third->setName(u"tetap"_s);
        // Counts from here on: the refused reading gives the first effect and the oversized
        // picture the second.
        QSignalSpy effects(&reader, &CubitBase::effect);
        reader.uploadImageChart();
        QTRY_COMPARE(reader.state().kind, UploadChartState::failed);
        QCOMPARE(reader.state().message, u"Gambar tidak terbaca"_s);
        QCOMPARE(effects.size(), 1);
        QCOMPARE(third->name(), u"tetap"_s);

        // A picture over 2 MB is not read: the error toast says why.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Opening for writing emptied the file, so its size is exactly one byte above the limit.
        file.write(QByteArray(FileUtils::maxImageBytes + 1, 'p'));
        file.close();
        reader.uploadImageChart();
        // Waits for the effect and not for the state, because the state is already failed from the
        // reading before and would match at once.
        QTRY_COMPARE(effects.size(), 2);
        QCOMPARE(effects.last().first().value<Effect>().message, qtTrId("image_size_exceeds_2mb"));
        QCOMPARE(reader.state().kind, UploadChartState::failed);
        QCOMPARE(third->name(), u"tetap"_s);
    }

    // Without a file dialog the chart picker tells so, as the other pickers do; that is no
    // fault to report.
    void chartPickerWithoutADialogSaysSo() {
        HomeWorld world;
        RecordingFileDialogs dialogs;
        // Makes the picker fail to open, which is a different case from a dialog the user cancels.
        dialogs.unavailable = true;
        RecordingCrashReporter crashes;
        QNetworkAccessManager network;
        FileUtils files(dialogs, network, crashes);
        UploadChartCubit reader(files, di().get<UploadChartToTextUseCase>());
        int reported = 0;
        // The handler is global. Here it counts errors that escape from a task, so the test can
        // tell a handled failure from an uncaught one.
        setUncaughtErrorHandler([&reported](std::exception_ptr) { ++reported; });
        // Runs on every way out, including an early return from a failed check. The handler refers
        // to a local variable and must not stay installed after it.
        const auto restore = qScopeGuard([] { setUncaughtErrorHandler({}); });
        QSignalSpy effects(&reader, &CubitBase::effect);

        reader.uploadImageChart();
        QTRY_COMPARE(effects.size(), 1);
        QCOMPARE(effects.first().first().value<Effect>().message,
                 u"Jendela pilih file tidak dapat dibuka"_s);
        QCOMPARE(reader.state().kind, UploadChartState::failed);
        // The failure is told to the user but goes neither to the uncaught error handler nor to
        // the crash reporter.
        QCOMPARE(reported, 0);
        QCOMPARE(crashes.captured, 0);
        QVERIFY(world.backend.requestsTo(u"ai/chart/image-to-text"_s).isEmpty());
    }

    // Beside the form every question checks the form first; while an answer is awaited,
    // neither send nor Regenerate asks again.
    void sendIgnoredWhileLoading() {
        HomeWorld world;
        CollectionPromptsCubit form;
        form.startNewAssistant();
        ChatAssistantViewCubit view;
        // In the add view questions are put to the form being edited, so its content is checked
        // before a question goes out.
        view.toAddView();
        AIMessagesCubit messages;
        PreviewChatInput input;
        connect(&input, &PreviewChatInput::effect, &CustomToast::instance(),
                &CustomToast::showEffect);
        input.setMessages(&messages);
        input.setProperty("form", QVariant::fromValue(&form));
        input.setProperty("view", QVariant::fromValue(&view));
        const QString preview = u"ai/preview/send-message"_s;

        // The refused question leaves its reason in the form's own field errors, the same messages
        // a save would give.
        QCOMPARE(input.send(u"halo"_s), int(PreviewChatInput::Invalid));
        QCOMPARE(form.state().nameError, u"Nama chat assistant tidak boleh kosong"_s);
        form.updatePrompt(completeAnswers());
        // The form is complete by now, so it is the empty text that makes this call do nothing.
        QCOMPARE(input.send(QString()), int(PreviewChatInput::Ignored));
        QCOMPARE(input.send(u"kapan dikirim?"_s), int(PreviewChatInput::Sent));
        // Loading begins before send() returns, so the next two calls are turned away without the
        // event loop having run.
        QVERIFY(messages.state().loading());
        QCOMPARE(input.send(u"lagi"_s), int(PreviewChatInput::Ignored));
        QCOMPARE(input.regenerate(), int(PreviewChatInput::Ignored));
        // Created after the send but before the event loop runs again, so the answer cannot slip
        // past it.
        QSignalSpy answered(&input, &PreviewChatInput::answered);
        QTRY_COMPARE(answered.size(), 1);
        QCOMPARE(world.backend.requestsTo(preview).size(), 1);
        const QVariantList rows = input.rows();
        // One row for the question and one for its answer. The day title stands on the first, as
        // both belong to the same day.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).toMap().value(u"dayTitle"_s).toString(), u"Hari ini"_s);
        QVERIFY(rows.at(1).toMap().value(u"answer"_s).toBool());
        // 16:00 is the shipping time from completeAnswers(), so the answer was made from what the
        // form holds.
        QVERIFY(rows.at(1).toMap().value(u"content"_s).toString().contains(u"16:00"_s));
        // A question of blanks is a question (this backend refuses it).
        QCOMPARE(input.send(u"   "_s), int(PreviewChatInput::Sent));
        // Waits for the refusal, since a question sent while this one is still loading would be
        // ignored.
        QTRY_VERIFY(messages.state().failed());
        QCOMPARE(world.backend.requestsTo(preview).size(), 2);

        // Beside the detail the stored assistant answers, without the form's check.
        ChatAssistantDetailCubit detail;
        input.setProperty("detail", QVariant::fromValue(&detail));
        view.toPreviewView(ChatAssistantEntity{});
        // An empty title makes the form invalid. If it were still checked, the sends below would
        // return Invalid instead of Ignored and Sent.
        form.updatePromptValues({{u"title"_s, QString()}});
        // The detail is set but has loaded nothing yet, so there is no stored assistant to ask.
        QCOMPARE(input.send(u"halo"_s), int(PreviewChatInput::Ignored));
        world.backend.world().assistants.insert({{u"id"_s, 9}, {u"title"_s, u"Tersimpan"_s}});
        detail.getChatAssistantDetail(9);
        QTRY_VERIFY(detail.state().succeeded());
        QCOMPARE(input.send(u"halo"_s), int(PreviewChatInput::Sent));
        // Two answers for three questions sent: the refused question of blanks did not emit
        // answered.
        QTRY_COMPARE(answered.size(), 2);
        // The request carries the title of the stored assistant and not the empty one of the form.
        QCOMPARE(world.backend.requestsTo(preview).last().bodyJson().object().value(u"title"_s),
                 QJsonValue(u"Tersimpan"_s));
    }

    // The phone preview opened from the form says the form is incomplete in a toast.
    void phonePreviewSaysFormIncomplete() {
        HomeWorld world;
        CollectionPromptsCubit form;
        form.startNewAssistant();
        AIMessagesCubit messages;
        PreviewChatInput input;
        connect(&input, &PreviewChatInput::effect, &CustomToast::instance(),
                &CustomToast::showEffect);
        input.setMessages(&messages);
        input.setProperty("form", QVariant::fromValue(&form));
        // No view is set here. On the phone the form's fields are not beside the chat, so an
        // incomplete form is told by toast.
        input.setProperty("phone", true);
        QCOMPARE(input.send(u"halo"_s), int(PreviewChatInput::Invalid));
        QCOMPARE(CustomToast::instance().message(), u"Form belum lengkap"_s);
        QCOMPARE(world.backend.requestsTo(u"ai/preview/send-message"_s).size(), 0);
    }
};

PELNARI_TEST(AssistantFormHoldersTest)
#include "test_form_holders.moc"
