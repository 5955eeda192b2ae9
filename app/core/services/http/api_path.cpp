/*
 * Collects the segments of a path and joins them in encoded form.
 */
#include "core/services/http/api_path.h"

#include <QByteArrayList>
#include <QUrl>

bool ApiPath::Part::isSendableData(const QString& data) {
    return !data.isEmpty() && data != QLatin1String(".") && data != QLatin1String("..");
}

ApiPath::ApiPath(std::initializer_list<Part> parts) {
    for (const Part& part : parts) {
        m_segments.append(part.segments());
        // One unsendable part marks the whole path for good; its segments are still kept.
        m_sendable = m_sendable && part.isSendable();
    }
}

QByteArray ApiPath::encoded() const {
    QByteArrayList out;
    out.reserve(m_segments.size());
    for (const QString& segment : m_segments)
        out.append(QUrl::toPercentEncoding(segment));
    return out.join('/');
}
