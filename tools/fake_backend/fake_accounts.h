#pragma once

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <chrono>
#include <optional>

// Seeded users with their passwords and the sessions the fake backend has handed out.
// Access tokens expire after their lifetime; a refresh token is good for one renewal.
class FakeAccounts {
public:
    struct Tokens {
        QString token;
        QString refreshToken;
    };

    // Reads {"users": [{"password": ..., "user": {wire user}}]}. False with a reason when
    // the file does not have that form.
    bool load(const QJsonObject& seed, QString* error);
    void addUser(const QJsonObject& user, const QString& password);

    std::optional<QJsonObject> user(const QString& email) const;
    std::optional<Tokens> signIn(const QString& email, const QString& password);
    std::optional<Tokens> refresh(const QString& refreshToken);
    bool isValidToken(const QString& token) const;
    // Whether this backend ever handed out the access token, expired or revoked since or not.
    bool wasIssued(const QString& token) const { return m_issued.contains(token); }
    // The e-mail of the user a valid access token was handed to.
    std::optional<QString> emailForToken(const QString& token) const;
    // The access token stops working (sign-out).
    void revoke(const QString& token);

    bool hasAccount(const QString& email) const { return m_accounts.contains(email); }
    bool checkPassword(const QString& email, const QString& password) const;
    // Sets the password, creating the account for `user` when it has none yet.
    void setPassword(const QString& email, const QString& password, const QJsonObject& user = {});

    void setTokenLifetime(std::chrono::milliseconds lifetime) { m_lifetime = lifetime; }
    // Every access token handed out so far stops working.
    void expireAllTokens();

    int refreshCount() const { return m_refreshCount; }

private:
    using Clock = std::chrono::steady_clock;
    struct Account {
        QJsonObject user;
        QString password;
    };

    Tokens issue(const QString& email);

    QHash<QString, Account> m_accounts;
    QHash<QString, Clock::time_point> m_tokenExpiry;
    QHash<QString, QString> m_tokenOwners;
    QHash<QString, QString> m_refreshOwners;
    QSet<QString> m_issued;
    std::chrono::milliseconds m_lifetime{std::chrono::minutes(15)};
    int m_refreshCount = 0;
};
