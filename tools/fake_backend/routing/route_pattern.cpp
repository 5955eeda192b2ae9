/*
 * Matches request paths against patterns such as "a/{id}/b", one segment at a time. The
 * constructor splits the pattern once into literal and parameter segments, and match compares them
 * with the segments made by segmentsOf.
 */
#include "routing/route_pattern.h"

#include <QUrl>

RoutePattern::RoutePattern(const QString& pattern)
    : m_text(pattern) {
    const QStringList parts = pattern.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const bool parameter = part.startsWith(QLatin1Char('{')) && part.endsWith(QLatin1Char('}'));
        QString name = parameter ? part.mid(1, part.size() - 2) : part;
        // Only the last segment can take the rest of the path; elsewhere the dots stay part of the
        // name.
        if (parameter && i == parts.size() - 1 && name.endsWith(QLatin1String("..."))) {
            m_rest = true;
            name.chop(3);
        }
        if (!parameter)
            ++m_literalCount;
        m_segments.append({name, parameter});
    }
}

QStringList RoutePattern::parameterNames() const {
    QStringList names;
    for (const Segment& segment : m_segments) {
        if (segment.parameter)
            names.append(segment.text);
    }
    return names;
}

bool RoutePattern::match(const QStringList& segments, QHash<QString, QString>* params) const {
    // With "files/{path...}" one segment is fixed: "files/a/b" gives path "a/b", and "files" alone
    // matches with an empty path.
    const qsizetype fixed = m_rest ? m_segments.size() - 1 : m_segments.size();
    if (m_rest ? segments.size() < fixed : segments.size() != fixed)
        return false;
    QHash<QString, QString> found;
    for (qsizetype i = 0; i < fixed; ++i) {
        const Segment& segment = m_segments[i];
        if (segment.parameter)
            found.insert(segment.text, segments[i]);
        else if (segment.text != segments[i])
            return false;
    }
    if (m_rest)
        found.insert(m_segments.last().text, segments.mid(fixed).join(QLatin1Char('/')));
    // Written only on a full match, so a failed try leaves the caller's hash as it was.
    if (params)
        *params = std::move(found);
    return true;
}

QString RoutePattern::sample(const QString& value) const {
    QStringList parts;
    for (const Segment& segment : m_segments)
        parts.append(segment.parameter ? value : segment.text);
    return parts.join(QLatin1Char('/'));
}

QStringList RoutePattern::segmentsOf(const QString& encodedPath) {
    QStringList segments;
    // Split before decoding, so an encoded slash stays inside its segment: "a%2Fb/c" gives "a/b"
    // and "c".
    for (const QString& part : encodedPath.split(QLatin1Char('/')))
        segments.append(QUrl::fromPercentEncoding(part.toUtf8()));
    return segments;
}
