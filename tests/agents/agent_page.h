#pragma once

#include "core/constants/route_names.h"
#include "feature/domain/account/account_helper.h"
#include "home_world.h"
#include "injection/service_locator.h"
#include "support/appear_limit.h"
#include "ui_support/qml_tree.h"

#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>
#include <functional>

using namespace Qt::Literals::StringLiterals;

// The home page by its route, as the app root shows it: scaled, in Indonesian, with the
// question and toast layers on top.
struct AgentTree : QmlTree {
    static AgentTree load(int width, int height) {
        const QByteArray qml = QByteArrayLiteral(R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
Window {
    id: window
    width: WIDTH
    height: HEIGHT
    visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    ThemeCubit { objectName: "themeHolder" }
    Loader { anchors.fill: parent; focus: true; source: ROUTE }
    ConfirmationHost { anchors.fill: parent }
    CustomToastHost { anchors.fill: parent }
    ToastHost { anchors.fill: parent }
}
)")
                                   .replace("ROUTE", '"' + route_names::homePage().toUtf8() + '"')
                                   .replace("WIDTH", QByteArray::number(width))
                                   .replace("HEIGHT", QByteArray::number(height));
        AgentTree tree;
        loadInto(tree, qml, QStringLiteral("qrc:/agents_test/Tree.qml"), width, height);
        return tree;
    }
};

// The signed-in frame with the agent page open: the desktop feature page, or the phone's
// agent entry of the management sheet.
struct AgentPage {
    HomeWorld world;
    AgentTree tree;

    // `phoneTile`: the management sheet's tile of the page (0 agents, 1 groups); `shown`: the
    // screen to wait for.
    // `setUp` prepares the backend's world before the frame loads.
    AgentPage(int width, int phoneTile, const QString& shown,
              const std::function<void(HomeWorld&)>& setUp = {})
        : tree((setUp ? setUp(world) : void(), AgentTree::load(width, width < 600 ? 800 : 720))) {
        const AccountHelper& account = di().get<AccountHelper>();
        QTRY_VERIFY(account.user() && account.user()->userId == 101);
        if (width >= 600) {
            QVERIFY(tree.click(u"railFeatures"_s));
        } else {
            QVERIFY(tree.click(u"bottomNavManagement"_s));
            const QString tile = u"menuMainTile%1"_s.arg(phoneTile);
            QTRY_VERIFY(tree.shown(tile));
            QVERIFY(tree.click(tile));
        }
        QTRY_VERIFY(tree.shown(shown));
    }
    explicit AgentPage(int width)
        : AgentPage(width, 0, width >= 600 ? u"agentListScreen"_s : u"agentListMobileScreen"_s) {}

    int agentCount() const { return int(world.backend.world().users.rows().size()); }
    // The agent page's own first-page requests (the inbox reads agents too, 100 a page).
    int listRequests() const {
        int count = 0;
        for (const RecordedRequest& request : world.backend.requestsTo(u"user/list"_s)) {
            const QUrlQuery query(QString::fromUtf8(request.query));
            count += query.queryItemValue(u"pageSize"_s) != u"100"_s &&
                     query.queryItemValue(u"page"_s) == u"1"_s;
        }
        return count;
    }
    QList<QJsonObject> bodiesTo(const QByteArray& method, const QString& path) const {
        QList<QJsonObject> bodies;
        for (const RecordedRequest& request : world.backend.requestsTo(path))
            if (request.method == method)
                bodies.append(request.bodyJson().object());
        return bodies;
    }
    // The shown row or card (`prefix` + index) whose name part reads `name`.
    QQuickItem* rowNamed(const QString& prefix, const char* namePart, const QString& name) const {
        for (int index = 0; index < 60; ++index) {
            QQuickItem* row = tree.item(prefix + QString::number(index));
            if (!row)
                continue;
            auto* label = row->findChild<QQuickItem*>(QLatin1String(namePart));
            if (label && label->property("text").toString() == name)
                return row;
        }
        return nullptr;
    }
    // The shown row (`prefix` + index) that lies under the scene point `point`.
    QQuickItem* rowAt(const QString& prefix, QPoint point) const {
        for (int index = 0; index < 60; ++index) {
            QQuickItem* row = tree.item(prefix + QString::number(index));
            if (row && QmlTree::shownUp(row) && row->contains(row->mapFromScene(QPointF(point))))
                return row;
        }
        return nullptr;
    }
    // Clicks `part` of the row whose name part reads `name`, once it shows: rows fill in their
    // texts after the list's count.
    bool clickPartOfRow(const QString& prefix, const char* namePart, const QString& name,
                        const char* part) const {
        return QTest::qWaitFor([&] { return partShown(rowNamed(prefix, namePart, name), part); },
                               appearLimitMs) &&
               clickPart(rowNamed(prefix, namePart, name), part);
    }
    bool clickPart(QQuickItem* row, const char* part) const {
        auto* found = row ? row->findChild<QQuickItem*>(QLatin1String(part)) : nullptr;
        return found && QmlTree::shownUp(found) && tree.clickAt(found);
    }
    bool partShown(QQuickItem* row, const char* part) const {
        auto* found = row ? row->findChild<QQuickItem*>(QLatin1String(part)) : nullptr;
        return found && QmlTree::shownUp(found);
    }
    void setText(const QString& field, const QString& text) const {
        tree.find(field)->setProperty("text", text);
    }
};
