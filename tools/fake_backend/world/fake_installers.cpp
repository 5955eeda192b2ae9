/*
 * Makes installer files in memory: a dummy program body, a signature line appended to it, and a
 * zip archive to pack files in. signedBody() and signatureValid() must agree on the exact form of
 * the signature line, since the check rebuilds it and compares bytes. The zip writer depends on
 * the two helpers for checksums and little-endian numbers.
 */
#include "world/fake_installers.h"

#include <QCryptographicHash>

namespace {

quint32 installerCrc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data) {
        // The cast keeps a byte such as 0x80 from being sign-extended to 0xFFFFFF80 where char is
        // signed, which would spoil the upper bits. The mask in the loop below is all ones when
        // the low bit is set and 0 otherwise, so it replaces a branch.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Lowest byte first: 20 in two bytes is written as 14 00. Bits beyond `size` bytes are cut off.
void installerPut(QByteArray& out, quint32 value, int size) {
    for (int i = 0; i < size; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

namespace fake_installers {

QByteArray publisher() {
    return QByteArrayLiteral("Pelnari Test Publisher");
}

// The same name gives the same bytes each time, and so the same digest once signed.
QByteArray program(const QString& name) {
    QByteArray body = QByteArrayLiteral("MZ fake installer ") + name.toUtf8() + '\n';
    body.append(QByteArray(4096, 'x'));
    return body;
}

QByteArray signedBody(QByteArray body) {
    // Hashed before the line is appended, so the digest covers the body alone.
    const QByteArray digest = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
    body.append("\n#signed-by:" + publisher() + ':' + digest);
    return body;
}

bool signatureValid(const QByteArray& bytes, const QByteArray& signer) {
    // Takes the last marker, so marker text inside the body, such as an earlier signature, counts
    // as content.
    const qsizetype line = bytes.lastIndexOf("\n#signed-by:");
    if (line < 0)
        return false;
    const QByteArray content = bytes.left(line);
    const QByteArray expected =
        "\n#signed-by:" + signer + ':' +
        QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
    // Compares everything up to the end, so even one byte added after the digest makes the check
    // fail.
    return bytes.mid(line) == expected;
}

// Writes each entry's header and data to `out` while collecting its directory record, then appends
// the directory and the end record. Sizes appear twice because stored data is as long packed as
// unpacked.
QByteArray zip(const QList<std::pair<QByteArray, QByteArray>>& entries) {
    QByteArray out;
    QByteArray directory;
    for (const auto& [name, data] : entries) {
        // Taken before the header is written, since the directory must point at the header. A
        // header has 30 bytes, so after a first entry "a" with 5 bytes of data the next offset is
        // 36.
        const quint32 offset = quint32(out.size());
        const quint32 crc = installerCrc32(data);
        installerPut(out, 0x04034b50, 4);
        installerPut(out, 20, 2); // version needed
        installerPut(out, 0, 2);  // flags
        installerPut(out, 0, 2);  // stored
        installerPut(out, 0, 4);  // time and date
        installerPut(out, crc, 4);
        installerPut(out, quint32(data.size()), 4);
        installerPut(out, quint32(data.size()), 4);
        installerPut(out, quint32(name.size()), 2);
        installerPut(out, 0, 2);
        out.append(name).append(data);

        installerPut(directory, 0x02014b50, 4);
        installerPut(directory, 20, 2); // made by
        installerPut(directory, 20, 2); // needed
        installerPut(directory, 0, 2);
        installerPut(directory, 0, 2);
        installerPut(directory, 0, 4);
        installerPut(directory, crc, 4);
        installerPut(directory, quint32(data.size()), 4);
        installerPut(directory, quint32(data.size()), 4);
        installerPut(directory, quint32(name.size()), 2);
        installerPut(directory, 0, 2);                             // extra
        installerPut(directory, 0, 2);                             // comment
        installerPut(directory, 0, 2);                             // disk
        installerPut(directory, 0, 2);                             // internal attributes
        installerPut(directory, name.endsWith('/') ? 0x10 : 0, 4); // external: folder
        installerPut(directory, offset, 4);
        directory.append(name);
    }
    // Must be read before the directory is appended, as it marks where the directory begins.
    const quint32 directoryOffset = quint32(out.size());
    out.append(directory);
    installerPut(out, 0x06054b50, 4);
    installerPut(out, 0, 2);
    installerPut(out, 0, 2);
    // The count for this disk and the total count, equal in an archive of one part.
    installerPut(out, quint32(entries.size()), 2);
    installerPut(out, quint32(entries.size()), 2);
    installerPut(out, quint32(directory.size()), 4);
    installerPut(out, directoryOffset, 4);
    installerPut(out, 0, 2);
    return out;
}

} // namespace fake_installers
