#pragma once

#include "streaming/stream_reply.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

class FakeWorld;
class QTimer;

// The open event streams of "chat/session/list/stream". Every message added to the world goes
// out as a "message" event; tests and the demo also push raw text, split bytes into chosen
// chunks, let the streams go silent, or drop them.
class EventStreams : public QObject {
    Q_OBJECT
public:
    explicit EventStreams(FakeWorld& world, QObject* parent = nullptr);
    ~EventStreams() override;

    void open(QTcpSocket* socket);
    int openCount();

    // The next pushes are cut after these byte counts (the rest goes as one last chunk);
    // each piece is written in its own turn of the event loop.
    void splitNextInto(QList<int> chunkSizes);
    void pushRaw(const QByteArray& bytes);
    // The "message" event of a stored message, as the stream sends it.
    static QByteArray messageEvent(const QJsonObject& payload);
    // The realtime payload of a stored message and its conversation, in the wire format.
    static QJsonObject realtimePayload(const FakeWorld& world, const QJsonObject& message);

    // A silent stream writes nothing at all, comments included, until it speaks again.
    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }
    // A comment line every `interval` keeps idle connections alive (0: none).
    void setHeartbeat(std::chrono::milliseconds interval);
    void dropAll();
    // What message events go through before they are sent, as the backend's replies do (its
    // seeded pictures become addresses).
    void setBodyRewrite(std::function<QByteArray(QByteArray)> rewrite) {
        m_rewrite = std::move(rewrite);
    }

signals:
    void streamOpened();

private:
    void onMessageAdded(const QJsonObject& message);
    void writeAll(const QByteArray& bytes);
    void prune();
    void drainOne();

    FakeWorld& m_world;
    QList<StreamReply> m_streams;
    QList<int> m_nextChunks;
    // Pieces waiting for their turn, written one per turn in order.
    QList<QByteArray> m_queue;
    bool m_draining = false;
    bool m_silent = false;
    QTimer* m_heartbeat = nullptr;
    std::function<QByteArray(QByteArray)> m_rewrite;
};
