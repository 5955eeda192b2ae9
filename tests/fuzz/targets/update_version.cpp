#include "core/services/update/semantic_version.h"
#include "core/utils/version_utils.h"
#include "fuzz_target.h"

#include <QList>
#include <QString>
#include <optional>

namespace {

int versionSign(int order) {
    return (order > 0) - (order < 0);
}

int versionSign(std::strong_ordering order) {
    return order > 0 ? 1 : order < 0 ? -1 : 0;
}

struct ReadVersion {
    QString text;
    std::optional<SemanticVersion> update;
    std::optional<SemVer> installers;
};

} // namespace

// Published and installed version texts (up to three, split at NUL bytes), as the self-update
// and the installer clean-up read them. Both readers take the same texts (the clean-up has no
// bound on the numbers), order them alike when neither carries a build part, and each order is
// a total one.
PELNARI_FUZZ_TARGET(update_version) {
    QList<ReadVersion> versions;
    for (const QByteArray& part : input.toByteArray().split('\0').mid(0, 3)) {
        ReadVersion version{QString::fromUtf8(part), {}, {}};
        version.update = SemanticVersion::parse(version.text);
        version.installers = SemVer::parse(version.text);
        if (version.update)
            fuzz::check(version.installers.has_value(), "a version only the self-update takes");
        if (version.installers && !version.update)
            fuzz::check(version.installers->major > 999999999 ||
                            version.installers->minor > 999999999 ||
                            version.installers->patch > 999999999,
                        "a version only the installer clean-up takes");
        versions.append(version);
    }
    for (const ReadVersion& a : versions) {
        if (!a.update)
            continue;
        fuzz::check(a.update->compare(*a.update) == 0, "a version differs from itself");
        for (const ReadVersion& b : versions) {
            if (!b.update)
                continue;
            const int order = versionSign(a.update->compare(*b.update));
            fuzz::check(order == -versionSign(b.update->compare(*a.update)),
                        "the version order is not antisymmetric");
            if (a.installers->build.isEmpty() && b.installers->build.isEmpty())
                fuzz::check(order == versionSign(*a.installers <=> *b.installers),
                            "the two readers order versions differently");
            for (const ReadVersion& c : versions)
                if (c.update && order <= 0 && versionSign(b.update->compare(*c.update)) <= 0)
                    fuzz::check(a.update->compare(*c.update) <= 0,
                                "the version order is not transitive");
        }
    }
}
