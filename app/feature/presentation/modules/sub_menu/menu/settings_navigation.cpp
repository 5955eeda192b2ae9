#include "menu/settings_navigation.h"

#include "core/configs/qml/holder_scope.h"
#include "core/services/navigator_key.h"
#include "cubits/settings/settings_cubit.h"

#include <QJSEngine>
#include <QJSValue>

QString SettingsNavigation::settingsRoute() {
    return QStringLiteral("qrc:/qt/qml/Pelnari/SubMenu/screens/SettingsPage.qml");
}

bool SettingsNavigation::open(QObject* from) {
    QObject* navigator = NavigatorKey::instance().root();
    QJSEngine* engine = navigator ? qjsEngine(navigator) : nullptr;
    if (!engine)
        return false;
    SettingsCubit* settings = from ? providedHolder<SettingsCubit>(from) : nullptr;
    QJSValue view = engine->newQObject(navigator);
    QJSValue properties = engine->newObject();
    properties.setProperty(QStringLiteral("settings"),
                           settings ? engine->newQObject(settings) : QJSValue(QJSValue::NullValue));
    const QJSValue pushed = view.property(QStringLiteral("push"))
                                .callWithInstance(view, {QJSValue(settingsRoute()), properties});
    return !pushed.isError();
}
