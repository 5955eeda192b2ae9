#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A version text read as major.minor.patch with an optional pre-release ("-beta.2") and build
// part ("+45"). Ordering follows semantic versioning: a pre-release comes before its release,
// and the build part takes no part in it.
struct SemanticVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;
    QStringList preRelease;

    // None for a text that is not a semantic version ("1.4", "v1.4.0", "1.04.0", "").
    static std::optional<SemanticVersion> parse(const QString& text);

    // Negative, zero or positive, as this version sorts before, with or after `other`.
    int compare(const SemanticVersion& other) const;
    bool newerThan(const SemanticVersion& other) const { return compare(other) > 0; }
};
