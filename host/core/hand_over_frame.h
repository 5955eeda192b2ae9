#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

// The bytes in which a second start hands its arguments to the running instance: a 4-byte
// big-endian length, then the arguments in UTF-8, each ended by a NUL byte. The running
// instance takes at most `maxPayloadBytes`; a longer hand-over is refused whole, since a cut
// link is worse than none.
namespace handOverFrame {

inline constexpr qsizetype headerBytes = 4;
inline constexpr qsizetype maxPayloadBytes = 32 * 1024;
// The running instance's answer once it has taken the arguments.
inline constexpr char acknowledgement = '\x01';

// The frame, or nothing when the arguments exceed the limit.
std::optional<QByteArray> encode(const QStringList& arguments);

// Collects a frame from the bytes as they arrive.
class Reader {
public:
    enum class Status { needMore, complete, refused };

    Status feed(const QByteArray& bytes);
    QStringList arguments() const;

private:
    QByteArray m_buffer;
    std::optional<qsizetype> m_payloadBytes;
    Status m_status = Status::needMore;
};

} // namespace handOverFrame
