#include "cubits/message_realtime/message_realtime_cubit.h"

#include "core/configs/environment.h"
#include "core/services/connectivity/connectivity_checker.h"
#include "core/services/http/network_access.h"
#include "core/services/session/session_store.h"
#include "core/services/sse/sse_manager.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/realtime/message_realtime_entity.h"
#include "injection/service_locator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <stdexcept>

namespace {

std::unique_ptr<SseManager> streamOfTheApp() {
    SseDependencies deps;
    deps.network = &sharedNetworkAccessManager();
    deps.token = [] { return di().get<SessionStore>().token(); };
    deps.baseUrl = [] { return environment().appHostUrl(); };
    deps.clock = &Clock::system();
    deps.connectivity = &di().get<ConnectivityChecker>();
    return std::make_unique<SseManager>(std::move(deps));
}

MessageRealtimeEntity readPayload(const QString& data) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("FormatException: " + error.errorString().toStdString());
    if (!document.isObject())
        throw std::runtime_error("the data is no JSON object");
    MessageRealtimeEntity payload = MessageRealtimeEntity::fromJson(document.object());
    // Ids are positive: an event about buyer 0 or -1 would make a row of nobody.
    if (payload.buyerId <= 0)
        throw std::runtime_error("the event names no buyer");
    return payload;
}

} // namespace

MessageRealtimeCubit::MessageRealtimeCubit(QObject* parent)
    : MessageRealtimeCubit(
          streamOfTheApp(), [] { return di().get<AccountHelper>().user().has_value(); },
          Clock::system(), parent) {}

MessageRealtimeCubit::MessageRealtimeCubit(std::unique_ptr<SseManager> manager,
                                           std::function<bool()> signedIn, Clock& clock,
                                           QObject* parent)
    : Cubit(MessageRealtimeState{}, parent)
    , m_manager(std::move(manager))
    , m_signedIn(std::move(signedIn))
    , m_clock(clock) {
    QObject::connect(m_manager.get(), &SseManager::message, this, &MessageRealtimeCubit::handle);
}

MessageRealtimeCubit::~MessageRealtimeCubit() {
    m_check.reset();
    m_manager->close();
}

void MessageRealtimeCubit::connect() {
    if (!isClosed())
        m_manager->connect();
}

void MessageRealtimeCubit::disconnect() {
    m_manager->disconnect();
}

void MessageRealtimeCubit::periodicCheckConnection() {
    if (isClosed())
        return;
    m_check = m_clock.repeating(checkInterval, [this] { check(); });
}

void MessageRealtimeCubit::check() {
    if (!m_signedIn() || m_manager->isConnected() ||
        m_manager->retryCount() != SseManager::maxRetries)
        return;
    disconnect();
    connect();
}

void MessageRealtimeCubit::onClosed() {
    m_check.reset();
    m_manager->close();
}

void MessageRealtimeCubit::handle(const SseMessage& event) {
    if (event.event != QLatin1String("message") || !event.data)
        return;
    MessageRealtimeState next;
    next.sequence = ++m_sequence;
    try {
        const MessageRealtimeEntity payload = readPayload(*event.data);
        next.conversation = payload.toConversationEntity();
        next.message = payload.toMessageEntity();
        next.notification = payload.toNotificationEntity();
        next.kind = MessageRealtimeState::hasData;
    } catch (...) {
        next = MessageRealtimeState{};
        next.sequence = m_sequence;
        next.kind = MessageRealtimeState::failed;
        next.errorText =
            QString::fromUtf8(failurePrefix) + describeException(std::current_exception());
    }
    emitState(std::move(next));
}
