/*
 * Reads one input as a URL in three ways and holds each link that AuthLink::parse accepts against
 * the URL it came from. The key then makes two round trips: into a new link that is parsed again,
 * and into the password request, which is taken apart as a URL. Refused input is a normal outcome
 * and ends that reading only.
 */
#include "flow/auth_link.h"
#include "feature/data/remote/api_url.h"
#include "fuzz_target.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

// An activation or password-reset link, as the system hands it over. An accepted link is of
// our scheme with the exact path segment, its key survives being written into a link again,
// and the password request built from it keeps its path and its one query item.
PELNARI_FUZZ_TARGET(auth_link) {
    const QString text = QString::fromUtf8(input);
    // The three readings can differ for the same bytes: the default mode repairs some mistakes,
    // strict mode makes the URL invalid instead, and fromEncoded starts from the raw bytes.
    for (const QUrl& url :
         {QUrl(text), QUrl(text, QUrl::StrictMode), QUrl::fromEncoded(input.toByteArray())}) {
        const std::optional<AuthLink> link = AuthLink::parse(url);
        if (!link)
            continue;
        fuzz::check(url.scheme().compare(QLatin1String("pnchat"), Qt::CaseInsensitive) == 0,
                    "a link of another scheme was accepted");
        // Skipping empty parts drops the one before the leading slash, so "/active" gives just
        // "active". Whole segments are compared, so "/inactive" does not count.
        const QStringList segments =
            url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // The check runs both ways: a path holding both segments must count as activation.
        fuzz::check(link->isNew == segments.contains(QLatin1String("active")),
                    "activation is not told by the path");
        fuzz::check(link->isNew || segments.contains(QLatin1String("reset-password")),
                    "a link without a password segment was accepted");
        fuzz::check(!link->key.isEmpty(), "an empty key was accepted");

        // Encoding keeps separators in the key from splitting the query: "a&b=c" becomes
        // "a%26b%3Dc".
        const QByteArray encodedKey = QUrl::toPercentEncoding(link->key);
        fuzz::check(QUrl::fromPercentEncoding(encodedKey) == link->key,
                    "the key does not survive percent-encoding");
        const QUrl again =
            QUrl::fromEncoded(QByteArray(link->isNew ? "pnchat://app/active?key="
                                                     : "pnchat://app/reset-password?key=") +
                                  encodedKey,
                              QUrl::StrictMode);
        // A refusal gives an empty optional, which differs from the accepted link and so fails
        // here too.
        fuzz::check(AuthLink::parse(again) == link,
                    "the key written into a link reads back otherwise");

        const QByteArray request = ApiUrl::urlSetPassword(link->key).encoded();
        fuzz::check(request == "account/update-password?token=" + encodedKey,
                    "the password request changes shape");
        // The request is relative, so it is put behind a sample base before its path can be
        // checked.
        const QUrl sent =
            QUrl::fromEncoded("https://api.example.test/v1/" + request, QUrl::StrictMode);
        fuzz::check(sent.isValid() && sent.path() == QLatin1String("/v1/account/update-password") &&
                        !sent.hasFragment(),
                    "the password request goes to another path");
        const QUrlQuery query(sent);
        // A single item shows that nothing in the key was taken for a further parameter.
        fuzz::check(query.queryItems().size() == 1 &&
                        query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded) ==
                            link->key,
                    "the password request carries another key");
    }
}
