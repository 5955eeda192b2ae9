/*
 * Puts the local store into a signed-in state and loads the onboarding page in a test window. The
 * constructor works in order: fill the locator, point the app at the fake backend, sign in, then
 * store the tokens and the user. That store belongs to the locator, not to the world, so the
 * destructor deletes the session again. A world is made before its tree; typeName() then drives
 * the page and profileSaves() reads what it sent.
 */
#include "onboarding_world.h"

#include "core/configs/deployment_settings.h"
#include "core/configs/environment.h"
#include "core/constants/route_names.h"
#include "core/services/local/preference_store.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/vault_api_service.h"
#include "injection/service_locator.h"
#include "injection/service_locator_init.h"
#include "qml_plugin_imports.h"
#include "support/in_memory_secure_storage.h"
#include "support/process_locator.h"
#include "support/wait_for.h"

#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

void fillOnboardingLocator() {
    fillProcessLocatorOnce();
}

LocalDataSource& onboardingLocal() {
    return di().get<LocalDataSource>();
}

} // namespace

OnboardingWorld::OnboardingWorld(const QString& picture) {
    fillOnboardingLocator();
    environment().setAppHostUrl(backend.baseUrl().toString());
    http.signIn();
    // Each store call is awaited, so the session is complete before a page can read it. A missing
    // token is stored as an empty string.
    awaitTask(onboardingLocal().setToken(http.tokens.token.value_or(QString())));
    awaitTask(onboardingLocal().setRefreshToken(http.tokens.refreshToken.value_or(QString())));
    UserEntity user;
    user.userId = 1;
    user.email = seedEmail();
    user.name = QStringLiteral("Dewi Lestari");
    user.roleId = 1;
    user.isNewTenant = true;
    // An empty argument leaves the picture unset instead of storing an empty string.
    if (!picture.isEmpty())
        user.picture = picture;
    awaitTask(onboardingLocal().setUser(
        QString::fromUtf8(QJsonDocument(user.toJson()).toJson(QJsonDocument::Compact))));
}

OnboardingWorld::~OnboardingWorld() {
    awaitTask(onboardingLocal().deleteLoginSession());
}

QList<QJsonObject> OnboardingWorld::profileSaves() const {
    QList<QJsonObject> bodies;
    for (const RecordedRequest& request : backend.requestsTo(QStringLiteral("user/profile/update")))
        bodies.append(QJsonDocument::fromJson(request.body).object());
    return bodies;
}

OnboardingTree OnboardingTree::load(int width, int height) {
    // The replacement is case-sensitive, so only the ROUTE placeholder changes and
    // "onboardingRoute" stays. The toast hosts follow the Loader and so lie above the page.
    const QByteArray qml =
        QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
Window {
    id: window
    visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    Loader { objectName: "onboardingRoute"; anchors.fill: parent; focus: true; source: ROUTE }
    CustomToastHost { anchors.fill: parent }
    ToastHost { anchors.fill: parent }
}
)")
            .replace("ROUTE", '"' + route_names::onboardingPage().toUtf8() + '"');
    OnboardingTree tree;
    loadInto(tree, qml, QStringLiteral("qrc:/onboarding_test/Tree.qml"), width, height);
    return tree;
}

void OnboardingTree::typeName(const QString& name) const {
    // The profile page keeps both layouts made: the shown one's field, wide or phone input.
    QQuickItem* field = shownItem(QStringLiteral("editProfileName"));
    QQuickItem* input = nullptr;
    // The loop's name hides the parameter: it is the object name to look for, and fieldText is
    // tried only when inputText was not found.
    for (const char* name : {"inputText", "fieldText"}) {
        QSet<QObject*> seen;
        if (!input)
            input = qobject_cast<QQuickItem*>(findBelow(field, QLatin1String(name), seen));
    }
    input->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Backspace);
    // toLatin1() yields 0 for a character outside Latin-1, so names typed here must be Latin-1.
    for (QChar c : name)
        QTest::keyClick(window(), c.toLatin1());
}
