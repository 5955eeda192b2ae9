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
#include "support/test_paths.h"
#include "support/wait_for.h"

#include <QDir>
#include <QJsonDocument>
#include <QQmlComponent>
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

QObject* onboardingFindBelow(QObject* node, const QString& name) {
    if (!node)
        return nullptr;
    if (node->objectName() == name)
        return node;
    for (QObject* child : node->children())
        if (QObject* found = onboardingFindBelow(child, name))
            return found;
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            if (QObject* found = onboardingFindBelow(child, name))
                return found;
    if (auto* window = qobject_cast<QQuickWindow*>(node))
        return onboardingFindBelow(window->contentItem(), name);
    return nullptr;
}

} // namespace

OnboardingWorld::OnboardingWorld(const QString& picture) {
    fillOnboardingLocator();
    environment().setAppHostUrl(backend.baseUrl().toString());
    http.signIn();
    awaitTask(onboardingLocal().setToken(http.tokens.token.value_or(QString())));
    awaitTask(onboardingLocal().setRefreshToken(http.tokens.refreshToken.value_or(QString())));
    UserEntity user;
    user.userId = 1;
    user.email = seedEmail();
    user.name = QStringLiteral("Dewi Lestari");
    user.roleId = 1;
    user.isNewTenant = true;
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
    tree.engine = std::make_unique<QQmlEngine>();
    tree.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(tree.engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/onboarding_test/Tree.qml")));
    tree.root.reset(component.create());
    if (!tree.window()) {
        qWarning("%s", qPrintable(component.errorString()));
        return tree;
    }
    tree.window()->resize(width, height);
    QTest::qWait(20);
    return tree;
}

QObject* OnboardingTree::find(const char* objectName) const {
    return onboardingFindBelow(root.get(), QLatin1String(objectName));
}

bool OnboardingTree::shown(const char* objectName) const {
    QQuickItem* found = item(objectName);
    for (QQuickItem* up = found; up; up = up->parentItem())
        if (!up->isVisible() || up->opacity() <= 0)
            return false;
    return found != nullptr;
}

QString OnboardingTree::text(const char* objectName) const {
    QObject* found = find(objectName);
    return found ? found->property("text").toString() : QStringLiteral("<missing>");
}

bool OnboardingTree::click(const char* objectName) const {
    QQuickItem* target = item(objectName);
    if (!shown(objectName))
        return false;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    return true;
}

void OnboardingTree::typeName(const QString& name) const {
    QQuickItem* field = item("onboardingName");
    QQuickItem* input = nullptr;
    for (QObject* child : field->findChildren<QObject*>())
        if (child->objectName() == QLatin1String("fieldText"))
            input = qobject_cast<QQuickItem*>(child);
    if (!input)
        input = qobject_cast<QQuickItem*>(onboardingFindBelow(field, QStringLiteral("fieldText")));
    input->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Backspace);
    for (QChar c : name)
        QTest::keyClick(window(), c.toLatin1());
}

void OnboardingTree::screenshot(const QString& name) const {
    QTest::qWait(100);
    const QImage image = window()->grabWindow();
    const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    if (!image.save(QDir(dir).absoluteFilePath(name + QStringLiteral(".png"))))
        qWarning("screenshot not saved: %s", qPrintable(name));
}
