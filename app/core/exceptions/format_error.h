#pragma once

#include <QString>
#include <stdexcept>

// A text that does not have the form an operation requires (a date, a time of day). Carries
// the offending text so a failure can be traced to its input.
class FormatError : public std::runtime_error {
public:
    FormatError(const QString& expected, const QString& source)
        : std::runtime_error(QStringLiteral("format error: expected %1, got \"%2\"")
                                 .arg(expected, source)
                                 .toStdString())
        , m_source(source) {}

    const QString& source() const { return m_source; }

private:
    QString m_source;
};
