/*
 * Hides a path on Windows through a child process whose exit code is dropped; elsewhere does
 * nothing.
 */
#include "core/platform/hidden_attribute.h"

#ifdef Q_OS_WIN
#include <QDir>
#include <QProcess>
#endif

void setHiddenAttribute(const QString& path) {
#ifdef Q_OS_WIN
    QProcess::execute(QStringLiteral("attrib"),
                      {QStringLiteral("+H"), QDir::toNativeSeparators(path)});
#else
    Q_UNUSED(path);
#endif
}
