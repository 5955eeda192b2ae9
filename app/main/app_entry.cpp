#include "main/app_entry.h"

#include "core/platform/link_source.h"
#include "core/utils/detached_task.h"
#include "core/utils/error_logger.h"
#include "main/crash_report_start.h"
#include "main/init_config.h"
#include "main/launch_sequence.h"

#include "qml_plugin_imports.h"

#include <QQmlApplicationEngine>
#include <QQmlError>

namespace {

QCoro::Task<> attachRoot(QQmlApplicationEngine* engine) {
    QObject::connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            ErrorLogger::instance().logFrameworkError(warning.toString(), std::nullopt);
    });
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Pelnari/Main/AppMain.qml")));
    if (engine->rootObjects().isEmpty())
        throw std::runtime_error("the app root could not be loaded");
    co_return;
}

} // namespace

void pelnari_app_main(QQmlApplicationEngine* engine) {
    LinkSource::instance().listenTo(engine);
    static LaunchSequence sequence(
        ErrorLogger::instance(), initConfigSteps(), [engine] { return attachRoot(engine); },
        afterLaunchSteps());
    sequence.setAppStart(startCrashReports);
    sequence.setSplashSteps(splashSteps());
    runDetached(sequence.main());
}
