// Sends one reply with the app's own services against the backend named on the command line,
// then waits for ever: the parent test kills it while the request is unanswered.
// Arguments: box folder, backend URL, access token, buyer id, store id, text, and optionally a
// picture file (sent in place of the text). Before them, optionally:
//   --resend        sends again the failed reply its box holds instead, as "Kirim Ulang" does,
//                   or edited to the text when that differs;
//   --twice         sends the reply, then the same reply again, and quits once both ended;
//   --extra=JSON    the reply's attachment (an order, a sticker...).
// A line written to its input makes it quit normally.

#include "core/exceptions/server_exception.h"
#include "core/services/http/base_api_service.h"
#include "core/services/local/preference_store.h"
#include "core/utils/detached_task.h"
#include "cubits/message/message_cubit.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/remote/vault_api_service.h"
#include "injection/service_locator.h"
#include "injection/service_locator_init.h"
#include "support/in_memory_secure_storage.h"
#include "support/memory_token_store.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

namespace {

class NoSecretStore : public VaultApiService {
public:
    QCoro::Task<QJsonObject> getVaultData() override {
        throw ServerException(QStringLiteral("no secret store"), std::nullopt);
        co_return QJsonObject();
    }
};

struct Options {
    bool resend = false;
    bool twice = false;
    std::optional<QJsonObject> extra;
};

QCoro::Task<> start(ServiceLocator& locator, MessageCubit& sender, Options options, qint64 buyer,
                    qint64 store, QString text, QString picture) {
    co_await locator.get<HiveService>().init();
    if (options.resend) {
        const QList<MessageEntity> stored = co_await locator.get<HiveService>().getFailedMessages();
        if (stored.isEmpty())
            QCoreApplication::exit(3);
        MessageEntity edited = stored.first();
        if (!text.isEmpty())
            edited.content = text;
        co_await sender.editMessage(buyer, store, edited, stored.first());
        QTextStream(stdout) << "finished" << Qt::endl;
        co_return;
    }
    MessageCubit::Reply reply;
    if (picture.isEmpty())
        reply.content = text;
    else
        reply.imagePath = picture;
    reply.extraInfo = options.extra;
    co_await sender.replyMessageToMarketPlace(buyer, store, reply);
    if (options.twice) {
        co_await sender.replyMessageToMarketPlace(buyer, store, reply);
        QCoreApplication::quit();
    }
    // Only reached when the backend answers after all.
    QTextStream(stdout) << "finished" << Qt::endl;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    Options options;
    while (args.size() > 1 && args.at(1).startsWith(QStringLiteral("--"))) {
        const QString flag = args.takeAt(1);
        if (flag == QStringLiteral("--resend"))
            options.resend = true;
        else if (flag == QStringLiteral("--twice"))
            options.twice = true;
        else if (flag.startsWith(QStringLiteral("--extra=")))
            options.extra = QJsonDocument::fromJson(flag.mid(8).toUtf8()).object();
        else
            return 2;
    }
    if (args.size() != 7 && args.size() != 8)
        return 2;
    const QString folder = args.at(1);
    const QUrl baseUrl(args.at(2));
    MemoryTokenStore tokens;
    tokens.token = args.at(3);

    ServiceLocator locator;
    locator.registerLazySingleton<PreferenceStore>([folder] {
        return std::make_unique<PreferenceStore>(std::make_unique<QSettings>(
            folder + QStringLiteral("/prefs.ini"), QSettings::IniFormat));
    });
    locator.registerLazySingleton<SecureStorageService>(
        [] { return std::make_unique<InMemorySecureStorage>(); });
    locator.registerLazySingleton<HiveService>(
        [folder] { return std::make_unique<HiveService>(folder + QStringLiteral("/boxes")); });
    BaseApiService::setBaseUrl(baseUrl);
    locator.registerLazySingleton<BaseApiService>([&tokens, baseUrl] {
        HttpClientDependencies deps;
        deps.tokens = &tokens;
        deps.appHostUrl = [baseUrl] { return baseUrl; };
        return std::make_unique<BaseApiService>(std::move(deps));
    });
    initServiceLocator(locator);
    if (!locator.isRegistered<VaultApiService>())
        locator.singleton<VaultApiService, NoSecretStore>();

    // A line on its input ends it as a closed window does: the event loop returns.
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

    MessageCubit sender(locator);
    runDetached(start(locator, sender, options, args.at(4).toLongLong(), args.at(5).toLongLong(),
                      args.at(6), args.value(7)));
    return app.exec();
}
