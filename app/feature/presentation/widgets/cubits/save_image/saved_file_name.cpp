/*
 * Turns outside text and a time into a suggested file name, cleaning the text before the time is
 * added.
 */
#include "cubits/save_image/saved_file_name.h"

namespace saved_file_name {

QString sanitised(const QString& part) {
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(part.size());
    for (const QChar c : part)
        out.append(c.unicode() < 0x20 || c.unicode() == 0x7f || reserved.contains(c)
                       ? QLatin1Char('_')
                       : c);
    // Skipping comes after the replacement: "../a" becomes ".._a" and then "_a". A part made only
    // of dots and spaces ends up empty.
    qsizetype start = 0;
    while (start < out.size() && (out.at(start) == QLatin1Char('.') || out.at(start).isSpace()))
        ++start;
    return out.mid(start).trimmed();
}

QString stamped(const QString& name, const QDateTime& at) {
    return sanitised(name) + QLatin1Char('_') + at.toString(QStringLiteral("yyyyMMddHHmmss"));
}

} // namespace saved_file_name
