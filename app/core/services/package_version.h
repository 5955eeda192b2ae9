#pragma once

#include <QString>

// The version text of the running program, for the crash-report release and the version
// labels. Empty until read() has run.
class PackageVersion {
public:
    static PackageVersion& instance();

    // The application's own version when the program set one, else the version it was built
    // as; a build number ("+45") is dropped.
    void read();
    const QString& version() const { return m_version; }

    static QString withoutBuildNumber(const QString& text);

private:
    QString m_version;
};
