/*
 * Turns the events of a server stream into numbered states for the holder's listeners. The stream
 * manager signals a message, lost events or a resumed connection; a message is parsed, its ids
 * checked, and converted into three entities that go out in one state, while the other two signals
 * share one loss state. A failure while reading becomes a state too, so nothing thrown there
 * reaches the manager. Every published event takes the next number from one counter. A repeating
 * check restarts a stream that has given up.
 */
#include "cubits/message_realtime/message_realtime_cubit.h"

#include "core/configs/environment.h"
#include "core/services/connectivity/connectivity_checker.h"
#include "core/services/http/network_access.h"
#include "core/services/session/session_store.h"
#include "core/services/sse/sse_manager.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "core/utils/json_reader.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/realtime/message_realtime_entity.h"
#include "injection/service_locator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcRealtime, "pelnari.realtime")

namespace {

// Thrown for an event whose ids cannot name a message: refused, logged, counted nowhere.
struct RefusedEvent : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The reader truncates, so 1.5 would become buyer 1, and an absent or zero message id would
// make every delivery, replays too, a new message.
void requirePositiveId(const QJsonObject& object, const char* key) {
    try {
        json::requireId(object, QLatin1StringView(key));
    } catch (const JsonTypeError& error) {
        // Rethrown as its own type so that handle() can log a refused id apart from other read
        // failures.
        throw RefusedEvent(error.what());
    }
}

std::unique_ptr<SseManager> streamOfTheApp() {
    // Token and base URL are passed as functions, so each call reads the current value instead of
    // one fixed when the stream was built.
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
    // Valid JSON can still be an array: "[1]" passes the parse check above and is stopped here.
    if (!document.isObject())
        throw std::runtime_error("the data is no JSON object");
    const QJsonObject object = document.object();
    // Ids are positive: an event about buyer 0 or -1 would make a row of nobody.
    requirePositiveId(object, "buyer_id");
    requirePositiveId(object, "message_id");
    return MessageRealtimeEntity::fromJson(object);
}

// Starts from an empty state, so no entity of a partly read event is published with the error.
MessageRealtimeState failedEvent(qint64 sequence, const QString& reason) {
    MessageRealtimeState failed;
    failed.sequence = sequence;
    failed.kind = MessageRealtimeState::failed;
    failed.errorText = QString::fromUtf8(MessageRealtimeCubit::failurePrefix) + reason;
    return failed;
}

} // namespace

// The signed-in test looks the user up at each check, so a later sign-in or sign-out is noticed.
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
    // The call is qualified because this class's own connect() hides the one inherited from
    // QObject.
    QObject::connect(m_manager.get(), &SseManager::message, this, &MessageRealtimeCubit::handle);
    QObject::connect(m_manager.get(), &SseManager::eventsLost, this,
                     &MessageRealtimeCubit::announceLoss);
    QObject::connect(m_manager.get(), &SseManager::resumed, this,
                     &MessageRealtimeCubit::announceLoss);
}

MessageRealtimeCubit::~MessageRealtimeCubit() {
    // The timer's callback holds a pointer to this object and asks the manager for its status, so
    // the timer goes before the stream is closed.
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
    // Calling this again replaces the earlier timer handle, so the holder keeps only one.
    m_check = m_clock.repeating(checkInterval, [this] { check(); });
}

void MessageRealtimeCubit::check() {
    // A retry count below the maximum means the stream still has attempts of its own left, so it
    // is not disturbed.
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
    // The number is taken before parsing, so a failed event uses one up as well: after 7, the next
    // event is 8 whether or not it can be read.
    next.sequence = ++m_sequence;
    try {
        const MessageRealtimeEntity payload = readPayload(*event.data);
        next.conversation = payload.toConversationEntity();
        next.message = payload.toMessageEntity();
        next.notification = payload.toNotificationEntity();
        next.kind = MessageRealtimeState::hasData;
        // Reached only once all three conversions have succeeded, so an event that failed to
        // convert does not mark its message id as delivered.
        next.repeated = !m_delivered.firstSighting(payload.messageId);
        if (!next.repeated)
            m_manager->confirmDelivery();
    } catch (const RefusedEvent& refused) {
        qCWarning(lcRealtime) << "realtime event refused:" << refused.what();
        // Replaces the whole state but keeps this event's number, since m_sequence has not moved
        // since it was taken.
        next = failedEvent(m_sequence, QString::fromUtf8(refused.what()));
    } catch (...) {
        next = failedEvent(m_sequence, describeException(std::current_exception()));
    }
    emitState(std::move(next));
}

void MessageRealtimeCubit::announceLoss() {
    if (isClosed())
        return;
    MessageRealtimeState next;
    next.sequence = ++m_sequence;
    // The entities stay at their defaults here, so a listener has to look at the kind before using
    // them.
    next.kind = MessageRealtimeState::lost;
    emitState(std::move(next));
}
