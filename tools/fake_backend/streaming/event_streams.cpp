/*
 * Feeds server-sent events to every open stream. A message added to the world is turned into a
 * payload, then into event text, passes the optional rewrite and enters pushRaw(), which cuts it
 * into pieces and queues them. A timer chain in drainOne() then writes one piece per turn to all
 * streams. Heartbeats skip the queue and go straight to writeAll(), where silence and closed
 * sockets are handled for both.
 */
#include "streaming/event_streams.h"

#include "world/fake_world.h"
#include "world/served_rows.h"

#include <QJsonDocument>
#include <QTimer>

namespace {

QString streamKey(const char* name) {
    return QString::fromLatin1(name);
}

// A gap between the pieces of one push, so the client is likely to read them apart.
constexpr std::chrono::milliseconds pieceGap{2};

} // namespace

EventStreams::EventStreams(FakeWorld& world, QObject* parent)
    : QObject(parent)
    , m_world(world) {
    connect(&world, &FakeWorld::messageAdded, this,
            [this](const QJsonObject& message, const QJsonObject&) { onMessageAdded(message); });
}

EventStreams::~EventStreams() = default;

// The StreamReply constructor sends the response head, so it is already written when streamOpened
// is emitted. A socket that is closed by then is still added, and leaves at the next prune().
void EventStreams::open(QTcpSocket* socket) {
    m_streams.append(StreamReply(socket));
    emit streamOpened();
}

// Prunes first, so clients that have left are not counted.
int EventStreams::openCount() {
    prune();
    return static_cast<int>(m_streams.size());
}

void EventStreams::splitNextInto(QList<int> chunkSizes) {
    m_nextChunks = std::move(chunkSizes);
}

// Cuts the bytes at the sizes set by splitNextInto() and queues the pieces; nothing is written
// before control returns to the event loop. With sizes {3, 4}, ten bytes become pieces of 3, 4 and
// 3; with {3, 20} they become 3 and 7, as mid() stops at the end of the data.
void EventStreams::pushRaw(const QByteArray& bytes) {
    qsizetype at = 0;
    for (int size : std::as_const(m_nextChunks)) {
        if (at >= bytes.size())
            break;
        m_queue.append(bytes.mid(at, size));
        at += size;
    }
    // The sizes serve one push only; the next one goes out whole unless new sizes are set.
    m_nextChunks.clear();
    if (at < bytes.size())
        m_queue.append(bytes.mid(at));
    // Only one timer chain may run. A second one would write pieces without the gap between them.
    if (!m_draining) {
        m_draining = true;
        QTimer::singleShot(0, this, &EventStreams::drainOne);
    }
}

void EventStreams::drainOne() {
    // The chain ends one gap after the last piece. A push that arrives within that gap finds
    // m_draining still set and is picked up by this pending call.
    if (m_queue.isEmpty()) {
        m_draining = false;
        return;
    }
    writeAll(m_queue.takeFirst());
    QTimer::singleShot(pieceGap, this, &EventStreams::drainOne);
}

// Compact JSON escapes line breaks inside strings, so the payload fits on the single "data:" line,
// and the blank line ends the event. A payload without a message_id gets the id 0.
QByteArray EventStreams::messageEvent(const QJsonObject& payload) {
    return "id: " + QByteArray::number(payload.value(streamKey("message_id")).toInteger()) +
           "\nevent: message\ndata: " + QJsonDocument(payload).toJson(QJsonDocument::Compact) +
           "\n\n";
}

// Joins the message with its buyer's conversation. Without a conversation, `chat` is empty and its
// plain values are undefined; QJsonObject leaves out keys with an undefined value, so those fields
// are absent rather than null. Fields set to QJsonValue() are sent as null.
QJsonObject EventStreams::realtimePayload(const FakeWorld& world, const QJsonObject& message) {
    const QJsonObject* found = world.conversations.find(message.value(streamKey("buyer_id")));
    const QJsonObject chat = found ? *found : QJsonObject();
    // Sent as JSON text inside a string, not as a nested object; anything but an object becomes
    // the empty string and attachment type 0.
    const QJsonValue extra = message.value(streamKey("extra_info"));
    const bool fromBuyer = message.value(streamKey("is_opposite")).toBool();
    return QJsonObject{
        {streamKey("message_id"), message.value(streamKey("message_id"))},
        {streamKey("buyer_id"), message.value(streamKey("buyer_id"))},
        {streamKey("buyer_name"), chat.value(streamKey("buyer_name"))},
        {streamKey("thumbnail"), chat.value(streamKey("thumbnail"))},
        {streamKey("channel_id"), chat.value(streamKey("channel_id"))},
        {streamKey("store_id"), chat.value(streamKey("store_id"))},
        {streamKey("store_name"), chat.value(streamKey("store_name"))},
        {streamKey("last_message"), message.value(streamKey("content"))},
        {streamKey("extra_info"),
         extra.isObject() ? QJsonValue(QString::fromUtf8(
                                QJsonDocument(extra.toObject()).toJson(QJsonDocument::Compact)))
                          : QJsonValue(QString())},
        {streamKey("tag_buyer"), served::tag(world, chat.value(streamKey("tag")))},
        {streamKey("sender_name"),
         fromBuyer ? chat.value(streamKey("buyer_name")) : message.value(streamKey("sender_name"))},
        {streamKey("send_date"), message.value(streamKey("send_date"))},
        {streamKey("received_date"), message.value(streamKey("send_date"))},
        {streamKey("attachment_type"),
         extra.toObject().value(streamKey("attachment_type")).toInt(0)},
        {streamKey("is_delivered"), true},
        {streamKey("is_opposite"), fromBuyer},
        {streamKey("is_unreply"), fromBuyer},
        {streamKey("is_auto_reply"), false},
        {streamKey("is_ai_reply"), false},
        {streamKey("is_seller_center"), false},
        {streamKey("is_resend"), message.value(streamKey("is_resend")).toBool(false)},
        {streamKey("log_message"), QJsonValue()},
        {streamKey("sentiment"), chat.value(streamKey("sentiment"))},
        {streamKey("sentiment_description"), chat.value(streamKey("sentiment_description"))},
        {streamKey("need_human_intervention"),
         chat.value(streamKey("need_human_intervention")).toBool()},
        {streamKey("human_intervention_reason"), QJsonValue()},
        {streamKey("agent_id"), chat.value(streamKey("agent_id"))},
        {streamKey("group_id"), chat.value(streamKey("group_id"))},
    };
}

void EventStreams::setHeartbeat(std::chrono::milliseconds interval) {
    // The old timer goes first so that repeated calls do not add up to several heartbeats. The
    // pointer is cleared before the early return, or the next call would delete the same timer
    // twice.
    delete m_heartbeat;
    m_heartbeat = nullptr;
    if (interval.count() <= 0)
        return;
    m_heartbeat = new QTimer(this);
    // A line that starts with a colon is a comment in the event stream format, so clients raise no
    // event for it.
    connect(m_heartbeat, &QTimer::timeout, this, [this] { writeAll(": ping\n\n"); });
    m_heartbeat->start(interval);
}

void EventStreams::dropAll() {
    for (StreamReply& stream : m_streams)
        stream.drop();
    m_streams.clear();
}

void EventStreams::onMessageAdded(const QJsonObject& message) {
    QByteArray event = messageEvent(realtimePayload(m_world, message));
    // Without a rewrite set, the event goes out unchanged; calling an empty std::function would
    // throw.
    pushRaw(m_rewrite ? m_rewrite(std::move(event)) : event);
}

void EventStreams::writeAll(const QByteArray& bytes) {
    prune();
    // Pieces taken from the queue while silent are lost, not held back for later.
    if (m_silent)
        return;
    for (StreamReply& stream : m_streams)
        stream.writeChunk(bytes);
}

void EventStreams::prune() {
    m_streams.removeIf([](const StreamReply& stream) { return !stream.isOpen(); });
}
