#include "frame/version_label.h"

#include "core/configs/environment.h"
#include "core/services/package_version.h"

QString VersionLabel::text(const QString& word, const QString& version,
                           const QString& environment) {
    QString label = word + QLatin1Char(' ') + version;
    if (!environment.contains(QLatin1String("production")))
        label += QStringLiteral(" - ") + environment;
    return label;
}

QString VersionLabel::current(const QString& word) {
    return text(word, PackageVersion::instance().version(), ::environment().name());
}
