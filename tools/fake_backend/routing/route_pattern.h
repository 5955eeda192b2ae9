#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// A path pattern such as "chat/session/{buyerId}/message/list". A "{name}" segment matches one
// path segment (also an empty one); a last segment "{name...}" matches the rest of the path,
// none included. Matching works on the decoded segments of the still encoded path, so an id
// holding an escaped "/" stays one segment.
class RoutePattern {
public:
    RoutePattern() = default;
    explicit RoutePattern(const QString& pattern);

    const QString& text() const { return m_text; }
    // Segments that must match literally; a route with more of them wins over a looser one.
    int literalCount() const { return m_literalCount; }
    QStringList parameterNames() const;

    bool match(const QStringList& segments, QHash<QString, QString>* params = nullptr) const;

    // The path with every parameter replaced by `value`, for tests that walk the table.
    QString sample(const QString& value) const;

    // Splits "a/b%2Fc" into the decoded segments "a", "b/c".
    static QStringList segmentsOf(const QString& encodedPath);

private:
    struct Segment {
        QString text;
        bool parameter = false;
    };

    QString m_text;
    QList<Segment> m_segments;
    bool m_rest = false;
    int m_literalCount = 0;
};
