#include "main/app_entry.h"

#include "core/platform/link_source.h"
#include "core/utils/detached_task.h"
#include "core/utils/error_logger.h"
#include "injection/process_locator_release.h"
#include "main/crash_report_start.h"
#include "main/init_config.h"
#include "main/launch_sequence.h"

#include "qml_plugin_imports.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlError>

namespace {

const QString rootUrl = QStringLiteral("qrc:/qt/qml/Pelnari/Main/AppMain.qml");
// What the host returns when its start failed.
constexpr int launchFailedExitCode = 1;

// The root and the splash start loading on the engine's loader thread while the start-up
// steps run on this one; the root's load then finds their types (nearly) ready.
QList<QQmlComponent*> startLoadingRoot(QQmlApplicationEngine* engine) {
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QList<QQmlComponent*> loading;
    for (const QString& url :
         {rootUrl, QStringLiteral("qrc:/qt/qml/Pelnari/Main/AppContent.qml"),
          QStringLiteral("qrc:/qt/qml/Pelnari/Auth/screens/SplashScreenPage.qml")})
        loading.append(new QQmlComponent(engine, QUrl(url), QQmlComponent::Asynchronous, engine));
    return loading;
}

QCoro::Task<> attachRoot(QQmlApplicationEngine* engine, QList<QQmlComponent*> loading) {
    QObject::connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            ErrorLogger::instance().logFrameworkError(warning.toString(), std::nullopt);
    });
    engine->load(QUrl(rootUrl));
    // The engine keeps the loaded types; the early loads have done their part.
    qDeleteAll(loading);
    if (engine->rootObjects().isEmpty())
        throw std::runtime_error("the app root could not be loaded");
    co_return;
}

} // namespace

void pelnari_app_main(QQmlApplicationEngine* engine) {
    // The state holders the engine owns use services until their end: the engine goes first.
    releaseProcessLocatorAfter(engine);
    LinkSource::instance().listenTo(engine);
    const QList<QQmlComponent*> loading = startLoadingRoot(engine);
    static LaunchSequence sequence(
        ErrorLogger::instance(), initConfigSteps(),
        [engine, loading] { return attachRoot(engine, loading); }, afterLaunchSteps());
    sequence.setAppStart(startCrashReports);
    sequence.setSplashSteps(splashSteps());
    // Queued: a configuration step fails before the host's event loop runs.
    sequence.setOnFailure([] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(launchFailedExitCode); },
            Qt::QueuedConnection);
    });
    runDetached(sequence.main());
}
