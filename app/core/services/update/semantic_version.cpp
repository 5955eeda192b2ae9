/*
 * Reads version texts and orders them. Parsing matches the whole text against one pattern, then
 * checks the pre-release identifiers for leading zeros, which the pattern lets through; the build
 * part is matched but not kept. Comparing relies on that check: numeric identifiers without
 * leading zeros can be ordered as text, however long they are.
 */
#include "core/services/update/semantic_version.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Digits without a leading zero, as the numeric parts must be.
bool semverIsNumber(const QString& part) {
    if (part.isEmpty() || (part.size() > 1 && part.front() == QLatin1Char('0')))
        return false;
    // isDigit also accepts digits of other scripts, so the ASCII limit is needed as well.
    for (QChar c : part)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    return true;
}

int semverCompareIdentifiers(const QString& a, const QString& b) {
    const bool aNumber = semverIsNumber(a);
    const bool bNumber = semverIsNumber(b);
    if (aNumber && bNumber) {
        // Without leading zeros the longer number is the larger: "9" sorts before "10", with no
        // conversion that could overflow.
        if (a.size() != b.size())
            return a.size() < b.size() ? -1 : 1;
        return a.compare(b);
    }
    if (aNumber != bNumber)
        return aNumber ? -1 : 1;
    return a.compare(b);
}

} // namespace

std::optional<SemanticVersion> SemanticVersion::parse(const QString& text) {
    // Nine digits at most keep each number within int, and \z, unlike $, refuses a trailing line
    // break.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(0|[1-9][0-9]{0,8})\.(0|[1-9][0-9]{0,8})\.(0|[1-9][0-9]{0,8}))"
        R"((?:-([0-9A-Za-z-]+(?:\.[0-9A-Za-z-]+)*))?(?:\+([0-9A-Za-z-]+(?:\.[0-9A-Za-z-]+)*))?\z)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    SemanticVersion version;
    version.major = match.captured(1).toInt();
    version.minor = match.captured(2).toInt();
    version.patch = match.captured(3).toInt();
    if (!match.captured(4).isEmpty()) {
        version.preRelease = match.captured(4).split(QLatin1Char('.'));
        // A numeric identifier has no leading zero ("01" is not one).
        for (const QString& identifier : std::as_const(version.preRelease)) {
            const bool digits = std::all_of(identifier.begin(), identifier.end(),
                                            [](QChar c) { return c.isDigit(); });
            if (digits && !semverIsNumber(identifier))
                return std::nullopt;
        }
    }
    return version;
}

int SemanticVersion::compare(const SemanticVersion& other) const {
    for (auto [a, b] : {std::pair{major, other.major}, std::pair{minor, other.minor},
                        std::pair{patch, other.patch}})
        if (a != b)
            return a < b ? -1 : 1;
    // With equal numbers, 1.4.0-beta gives -1 against 1.4.0, and two releases give 0.
    if (preRelease.isEmpty() || other.preRelease.isEmpty())
        return preRelease.isEmpty() == other.preRelease.isEmpty() ? 0
               : preRelease.isEmpty()                             ? 1
                                                                  : -1;
    const qsizetype common = std::min(preRelease.size(), other.preRelease.size());
    for (qsizetype i = 0; i < common; ++i)
        if (const int order = semverCompareIdentifiers(preRelease[i], other.preRelease[i]))
            return order < 0 ? -1 : 1;
    // All shared identifiers are equal here, so the longer list is the later: "beta" sorts before
    // "beta.1".
    if (preRelease.size() == other.preRelease.size())
        return 0;
    return preRelease.size() < other.preRelease.size() ? -1 : 1;
}
