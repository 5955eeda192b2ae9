/*
 * Cuts a multipart/form-data body into its parts. boundaryOf reads the boundary from the content
 * type, parseMultipart walks from one delimiter to the next, and partOf splits each chunk between
 * them into headers and data.
 */
#include "routing/multipart.h"

#include <QRegularExpression>

namespace {

QByteArray boundaryOf(const QByteArray& contentType) {
    // Names are compared in lower case, but the boundary is returned as written, because its
    // letter case matters when searching the body.
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return {};
    for (const QByteArray& piece : contentType.split(';')) {
        const QByteArray item = piece.trimmed();
        if (item.toLower().startsWith("boundary=")) {
            QByteArray value = item.mid(9);
            if (value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

QString dispositionValue(const QByteArray& headers, const char* key) {
    // The key must follow the start, a semicolon or a space, so "name" does not match inside
    // "filename".
    const QRegularExpression pattern(
        QStringLiteral(R"re((?:^|[;\s])%1="([^"]*)")re").arg(QLatin1String(key)));
    const auto found = pattern.match(QString::fromUtf8(headers));
    return found.hasMatch() ? found.captured(1) : QString();
}

std::optional<MultipartPart> partOf(const QByteArray& chunk) {
    const qsizetype split = chunk.indexOf("\r\n\r\n");
    if (split < 0)
        return std::nullopt;
    const QByteArray headers = chunk.left(split);
    MultipartPart part;
    part.data = chunk.mid(split + 4);
    // The line break before the next delimiter is not part of the data. Just one is cut, so
    // content that ends with its own line break keeps it.
    if (part.data.endsWith("\r\n"))
        part.data.chop(2);
    for (const QByteArray& line : headers.split('\n')) {
        const QByteArray header = line.trimmed();
        const QByteArray lower = header.toLower();
        if (lower.startsWith("content-disposition:")) {
            part.name = dispositionValue(header, "name");
            part.fileName = dispositionValue(header, "filename");
        } else if (lower.startsWith("content-type:")) {
            part.contentType = header.mid(13).trimmed();
        }
    }
    return part;
}

} // namespace

std::optional<QList<MultipartPart>> parseMultipart(const QByteArray& contentType,
                                                   const QByteArray& body) {
    const QByteArray boundary = boundaryOf(contentType);
    if (boundary.isEmpty())
        return std::nullopt;
    const QByteArray delimiter = "--" + boundary;
    qsizetype at = body.indexOf(delimiter);
    if (at < 0)
        return std::nullopt;
    QList<MultipartPart> parts;
    while (true) {
        at += delimiter.size();
        // Two dashes right after a delimiter mark the end of the body.
        if (body.mid(at, 2) == "--")
            break;
        const qsizetype next = body.indexOf(delimiter, at);
        // Without a closing delimiter the body counts as cut off, and the parts read so far are
        // dropped.
        if (next < 0)
            return std::nullopt;
        QByteArray chunk = body.mid(at, next - at);
        if (chunk.startsWith("\r\n"))
            chunk.remove(0, 2);
        // A chunk without a blank line after its headers is skipped, and the rest is still read.
        if (auto part = partOf(chunk))
            parts.append(std::move(*part));
        at = next;
    }
    return parts;
}
