/*
 * Brings up the home frame against a backend that records its requests, and lets a test question
 * both. The constructor prepares the world, loads the tree and waits for the first rows. The query
 * methods read the recorded requests afresh on each call, so a test must wait for a request to be
 * sent before it reads the result.
 */
#include "list_page.h"

#include "feature/domain/account/account_helper.h"
#include "injection/service_locator.h"
#include "support/wait_for.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

ListPage::ListPage(std::optional<UserEntity> user, bool storesToBind)
    : world(user) {
    // Has to come before the tree is loaded, since the frame offers the binding dialog at its
    // start.
    if (storesToBind)
        world.keepStoresToBind();
    tree = HomeTree::load(1280);
    buyers = tree.find<BuyersCubit>("buyersHolder");
    // On a timeout the macro records the failure and returns from the constructor, so the dialog
    // step below is skipped.
    QTRY_VERIFY_WITH_TIMEOUT(buyers && buyers->rows().count() >= 25, appearLimitMs);
    // Without a given user the role of the seeded one decides. The dialog is closed for roles 1 to
    // 3 only.
    const qint64 role = user.value_or(HomeWorld::seedUser()).roleId;
    if (storesToBind && role >= 1 && role <= 3)
        QVERIFY(tree.closeStartBinding());
}

QList<QUrlQuery> ListPage::listQueries() const {
    QList<QUrlQuery> queries;
    for (const RecordedRequest& request : world.backend.requests())
        if (request.path == u"chat/session/list"_s)
            queries.append(QUrlQuery(QString::fromUtf8(request.query)));
    return queries;
}

QString ListPage::lastValue(const QString& key) const {
    const QList<QUrlQuery> queries = listQueries();
    // Full decoding turns "a%20b" into "a b", so tests can compare with plain text.
    return queries.isEmpty() ? QString() : queries.last().queryItemValue(key, QUrl::FullyDecoded);
}

// Tells a field sent empty from one not sent, which lastValue both returns as "".
bool ListPage::lastHas(const QString& key) const {
    const QList<QUrlQuery> queries = listQueries();
    return !queries.isEmpty() && queries.last().hasQueryItem(key);
}

void ListPage::waitForConfirmedUser(qint64 role) const {
    const AccountHelper& account = di().get<AccountHelper>();
    QTRY_VERIFY(account.user() && account.user()->userId == 101 && account.user()->roleId == role);
}

QList<QJsonObject> ListPage::postBodiesTo(const QString& path) const {
    QList<QJsonObject> bodies;
    for (const RecordedRequest& request : world.backend.requests())
        if (request.path == path && request.method == "POST")
            bodies.append(request.bodyJson().object());
    return bodies;
}

// The row is looked up again on each poll, because its position is not known until the list holds
// the conversation; until then rowOf gives -1.
QObject* ListPage::openRowMenu(qint64 buyerId) const {
    // The row is drawn after the list holds it.
    QQuickItem* button =
        waitForFound([&] { return tree.item(u"actionsBuyerButton%1"_s.arg(rowOf(buyerId))); });
    if (!button) {
        qWarning("no menu button on the row of conversation %lld", buyerId);
        return nullptr;
    }
    // The menu is made by the first click. On a busy machine a click can land while the row
    // still settles and be lost: while no menu opened, the button is clicked again.
    const auto menu = [button] { return button->findChild<QObject*>(u"actionsBuyerMenu"_s); };
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A click that cannot be made ends the attempts at once; only a click without an opened
        // menu is repeated.
        if (!tree.clickAt(button))
            return nullptr;
        // The first two attempts wait up to 10 seconds each and the last up to 30, so a menu that
        // stays shut costs about 50 seconds.
        if (QTest::qWaitFor([&] { return menu() && menu()->property("opened").toBool(); },
                            attempt < 2 ? 10000 : 30000))
            return menu();
    }
    qWarning("the menu of conversation %lld did not open", buyerId);
    return nullptr;
}
