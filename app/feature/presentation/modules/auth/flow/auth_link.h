#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// An account-activation or password-reset link of the "pnchat" scheme: the key to set a
// password with, and whether it activates a new account.
struct AuthLink {
    QString key;
    bool isNew = false;

    // A "pnchat" link whose path has the segment "active" (activation, first) or
    // "reset-password" and a non-empty "key" query value (decoded); none for anything else.
    // Only the path counts, never the host.
    static std::optional<AuthLink> parse(const QUrl& url);

    bool operator==(const AuthLink&) const = default;
};
