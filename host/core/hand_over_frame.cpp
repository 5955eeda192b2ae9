/*
 * Turns an argument list into one length-prefixed frame and rebuilds the list at the receiving
 * end. The reader gathers pieces until the announced length is there; its first verdict of
 * complete or refused is final, and arguments are given out only after complete.
 */
#include "hand_over_frame.h"

#include <QtEndian>

namespace handOverFrame {

std::optional<QByteArray> encode(const QStringList& arguments) {
    QByteArray payload;
    for (const QString& argument : arguments) {
        payload += argument.toUtf8();
        // "a" and "bc" make the five bytes 61 00 62 63 00, so the length says 5 and the frame has
        // 9 bytes.
        payload += '\0';
    }
    if (payload.size() > maxPayloadBytes)
        return std::nullopt;
    QByteArray frame(headerBytes, '\0');
    qToBigEndian(quint32(payload.size()), frame.data());
    return frame + payload;
}

Reader::Status Reader::feed(const QByteArray& bytes) {
    if (m_status != Status::needMore)
        return m_status;
    m_buffer += bytes;
    if (!m_payloadBytes && m_buffer.size() >= headerBytes) {
        const quint32 length = qFromBigEndian<quint32>(m_buffer.constData());
        if (length > quint32(maxPayloadBytes))
            return m_status = Status::refused;
        m_payloadBytes = qsizetype(length);
    }
    if (!m_payloadBytes)
        return m_status;
    const qsizetype frameBytes = headerBytes + *m_payloadBytes;
    if (m_buffer.size() > frameBytes)
        return m_status = Status::refused;
    if (m_buffer.size() < frameBytes)
        return m_status;
    // Every argument ends with its NUL byte.
    const bool wellFormed = *m_payloadBytes == 0 || m_buffer.endsWith('\0');
    return m_status = wellFormed ? Status::complete : Status::refused;
}

QStringList Reader::arguments() const {
    if (m_status != Status::complete)
        return {};
    QStringList arguments;
    const QByteArray payload = m_buffer.mid(headerBytes);
    qsizetype start = 0;
    while (start < payload.size()) {
        // feed() accepts a payload only if it ends in NUL, so a match is found each time; a -1
        // here would set start back to 0 and loop forever.
        const qsizetype end = payload.indexOf('\0', start);
        arguments.append(QString::fromUtf8(payload.mid(start, end - start)));
        start = end + 1;
    }
    return arguments;
}

} // namespace handOverFrame
