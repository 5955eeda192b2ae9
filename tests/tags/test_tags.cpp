/*
 * Checks the tag cubits: TagsCubit loads the list page by page, TagCubit creates, edits and
 * deletes a tag, and TagActionCubit holds what the tag panel shows. Except for the panel test,
 * each test works against the fake backend of its own InboxActionFixture: it seeds or reads the
 * world's tags, scripts faults, runs the cubit and then compares the state with the requests
 * recorded. Adding tags to the world between two loads plays the part of someone else changing the
 * list.
 */
#include "cubits/tag/tag_cubit.h"
#include "cubits/tag_action/tag_action_cubit.h"
#include "cubits/tags/tags_cubit.h"
#include "feature/domain/entities/tag/create_tag_param.h"
#include "feature/domain/usecases/chat/get_tag_list_use_case.h"
#include "support/gateway_faults.h"
#include "support/inbox_action_fixture.h"
#include "support/test_registry.h"

#include <QColor>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

const QString tagsPath = QStringLiteral("chat/tags");

// The number goes into both name and code, so tagRow(26) gives "Tag 26" and "T26", and a test can
// tell from a name which position a tag was seeded at. The row carries no tag_id.
QJsonObject tagRow(int number) {
    return {{QStringLiteral("tag_name"), QStringLiteral("Tag %1").arg(number)},
            {QStringLiteral("tag_code"), QStringLiteral("T%1").arg(number)},
            {QStringLiteral("tag_color"), QStringLiteral("A0B0C0")}};
}

// The world's tags become `count` new ones.
void seedTags(FakeWorld& world, int count, int first = 1) {
    // Only a start at 1 clears the old tags; any other start adds to them. A call with count 25
    // followed by one with count 1 and first 26 leaves Tag 1 to Tag 26.
    if (first == 1)
        world.tags.removeWhere([](const QJsonObject&) { return true; });
    for (int number = first; number < first + count; ++number)
        world.tags.insert(tagRow(number));
}

// Turns the newest list request into "page/size", so page=2&pageSize=25 reads "2/25". At least one
// list request must have been made, since last() needs a list that is not empty.
QString lastPageAsked(const FakeBackend& backend) {
    const QUrlQuery query(QString::fromUtf8(backend.requestsTo(tagsPath).last().query));
    return query.queryItemValue(QStringLiteral("page")) + QLatin1Char('/') +
           query.queryItemValue(QStringLiteral("pageSize"));
}

} // namespace

class TagsTest : public QObject {
    Q_OBJECT

private slots:
    // An empty or short page marks the end; the next call asks for the page that holds the
    // first tag not shown yet and appends what it now holds.
    void pagingRepeatsTheLastPage() {
        InboxActionFixture fixture;
        // Exactly one full page: after the first load the cubit cannot know that nothing follows,
        // so isLastPage has to stay false until page 2 comes back empty.
        seedTags(fixture.backend().world(), 25);
        TagsCubit cubit(fixture.get<GetTagListUseCase>());

        awaitTask(cubit.getTags());
        QCOMPARE(lastPageAsked(fixture.backend()), QStringLiteral("1/25"));
        QCOMPARE(cubit.state().tags.size(), 25);
        QVERIFY(!cubit.state().isLastPage);

        awaitTask(cubit.getTags());
        QCOMPARE(lastPageAsked(fixture.backend()), QStringLiteral("2/25"));
        QCOMPARE(cubit.state().page, 2);
        QVERIFY(cubit.state().isLastPage);

        // Tag 26 lands on page 2, the page that was empty a moment ago. Asking for page 3 would
        // miss it: 25 tags are shown, and 25 / 25 + 1 gives page 2.
        seedTags(fixture.backend().world(), 1, 26);
        awaitTask(cubit.getTags());
        QCOMPARE(lastPageAsked(fixture.backend()), QStringLiteral("2/25"));
        // The page number stays at 2 because the same page was read again, not a further one.
        QCOMPARE(cubit.state().page, 2);
        QCOMPARE(cubit.state().tags.size(), 26);
        QCOMPARE(cubit.state().tags.last().tagName, QStringLiteral("Tag 26"));
        QVERIFY(cubit.state().isLastPage);

        // A failed page leaves the list as it was and publishes nothing.
        fixture.answerNext("GET", tagsPath, ActionReply::refusedWithText);
        // Kept as a copy, so the comparison covers the whole state: tags, page number and end
        // mark.
        const TagsState before = cubit.state();
        QSignalSpy published(&cubit, &CubitBase::stateChanged);
        awaitTask(cubit.getTags());
        QCOMPARE(published.size(), 0);
        QCOMPARE(cubit.state(), before);

        // A reset shows the empty list before page 1 arrives.
        QList<TagsState> states;
        connect(&cubit, &CubitBase::stateChanged, this, [&] { states.append(cubit.state()); });
        awaitTask(cubit.getTags(true));
        // The two states are the cleared list and then the loaded page. A third one, or a single
        // one, would mean the reset no longer happens in these two steps.
        QCOMPARE(states.size(), 2);
        QCOMPARE(states.first(), TagsState{});
        QCOMPARE(lastPageAsked(fixture.backend()), QStringLiteral("1/25"));
        // The world holds 26 tags, but the reset starts over with one page, so Tag 26 is gone from
        // the list until the next load.
        QCOMPARE(cubit.state().tags.size(), 25);
    }

    // Tags added after a short page join the list from the page they land on, once each.
    void tagsAddedAfterAShortPage_data() {
        QTest::addColumn<int>("seeded");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("pageAsked");
        // The page asked is the number of tags shown divided by 25, rounded down, plus 1: 10 shown
        // gives page 1.
        QTest::newRow("within the first page") << 10 << 1 << QStringLiteral("1/25");
        // 20 shown gives page 1 again. The world now holds 30 tags, so that page fills up to 25
        // and the last five need another load.
        QTest::newRow("across into the second") << 20 << 10 << QStringLiteral("1/25");
        // 30 shown gives 30 / 25 = 1, plus 1, so page 2, which already holds Tag 26 to Tag 30 and
        // must not add them twice.
        QTest::newRow("within the second page") << 30 << 2 << QStringLiteral("2/25");
    }
    void tagsAddedAfterAShortPage() {
        QFETCH(int, seeded);
        QFETCH(int, added);
        QFETCH(QString, pageAsked);
        InboxActionFixture fixture;
        seedTags(fixture.backend().world(), seeded);
        TagsCubit cubit(fixture.get<GetTagListUseCase>());
        // The limit of 4 keeps a cubit that fails to mark the end from looping forever; the size
        // check below then fails instead. The largest row needs two loads.
        for (int asked = 0; asked < 4 && !cubit.state().isLastPage; ++asked)
            awaitTask(cubit.getTags());
        QCOMPARE(cubit.state().tags.size(), seeded);

        seedTags(fixture.backend().world(), added, seeded + 1);
        // Asked outside the loop, because isLastPage is still set from the earlier loads and the
        // loop alone would not ask at all.
        awaitTask(cubit.getTags());
        QCOMPARE(lastPageAsked(fixture.backend()), pageAsked);
        for (int asked = 0; asked < 4 && !cubit.state().isLastPage; ++asked)
            awaitTask(cubit.getTags());
        // Comparing the names as one list finds a tag that is missing, doubled or out of order,
        // which a comparison of sizes could miss. A tag without a name shows up as an empty entry.
        QStringList names;
        for (const TagEntity& tag : cubit.state().tags)
            names.append(tag.tagName.value_or(QString()));
        QStringList expected;
        for (int number = 1; number <= seeded + added; ++number)
            expected.append(QStringLiteral("Tag %1").arg(number));
        QCOMPARE(names, expected);
    }

    void tagOperation_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("operation");
        QTest::addColumn<bool>("withId");
        QTest::addColumn<bool>("withName");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<int>("kind");
        // "{name}" stands for the tag's name.
        QTest::addColumn<QString>("message");

        // The enum values travel through the table as int and are cast back in the test.
        const int create = int(FunctionEnum::create);
        const int update = int(FunctionEnum::update);
        const int remove = int(FunctionEnum::delete_);
        const int ok = TagState::success;
        const int failed = TagState::failed;
        const ActionReply served = ActionReply::served;
        QTest::newRow("create, en")
            << "en" << create << false << true << served << ok << "Success Add Tag";
        QTest::newRow("create, id")
            << "id" << create << false << true << served << ok << "Berhasil Menambahkan Tag";
        QTest::newRow("create, no screen")
            << "" << create << false << true << served << ok << "success";
        QTest::newRow("edit, en") << "en" << update << true << true << served << ok
                                  << "Success Edit Tag";
        QTest::newRow("edit, id") << "id" << update << true << true << served << ok
                                  << "Berhasil Mengubah Tag";
        QTest::newRow("delete, en")
            << "en" << remove << true << true << served << ok << "Successfully Deleted {name}";
        QTest::newRow("delete, id")
            << "id" << remove << true << true << served << ok << "Berhasil Menghapus {name}";
        // Without a name the placeholder becomes empty, so the expected text ends in a space.
        QTest::newRow("delete without a name")
            << "en" << remove << true << false << served << ok << "Successfully Deleted ";
        QTest::newRow("create, server text")
            << "en" << create << false << true << ActionReply::refusedWithText << failed
            << serverRefusalText;
        // Here a refusal without text falls back to the operation's own failure message, so the
        // toast is not left empty.
        QTest::newRow("create, server without text")
            << "en" << create << false << true << ActionReply::refusedNoText << failed
            << "Failed Add Tag";
        QTest::newRow("edit, unreadable, id")
            << "id" << update << true << true << ActionReply::unreadable << failed
            << "Gagal Mengubah Tag";
        QTest::newRow("delete, unreadable, en")
            << "en" << remove << true << true << ActionReply::unreadable << failed
            << "Failed to delete {name}";
        QTest::newRow("delete, unreadable, id")
            << "id" << remove << true << true << ActionReply::unreadable << failed
            << "Gagal Menghapus {name}";
        QTest::newRow("delete, unreadable, no screen")
            << "" << remove << true << true << ActionReply::unreadable << failed << "failed";
        // For an edit or a delete, withId false leaves the tag without an id. The cubit fails on
        // its own, and the "served" answer is not used.
        QTest::newRow("edit, invented id")
            << "en" << update << false << true << served << failed << "Failed Edit Tag";
        QTest::newRow("delete, invented id")
            << "id" << remove << false << true << served << failed << "Gagal Menghapus {name}";
    }

    void tagOperation() {
        QFETCH(QString, language);
        QFETCH(int, operation);
        QFETCH(bool, withId);
        QFETCH(bool, withName);
        QFETCH(ActionReply, reply);
        QFETCH(int, kind);
        QFETCH(QString, message);

        InboxActionFixture fixture;
        fixture.useScreenLanguage(language);
        const QJsonObject seeded = fixture.backend().world().tags.rows().first();
        const qint64 seededId = seeded.value(QStringLiteral("tag_id")).toInteger();
        const QString name = withName ? QStringLiteral("Grosir Baru") : QString();
        const auto function = static_cast<FunctionEnum>(operation);
        CreateTagParam param;
        // A new tag has no id yet, so the id is set for edit and delete alone.
        if (withId && function != FunctionEnum::create)
            param.tagId = seededId;
        if (withName)
            param.tagName = name;
        param.tagCode = QStringLiteral("GRB");
        param.tagColor = QStringLiteral("FF8800");
        // Each operation has its own path, and the scripted answer must be tied to the one the
        // cubit is about to call.
        const QString pattern = function == FunctionEnum::create ? QStringLiteral("chat/tags/store")
                                : function == FunctionEnum::update
                                    ? QStringLiteral("chat/tags/{tagId}/update")
                                    : QStringLiteral("chat/tags/{tagId}/delete");
        fixture.answerNext("POST", pattern, reply);
        TagCubit cubit(fixture.app.locator);

        // Create and edit take the form's parameters; delete takes the entity made from them.
        if (function == FunctionEnum::create)
            awaitTask(cubit.createTag(param));
        else if (function == FunctionEnum::update)
            awaitTask(cubit.editTag(param));
        else
            awaitTask(cubit.deleteTag(param.toTagEntity()));

        QCOMPARE(cubit.state().kind, kind);
        // The copy is needed because replace changes the string it is called on. Rows without
        // "{name}" pass through unchanged.
        QCOMPARE(cubit.state().message, QString(message).replace(QStringLiteral("{name}"), name));
        if (kind == TagState::success) {
            QCOMPARE(cubit.state().operation, function);
            QCOMPARE(cubit.state().tag, param.toTagEntity());
        }
        // The trailing slash in the prefix leaves out reads of the list at "chat/tags", which a
        // delete may make after an unclear answer. What remains is store, update and delete.
        qsizetype sent = 0;
        for (const RecordedRequest& request : fixture.backend().requests())
            sent += request.path.startsWith(QStringLiteral("chat/tags/"));
        // One request for a create or for a tag with an id, none otherwise. It also shows that a
        // failed write is not sent a second time.
        QCOMPARE(sent, withId || function == FunctionEnum::create ? 1 : 0);
    }

    // A delete whose answer a gateway lost reads the tag list again: a tag the server no
    // longer holds is reported deleted, so the panel reloads and the inbox drops it from its
    // rows, and one it still holds stays; either way the toast says the change may have been
    // saved. A plain failure says it failed, and a list that cannot be read leaves the tag
    // with the text of the lost answer.
    void deleteAfterALostAnswer_data() {
        QTest::addColumn<FakeFault>("writeFault");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<bool>("storedAfter");
        QTest::addColumn<int>("kind");
        const int ok = TagState::success;
        const int failed = TagState::failed;
        // A refusal with a readable text, so the cubit has a definite answer to show. The gateway
        // rows carry no such answer.
        const QByteArray refusal =
            QJsonDocument(QJsonObject{{QStringLiteral("status"), 500},
                                      {QStringLiteral("message"), serverRefusalText}})
                .toJson(QJsonDocument::Compact);
        QTest::newRow("500, nothing stored: kept, failed")
            << FakeFault::withStatus(500, refusal) << false << false << failed;
        // The server did delete the tag, and the list read afterwards proves it, so the kind is
        // success although the write's own answer was lost.
        QTest::newRow("stored, then a gateway page: deleted as stored")
            << gateway_faults::storedThenPage() << false << true << ok;
        QTest::newRow("gateway page, nothing stored: kept as held")
            << gateway_faults::pageNothingStored() << false << false << failed;
        // The tag is gone on the server, but the cubit cannot find that out, because the list read
        // fails too. It has to report a failure and keep the tag.
        QTest::newRow("gateway page, list unreadable: kept, may have been saved")
            << gateway_faults::storedThenPage() << true << true << failed;
    }

    void deleteAfterALostAnswer() {
        QFETCH(FakeFault, writeFault);
        QFETCH(bool, readFails);
        QFETCH(bool, storedAfter);
        QFETCH(int, kind);
        InboxActionFixture fixture;
        fixture.useScreenLanguage(QStringLiteral("en"));
        const QJsonObject seeded = fixture.backend().world().tags.rows().last();
        TagEntity tag;
        tag.tagId = seeded.value(QStringLiteral("tag_id")).toInteger();
        tag.tagName = seeded.value(QStringLiteral("tag_name")).toString();
        // The fault is limited to one request on a copy of the row's value.
        fixture.backend().injectFault("POST", QStringLiteral("chat/tags/{tagId}/delete"),
                                      FakeFault(writeFault).limitedTo(1));
        // Hits the list read that follows the lost answer. It is limited to one request as well.
        if (readFails)
            fixture.backend().injectFault(
                "GET", tagsPath, FakeFault::withStatus(500, R"({"status":500})").limitedTo(1));
        TagCubit cubit(fixture.app.locator);
        QList<Effect> toasts;
        connect(&cubit, &CubitBase::effect, this,
                [&](const Effect& effect) { toasts.append(effect); });

        awaitTask(cubit.deleteTag(tag));

        // Checks the fake server, not the cubit: a null find means the delete took effect. This
        // confirms that the row's fault did what its storedAfter column claims.
        QCOMPARE(fixture.backend().world().tags.find(*tag.tagId) == nullptr, storedAfter);
        QCOMPARE(cubit.state().kind, kind);
        // Operation and tag are expected on failure as well as on success, so a listener can tell
        // which tag the outcome belongs to.
        QCOMPARE(cubit.state().operation, FunctionEnum::delete_);
        QCOMPARE(cubit.state().tag, tag);
        // Status 504 marks the rows where the answer was lost; they get the "outcome unknown"
        // text. The plain 500 shows the server's own words.
        const QString text =
            writeFault.status == 504 ? qtTrId("error_outcome_unknown") : serverRefusalText;
        QCOMPARE(cubit.state().message, text);
        // Exactly one toast, and of the error kind even in the row where the state ends as
        // success: the user still learns that the answer was lost.
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.last().kind, Effect::ToastError);
        QCOMPARE(toasts.last().message, text);
    }

    // A tag is saved again while the first save is under way: only the newer outcome shows,
    // whenever the older answer arrives.
    void newerSaveOfTheSameTagDropsTheOlderOutcome() {
        InboxActionFixture fixture;
        CreateTagParam param;
        param.tagId = fixture.backend()
                          .world()
                          .tags.rows()
                          .first()
                          .value(QStringLiteral("tag_id"))
                          .toInteger();
        param.tagName = QStringLiteral("Grosir Baru");
        TagCubit cubit(fixture.app.locator);
        // The helper returns how many states the replaced request still caused; 0 means the older
        // answer was dropped.
        QCOMPARE(fixture.statesFromReplacedRequest(cubit, "POST",
                                                   QStringLiteral("chat/tags/{tagId}/update"),
                                                   [&] { return cubit.editTag(param); }),
                 0);
        // The refusal text is the newer save's outcome and has to be what remains in the state.
        QCOMPARE(cubit.state().message, serverRefusalText);
    }

    // A save without a colour sends nothing and asks for one; a picked colour is sent.
    void saveAsksForAColour_data() {
        // An empty refusal column marks the row where the save is expected to go through.
        QTest::addColumn<QVariant>("colour");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("none") << QVariant() << QStringLiteral("Select Tag Color");
        QTest::newRow("null from QML")
            << QVariant::fromValue(nullptr) << QStringLiteral("Select Tag Color");
        // The variant does hold a QColor here, but an invalid one, so a check for an empty variant
        // alone would let it pass.
        QTest::newRow("unreadable") << QVariant(QColor()) << QStringLiteral("Select Tag Color");
        QTest::newRow("picked") << QVariant(QColor(QStringLiteral("#ff8800"))) << QString();
    }
    void saveAsksForAColour() {
        QFETCH(QVariant, colour);
        QFETCH(QString, refusal);
        InboxActionFixture fixture;
        fixture.useScreenLanguage(QStringLiteral("en"));
        TagCubit cubit(fixture.app.locator);
        QSignalSpy effects(&cubit, &CubitBase::effect);

        // The empty first argument makes this a new tag, which is why chat/tags/store is the path
        // to watch. The call is not awaited, so the successful row polls for the outcome.
        cubit.save(QVariant(), QStringLiteral("Musiman"), QStringLiteral("MS"), colour);
        if (refusal.isEmpty()) {
            QTRY_COMPARE(cubit.state().kind, int(TagState::success));
            QCOMPARE(fixture.backend().requestsTo(QStringLiteral("chat/tags/store")).size(), 1);
            return;
        }
        // No polling here: the refusal has to be emitted before save returns.
        QCOMPARE(effects.size(), 1);
        const auto effect = effects.first().first().value<Effect>();
        QCOMPARE(effect.kind, Effect::ToastError);
        QCOMPARE(effect.message, refusal);
        // A missing colour is reported by the toast alone; the state stays as it was made, without
        // a failed kind.
        QCOMPARE(cubit.state(), TagState{});
        QVERIFY(fixture.backend().requestsTo(QStringLiteral("chat/tags/store")).isEmpty());
    }

    // Needs no backend: the panel's cubit only moves between states. The steps run on one object
    // in sequence, because what is carried over from the state before is the thing being checked.
    void tagPanel() {
        TagActionCubit panel;
        ConversationEntity conversation;
        conversation.buyerId = 12;
        TagEntity tag;
        tag.tagId = 3;

        panel.showTags(conversation);
        QCOMPARE(panel.state(), (TagActionState{TagActionEnum::list, std::nullopt, conversation}));
        panel.showEditTag(tag);
        QCOMPARE(panel.state(), (TagActionState{TagActionEnum::edit, tag, conversation}));
        // The new-tag form forgets the tag being edited and keeps the conversation.
        panel.showAddTag();
        QCOMPARE(panel.state(), (TagActionState{TagActionEnum::add, std::nullopt, conversation}));
        panel.closeTags();
        // Closing forgets the conversation too, back to a default state.
        QCOMPARE(panel.state(), TagActionState{});
        conversation.buyerId = 13;
        panel.showTags(conversation);
        // Opening the panel for another conversation must show buyer 13, with nothing left of
        // buyer 12.
        QCOMPARE(panel.state().buyerIdValue(), 13);
    }
};

PELNARI_TEST(TagsTest)
#include "test_tags.moc"
