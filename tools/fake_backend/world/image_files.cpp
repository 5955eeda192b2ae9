/*
 * Keeps uploaded images in memory under names it makes up itself, and draws a picture for any
 * other name it is asked for. An upload gets its content type once, from its first bytes; serving
 * looks the name up there before it falls back to drawing. Drawn pictures are not kept: each
 * request draws them again from a hash of the name.
 */
#include "world/image_files.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QImage>
#include <QRegularExpression>

namespace {

QByteArray contentTypeOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG"))
        return "image/png";
    if (bytes.startsWith("\xFF\xD8"))
        return "image/jpeg";
    if (bytes.startsWith("GIF8"))
        return "image/gif";
    return "application/octet-stream";
}

} // namespace

QString ImageFiles::store(const QString& fileName, const QByteArray& bytes) {
    // The path is cut off first, then other characters become underscores: "a/my cat.png" as the
    // first upload is kept as "uploads/1-my_cat.png". A name that ends in a slash leaves nothing
    // here and takes the default below.
    QString safe = fileName.section(QLatin1Char('/'), -1);
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    if (safe.isEmpty())
        safe = QStringLiteral("image.png");
    // The counter keeps two uploads of the same file name apart.
    const QString name = QStringLiteral("uploads/%1-%2").arg(++m_count).arg(safe);
    m_uploads.insert(name, {bytes, contentTypeOf(bytes)});
    return name;
}

std::pair<QByteArray, QByteArray> ImageFiles::serve(const QString& name) const {
    const auto found = m_uploads.constFind(name);
    if (found != m_uploads.cend())
        return *found;
    return {generatedPng(name), "image/png"};
}

QByteArray ImageFiles::generatedPng(const QString& name) {
    // Colours come from the name, so one picture always looks the same.
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    // The casts matter where char is signed: a negative byte would give a hue out of range. Byte
    // 128 gives hue 180.
    const QColor base = QColor::fromHsv(quint8(hash[0]) * 360 / 256, 110 + quint8(hash[1]) % 80,
                                        190 + quint8(hash[2]) % 50);
    const QColor mark = base.darker(135);
    constexpr int size = 96;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(base);
    const int shape = quint8(hash[3]) % 3;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int dx = x - size / 2;
            const int dy = y - size / 2;
            const bool inside = shape == 0   ? dx * dx + dy * dy < 26 * 26
                                : shape == 1 ? std::abs(dx) < 24 && std::abs(dy) < 24
                                             : std::abs(dx) + std::abs(dy) < 30;
            if (inside)
                image.setPixelColor(x, y, mark);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
