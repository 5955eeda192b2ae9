#include "list_page.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

ListPage::ListPage(std::optional<UserEntity> user)
    : world(std::move(user)) {
    tree = HomeTree::load(1280);
    buyers = tree.find<BuyersCubit>("buyersHolder");
    QTRY_VERIFY_WITH_TIMEOUT(buyers && buyers->rows().count() >= 25, 10000);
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
    return queries.isEmpty() ? QString() : queries.last().queryItemValue(key, QUrl::FullyDecoded);
}

bool ListPage::lastHas(const QString& key) const {
    const QList<QUrlQuery> queries = listQueries();
    return !queries.isEmpty() && queries.last().hasQueryItem(key);
}
