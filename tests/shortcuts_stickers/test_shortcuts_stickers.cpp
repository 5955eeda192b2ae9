/*
 * Runs the shortcut, shortcut category and sticker cubits without any user interface, on use cases
 * taken from a fixture with a fake backend. A test seeds the backend's world or sets up a failing
 * or held reply, starts a load, then checks the cubit's state and the recorded requests. Replies
 * and faults must be in place before the load that is to meet them; the sticker cubit loads as
 * soon as it is constructed, so there they come before the constructor. Held requests make the
 * order of answers certain where two loads overlap.
 */
#include "cubits/shortcut_category/shortcut_category_cubit.h"
#include "cubits/shortcuts/shortcuts_cubit.h"
#include "cubits/stickers/stickers_cubit.h"
#include "feature/domain/usecases/category/get_category_list_use_case.h"
#include "feature/domain/usecases/quick_reply/get_shortcut_list_use_case.h"
#include "feature/domain/usecases/sticker/get_stickers_use_case.h"
#include "support/inbox_action_fixture.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

const QString shortcutPath = QStringLiteral("quick-reply/shortcut-code");
const QString categoryPath = QStringLiteral("category_chat");
// The placeholder makes one fault cover both channels, while stickersFailure() names a single
// channel's path.
const QString stickerPattern = QStringLiteral("sticker/{channelId}");

QUrlQuery lastQuery(InboxActionFixture& fixture, const QString& path) {
    return QUrlQuery(QString::fromUtf8(fixture.backend().requestsTo(path).last().query));
}

// Lists the pages in the order they were requested. A request with another page size adds -1 after
// its page, so a first page of 50 gives {1, -1} and fails the caller's comparison without a check
// of its own.
QList<qint64> pagesAsked(InboxActionFixture& fixture) {
    QList<qint64> pages;
    for (const RecordedRequest& request : fixture.backend().requestsTo(categoryPath)) {
        const QUrlQuery query(QString::fromUtf8(request.query));
        pages.append(query.queryItemValue(QStringLiteral("page")).toLongLong());
        if (query.queryItemValue(QStringLiteral("pageSize")) != QLatin1String("100"))
            pages.append(-1);
    }
    return pages;
}

// The world's categories become `count` new ones.
void seedCategories(FakeWorld& world, int count) {
    // The predicate accepts everything, which empties the collection; a count of 0 then leaves no
    // categories at all. The names run from C1 to C<count>, so the last one tells whether the list
    // is complete.
    world.categories.removeWhere([](const QJsonObject&) { return true; });
    for (int number = 1; number <= count; ++number)
        world.categories.insert(
            {{QStringLiteral("category_name"), QStringLiteral("C%1").arg(number)},
             {QStringLiteral("is_active"), true}});
}

QStringList groupTypes(const QList<StickerGroup>& groups) {
    QStringList types;
    for (const StickerGroup& group : groups)
        types.append(group.type.value_or(QStringLiteral("<none>")) + QLatin1Char('/') +
                     QString::number(group.stickers.size()));
    return types;
}

} // namespace

class ShortcutsStickersTest : public QObject {
    Q_OBJECT

private slots:
    void shortcutQuery_data() {
        QTest::addColumn<qint64>("categoryId");
        QTest::addColumn<QString>("search");
        QTest::newRow("all, no text") << qint64(0) << "";
        QTest::newRow("one category") << qint64(1) << "";
        QTest::newRow("text after the slash") << qint64(0) << "halo";
    }

    void shortcutQuery() {
        QFETCH(qint64, categoryId);
        QFETCH(QString, search);
        InboxActionFixture fixture;
        ShortcutsCubit cubit(fixture.get<GetShortcutListUseCase>());
        QList<ShortcutsState> states;
        // Records each published state, so that the steps in between can be checked as well as the
        // final one.
        connect(&cubit, &CubitBase::stateChanged, this, [&] { states.append(cubit.state()); });

        // The first row calls without arguments, which tests that the defaults send category 0 and
        // an empty search.
        if (categoryId == 0 && search.isEmpty())
            awaitTask(cubit.getShortcutData());
        else
            awaitTask(cubit.getShortcutData(categoryId, search));

        const QUrlQuery sent = lastQuery(fixture, shortcutPath);
        QCOMPARE(sent.queryItemValue(QStringLiteral("category_id")), QString::number(categoryId));
        // An absent item and an empty one both give an empty value, so the presence of "search" is
        // checked separately.
        QVERIFY(sent.hasQueryItem(QStringLiteral("search")));
        QCOMPARE(sent.queryItemValue(QStringLiteral("search")), search);
        QCOMPARE(sent.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(sent.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("50"));
        // Exactly one loading state and one result; a further emission would fail here.
        QCOMPARE(states.size(), 2);
        QVERIFY(states.first().loading());
        QVERIFY(cubit.state().hasData());
        QVERIFY(!cubit.state().shortcuts.isEmpty());
        for (const ShortcutEntity& shortcut : cubit.state().shortcuts) {
            if (categoryId > 0)
                QCOMPARE(shortcut.categoryId, categoryId);
            // The text may be found in the name, the content or the code, in upper or lower case,
            // so the three are searched together.
            if (!search.isEmpty())
                QVERIFY((shortcut.templateName + shortcut.content + shortcut.shortcutCode)
                            .contains(search, Qt::CaseInsensitive));
        }
    }

    // Typing on while a search is under way: the answer of the earlier text never shows.
    void newerSearchWins() {
        InboxActionFixture fixture;
        ShortcutsCubit cubit(fixture.get<GetShortcutListUseCase>());
        // Limited to one so that only the search for "h" is held and the one for "halo" is
        // answered.
        fixture.backend().injectFault("GET", shortcutPath, FakeFault::hanging().limitedTo(1));
        QCoro::Task<> stale = cubit.getShortcutData(0, QStringLiteral("h"));
        // The first request must have used up the fault before the second is sent, or the newer
        // search could be the one held.
        QTRY_COMPARE(fixture.backend().heldRequestCount(), 1);
        awaitTask(cubit.getShortcutData(0, QStringLiteral("halo")));
        const ShortcutsState shown = cubit.state();

        // The older answer arrives only now, after the newer result is in the state.
        fixture.backend().releaseHeldRequests();
        // Waiting for the older call to finish gives it every chance to overwrite the state before
        // the comparison.
        awaitTask(std::move(stale));

        QCOMPARE(cubit.state(), shown);
    }

    void shortcutFailure_data() {
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<QString>("message"); // empty: the general error text
        QTest::newRow("server text") << ActionReply::refusedWithText << serverRefusalText;
        QTest::newRow("server without text") << ActionReply::refusedNoText << "";
        QTest::newRow("unreadable") << ActionReply::unreadable << "";
    }

    void shortcutFailure() {
        QFETCH(ActionReply, reply);
        QFETCH(QString, message);
        InboxActionFixture fixture;
        fixture.answerNext("GET", shortcutPath, reply);
        ShortcutsCubit shortcuts(fixture.get<GetShortcutListUseCase>());
        awaitTask(shortcuts.getShortcutData());
        QVERIFY(shortcuts.state().failed());
        // An empty expected message stands for the translated general error, used when the reply
        // has no text or cannot be read.
        QCOMPARE(shortcuts.state().message, message.isEmpty() ? qtTrId("error_unknown") : message);

        // The same reply is set again because the shortcut load has used the first one, and it was
        // for another path.
        fixture.answerNext("GET", categoryPath, reply);
        ShortcutCategoryCubit categories(fixture.get<GetCategoryListUseCase>());
        awaitTask(categories.getCategoryData());
        QVERIFY(categories.state().failed());
        QCOMPARE(categories.state().message, message.isEmpty() ? qtTrId("error_unknown") : message);
    }

    void categoriesWhole_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<qint64>>("pages");
        QTest::newRow("none") << 0 << QList<qint64>{1};
        QTest::newRow("a few") << 6 << QList<qint64>{1};
        // A full page does not tell whether more follow, so 100 categories cost a second request
        // that comes back empty. With 201 the pages hold 100, 100 and 1, and the short third page
        // ends the loop.
        QTest::newRow("exactly one page") << 100 << QList<qint64>{1, 2};
        QTest::newRow("two pages and a bit") << 201 << QList<qint64>{1, 2, 3};
    }

    void categoriesWhole() {
        QFETCH(int, count);
        QFETCH(QList<qint64>, pages);
        InboxActionFixture fixture;
        seedCategories(fixture.backend().world(), count);
        ShortcutCategoryCubit cubit(fixture.get<GetCategoryListUseCase>());
        QList<ShortcutCategoryState> states;
        connect(&cubit, &CubitBase::stateChanged, this, [&] { states.append(cubit.state()); });

        awaitTask(cubit.getCategoryData());

        QCOMPARE(pagesAsked(fixture), pages);
        // Two states however many pages were fetched: the pages are joined before anything is
        // published.
        QCOMPARE(states.size(), 2);
        QVERIFY(cubit.state().hasData());
        QCOMPARE(cubit.state().categories.size(), count);
        // The last name shows that the final page was included and that the order was kept.
        if (count > 0)
            QCOMPARE(cubit.state().categories.last().categoryName,
                     QStringLiteral("C%1").arg(count));
        const QUrlQuery sent = lastQuery(fixture, categoryPath);
        QVERIFY(sent.hasQueryItem(QStringLiteral("search")));
    }

    // A failure on a later page fails the load; nothing of the earlier pages shows. A list
    // longer than 100 full pages is given up after 100 pages.
    void categoriesStop_data() {
        QTest::addColumn<bool>("endless");
        QTest::addColumn<int>("requests");
        QTest::newRow("failure on page 2") << false << 2;
        QTest::newRow("more than 100 full pages") << true << 100;
    }

    void categoriesStop() {
        QFETCH(bool, endless);
        QFETCH(int, requests);
        InboxActionFixture fixture;
        // 10001 categories are one more than 100 pages of 100 can hold. The 150 of the other row
        // fill page 1 and leave 50 for page 2, so a second request is certain.
        seedCategories(fixture.backend().world(), endless ? 100 * 100 + 1 : 150);
        if (!endless) {
            // Page 1 is served; the request for page 2 meets the fault.
            FakeBackend& backend = fixture.backend();
            // Setting the fault up front would fail page 1 already, giving one request where two
            // are expected, so it waits until the second request is recorded.
            connect(&backend, &FakeBackend::requestRecorded, this, [&backend] {
                if (backend.requestsTo(categoryPath).size() == 2)
                    backend.injectFault(
                        "GET", categoryPath,
                        FakeFault::withStatus(500, R"({"status":500,"message":"Rusak"})"));
            });
        }
        ShortcutCategoryCubit cubit(fixture.get<GetCategoryListUseCase>());

        awaitTask(cubit.getCategoryData());

        QVERIFY(cubit.state().failed());
        // On page 2's failure the 100 categories already received are dropped, and at the page
        // limit so are the 10000.
        QVERIFY(cubit.state().categories.isEmpty());
        QCOMPARE(fixture.backend().requestsTo(categoryPath).size(), requests);
    }

    // Both channels are asked at once; the Lazada groups come first in the state.
    void stickersOfBothChannels() {
        InboxActionFixture fixture;
        FakeWorld& world = fixture.backend().world();
        // Lazada: an absent type and a second type, in first-occurrence order.
        world.stickers.find(QStringLiteral("lazada-2"))->remove(QStringLiteral("sticker_type"));
        world.stickers.find(QStringLiteral("lazada-3"))
            ->insert(QStringLiteral("sticker_type"), QStringLiteral("gif"));
        world.stickers.find(QStringLiteral("lazada-5"))->remove(QStringLiteral("sticker_type"));
        // Not limited to one, since both channels' requests have to be held together.
        fixture.backend().injectFault("GET", stickerPattern, FakeFault::hanging());

        StickersCubit cubit(fixture.get<GetStickersUseCase>());
        // Nothing has been called yet: constructing the cubit starts the load.
        QVERIFY(cubit.state().loading());
        // Two requests held at once prove that neither channel waits for the other; loading in
        // turn would stop at one.
        QTRY_COMPARE(fixture.backend().heldRequestCount(), 2);
        // Cleared before the release so that no later request is held.
        fixture.backend().clearFaults();
        fixture.backend().releaseHeldRequests();
        QTRY_VERIFY(cubit.state().hasData());

        QCOMPARE(groupTypes(cubit.state().lazada), (QStringList{"png/5", "<none>/2", "gif/1"}));
        QCOMPARE(groupTypes(cubit.state().shopee), QStringList{"png/12"});
        QCOMPARE(cubit.state().lazada.at(1).stickers.at(1).stickerId, QStringLiteral("lazada-5"));
        const QVariantList groups = cubit.state().lazadaGroups().toList();
        // An absent type must reach QML as null or missing, not as an empty text.
        QVERIFY(groups.at(1).toMap().value(QStringLiteral("type")).isNull());
    }

    void stickersFailure_data() {
        QTest::addColumn<QString>("failingChannel");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("Shopee refused")
            << "64" << ActionReply::refusedWithText << serverRefusalText;
        QTest::newRow("Lazada refused without text") << "4" << ActionReply::refusedNoText << "";
        // Unlike the shortcut cubits, this one is expected to keep an empty message when the
        // server sends no text, and "failed" for an unreadable reply.
        QTest::newRow("Shopee unreadable") << "64" << ActionReply::unreadable << "failed";
    }

    void stickersFailure() {
        QFETCH(QString, failingChannel);
        QFETCH(ActionReply, reply);
        QFETCH(QString, message);
        InboxActionFixture fixture;
        fixture.answerNext("GET", QStringLiteral("sticker/") + failingChannel, reply);
        StickersCubit cubit(fixture.get<GetStickersUseCase>());
        // The constructor's own load is awaited here, as there is no task to wait for.
        QTRY_VERIFY(!cubit.state().loading());

        QVERIFY(cubit.state().failed());
        QCOMPARE(cubit.state().message, message);
        // One failing channel fails the whole load, so the stickers of the channel that did answer
        // are not shown either.
        QVERIFY(cubit.state().lazada.isEmpty());
        QVERIFY(cubit.state().shopee.isEmpty());
        // Each channel is asked once: the failure of one neither holds back the other's request
        // nor triggers an automatic retry.
        QCOMPARE(fixture.backend().requestsTo(QStringLiteral("sticker/64")).size(), 1);
        QCOMPARE(fixture.backend().requestsTo(QStringLiteral("sticker/4")).size(), 1);

        // The retry loads both again.
        awaitTask(cubit.getStickers());
        // The prepared reply served a single request, so this second load gets the backend's own
        // answers.
        QVERIFY(cubit.state().hasData());
    }
};

PELNARI_TEST(ShortcutsStickersTest)
#include "test_shortcuts_stickers.moc"
