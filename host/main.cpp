// The native program: one instance per user. A later start hands its arguments to the
// running instance and ends; the first runs the UI engine with the application library that
// lies in the "data" folder beside this program.
#include "core/exit_codes.h"
#include "core/hand_over_client.h"
#include "core/host_session.h"
#include "core/launch_arguments.h"
#include "core/protocol_handler_plugin.h"
#include "core/single_instance.h"

#include <QGuiApplication>
#include <cstdio>

#ifdef Q_OS_WIN
#include "win32/com_apartment.h"
#include "win32/command_line_arguments.h"
#include "win32/debug_console.h"
#include "win32/foreground.h"
#endif

namespace {

using namespace std::chrono_literals;

// How long a later start waits for the running instance to take its launch: a first start
// answers only once its engine has loaded, which takes seconds on a busy machine.
constexpr auto handOverLimit = 10000ms;

QStringList launchArguments([[maybe_unused]] int argc, [[maybe_unused]] char* argv[]) {
#ifdef Q_OS_WIN
    const std::vector<std::string> utf8 = collectCommandLineArguments();
#else
    const std::vector<std::string> utf8 = collectLaunchArguments(argc, argv);
#endif
    QStringList arguments;
    for (const std::string& argument : utf8)
        arguments.append(QString::fromStdString(argument));
    return arguments;
}

int handOver(const SingleInstance& instance, const QStringList& arguments) {
#ifdef Q_OS_WIN
    // This start has the user's attention; the running instance may take the foreground.
    allowForegroundFor(instance.runningProcessId());
#endif
    if (!handOverLaunch(instance.location().serverName, arguments, handOverLimit))
        std::fprintf(stderr, "pelnari_chat: the running instance did not take the launch\n");
    return exitCodes::handedOver;
}

} // namespace

int main(int argc, char* argv[]) {
    const QStringList arguments = launchArguments(argc, argv);
    SingleInstance instance(InstanceLocation::forCurrentUser());
    if (!instance.claim())
        return handOver(instance, arguments);

#ifdef Q_OS_WIN
    attachConsoleForDebugging();
    const ComApartment com;
#endif
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("PelnariChat"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Pelnari Chat"));
    QGuiApplication::setOrganizationName(QStringLiteral("Pelnari"));

    HostSession session(HostProject::besideProgram(arguments));
    QObject::connect(&instance, &SingleInstance::launchReceived, &session.protocolHandler(),
                     &ProtocolHandlerPlugin::deliverLaunch);
    QObject::connect(&instance, &SingleInstance::launchReceived, &session,
                     &HostSession::bringToFront);
    instance.listen();
    if (!session.start())
        return exitCodes::startFailed;
    return session.exec();
}
