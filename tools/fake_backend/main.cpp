// The fake backend as a program, for the demo: serves the seeded data on 127.0.0.1.
#include "fake_backend.h"
#include "seed_folder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

// Exit codes tell a calling script what went wrong: 2 for a port that cannot be used, 1 for seed
// files that do not load or a failed listen. Otherwise the event loop's own code comes back.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pelnari_fake_backend"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1 (0 picks a free one)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption seedOption(
        QStringLiteral("seed"), QStringLiteral("Folder of the seed JSON files."),
        QStringLiteral("folder"), QString::fromUtf8(bundledSeedFolder()));
    const QCommandLineOption secretStoreTokenOption(
        QStringLiteral("secret-store-token"),
        QStringLiteral("Token the secret store wants in X-Vault-Token."), QStringLiteral("token"));
    const QCommandLineOption heartbeatOption(
        QStringLiteral("stream-heartbeat"),
        QStringLiteral("Seconds between comment lines on open event streams (0: none)."),
        QStringLiteral("seconds"), QStringLiteral("15"));
    parser.addOption(portOption);
    parser.addOption(seedOption);
    parser.addOption(secretStoreTokenOption);
    parser.addOption(heartbeatOption);
    parser.process(app);

    bool portOk = false;
    // Read into a wider type than quint16 so the range check sees the real number: 70000 is
    // refused here, where the later cast would turn it into 4464.
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "invalid port: %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    FakeBackend backend;
    QString error;
    if (!backend.loadSeed(parser.value(seedOption), &error)) {
        std::fprintf(stderr, "seed: %s\n", qPrintable(error));
        return 1;
    }
    // The option has no default, so without this check an omitted option would replace the store's
    // built-in token with an empty one.
    if (parser.isSet(secretStoreTokenOption))
        backend.secretStore().token = parser.value(secretStoreTokenOption);
    // start returns the port in use, so 0 means failure even when port 0 was asked for.
    if (backend.start(static_cast<quint16>(port)) == 0) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    backend.eventStreams().setHeartbeat(
        std::chrono::seconds(parser.value(heartbeatOption).toInt()));
    std::printf("listening on %s\n", qPrintable(backend.baseUrl().toString()));
    // Output to a pipe is buffered; without the flush a parent process could wait forever for the
    // address, which it needs when the port was picked freely.
    std::fflush(stdout);
    return app.exec();
}
