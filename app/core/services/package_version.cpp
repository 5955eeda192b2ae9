/*
 * Keeps one shared version text, taken from the application or else from the build.
 */
#include "core/services/package_version.h"

#include <QCoreApplication>

#ifndef PELNARI_BUILT_VERSION
#define PELNARI_BUILT_VERSION ""
#endif

PackageVersion& PackageVersion::instance() {
    static PackageVersion version;
    return version;
}

void PackageVersion::read() {
    QString text = QCoreApplication::applicationVersion();
    if (text.isEmpty())
        text = QStringLiteral(PELNARI_BUILT_VERSION);
    m_version = withoutBuildNumber(text);
}

QString PackageVersion::withoutBuildNumber(const QString& text) {
    // "1.4.2+45" gives "1.4.2"; a text without a plus stays whole, apart from outer spaces.
    return text.section(QLatin1Char('+'), 0, 0).trimmed();
}
