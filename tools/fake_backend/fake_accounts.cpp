/*
 * Holds the fake backend's accounts and sessions in memory. signIn() and refresh() both end in
 * issue(), which creates a token pair and enters it in the expiry, owner, issued and refresh
 * tables that the other methods read. An access token works only while it has an expiry entry that
 * lies in the future, so sessions are ended by removing that entry. m_issued is left alone then,
 * which keeps an expired token distinguishable from a foreign one.
 */
#include "fake_accounts.h"

#include <QJsonArray>
#include <QRandomGenerator>

namespace {

// fillRange() counts 32-bit words, so 24 bytes are 6 words and become 48 hex digits behind the
// prefix. The length has to stay a multiple of 4, or the last bytes would remain uninitialised.
QString randomToken(const char* prefix) {
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                          bytes.size() / int(sizeof(quint32)));
    return QString::fromLatin1(prefix) + QString::fromLatin1(bytes.toHex());
}

} // namespace

bool FakeAccounts::load(const QJsonObject& seed, QString* error) {
    const QJsonValue users = seed.value(QLatin1String("users"));
    if (!users.isArray()) {
        if (error)
            *error = QStringLiteral("\"users\" is not a list");
        return false;
    }
    // Accounts are added as they are read, so those ahead of a faulty entry stay when this returns
    // false.
    for (const QJsonValue& entry : users.toArray()) {
        const QJsonObject item = entry.toObject();
        const QJsonObject user = item.value(QLatin1String("user")).toObject();
        if (!user.value(QLatin1String("email")).isString() ||
            !item.value(QLatin1String("password")).isString()) {
            if (error)
                *error = QStringLiteral("a user without \"email\" or \"password\"");
            return false;
        }
        addUser(user, item.value(QLatin1String("password")).toString());
    }
    return true;
}

void FakeAccounts::addUser(const QJsonObject& user, const QString& password) {
    m_accounts.insert(user.value(QLatin1String("email")).toString(), {user, password});
}

std::optional<QJsonObject> FakeAccounts::user(const QString& email) const {
    const auto found = m_accounts.constFind(email);
    if (found == m_accounts.cend())
        return std::nullopt;
    return found->user;
}

std::optional<FakeAccounts::Tokens> FakeAccounts::signIn(const QString& email,
                                                         const QString& password) {
    const auto found = m_accounts.constFind(email);
    if (found == m_accounts.cend() || found->password != password)
        return std::nullopt;
    return issue(email);
}

std::optional<FakeAccounts::Tokens> FakeAccounts::refresh(const QString& refreshToken) {
    // take() removes the entry, which makes a refresh token work once. An unknown or used one
    // yields an empty owner and does not raise the count.
    const QString owner = m_refreshOwners.take(refreshToken);
    if (owner.isEmpty())
        return std::nullopt;
    ++m_refreshCount;
    return issue(owner);
}

bool FakeAccounts::isValidToken(const QString& token) const {
    const auto found = m_tokenExpiry.constFind(token);
    return found != m_tokenExpiry.cend() && Clock::now() < *found;
}

std::optional<QString> FakeAccounts::emailForToken(const QString& token) const {
    if (!isValidToken(token))
        return std::nullopt;
    return m_tokenOwners.value(token);
}

void FakeAccounts::revoke(const QString& token) {
    m_tokenExpiry.remove(token);
    m_tokenOwners.remove(token);
}

bool FakeAccounts::checkPassword(const QString& email, const QString& password) const {
    const auto found = m_accounts.constFind(email);
    return found != m_accounts.cend() && found->password == password;
}

// The user argument matters only for a new account; an existing one keeps its user data.
void FakeAccounts::setPassword(const QString& email, const QString& password,
                               const QJsonObject& user) {
    auto found = m_accounts.find(email);
    if (found == m_accounts.end())
        m_accounts.insert(email, {user, password});
    else
        found->password = password;
}

void FakeAccounts::expireAllTokens() {
    // Refresh tokens are kept, so clients can still renew their session.
    m_tokenExpiry.clear();
}

FakeAccounts::Tokens FakeAccounts::issue(const QString& email) {
    Tokens tokens{randomToken("at_"), randomToken("rt_")};
    // The lifetime is applied at issue; changing it later does not move existing expiries.
    m_tokenExpiry.insert(tokens.token, Clock::now() + m_lifetime);
    m_tokenOwners.insert(tokens.token, email);
    m_issued.insert(tokens.token);
    m_refreshOwners.insert(tokens.refreshToken, email);
    return tokens;
}
