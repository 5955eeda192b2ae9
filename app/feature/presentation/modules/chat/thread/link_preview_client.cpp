/*
 * Fetches a web page, reads title, description and picture from its head, and delivers the picture
 * inline as base64 data. A fetch goes through checkHost() and get(), then through both again for
 * the picture, and redirects repeat the same pair. Each outcome ends in finish(), which frees the
 * address, caches the result and emits ready. Failures are cached as empty data, so a link is not
 * requested again while its entry lasts. The running and cached entries share one key, the fully
 * encoded address, which keeps a link to one fetch at a time.
 */
#include "thread/link_preview_client.h"

#include "core/utils/string_extension.h"

#include <QBuffer>
#include <QHostAddress>
#include <QHostInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>

namespace {

// Neither sends nor keeps cookies.
class PreviewCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

constexpr int previewTitleLength = 200;
constexpr int previewDescriptionLength = 300;
// The limit per side bounds the memory for decoding: 4096 x 4096 pixels at 4 bytes each are 64
// MiB.
constexpr int previewImageSide = 4096;

bool isWebUrl(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// Numeric entities are decoded first, "&#x41;" giving "A"; those that are zero, too large or
// overflow the conversion are dropped from the text.
QString decodeEntities(QString text) {
    static const QRegularExpression numeric(QStringLiteral("&#(x[0-9a-fA-F]+|[0-9]+);"));
    QString out;
    qsizetype last = 0;
    QRegularExpressionMatchIterator matches = numeric.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        out += text.mid(last, match.capturedStart() - last);
        const QString value = match.captured(1);
        bool ok = false;
        const uint code = value.startsWith(u'x') ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok);
        // A surrogate's number is no character: alone it would make the text invalid.
        if (ok && code >= 0xD800 && code <= 0xDFFF)
            out += QChar(QChar::ReplacementCharacter);
        else if (ok && code > 0 && code <= 0x10FFFF)
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        last = match.capturedEnd();
    }
    out += text.mid(last);
    out.replace(QLatin1String("&lt;"), QLatin1String("<"));
    out.replace(QLatin1String("&gt;"), QLatin1String(">"));
    out.replace(QLatin1String("&quot;"), QLatin1String("\""));
    out.replace(QLatin1String("&apos;"), QLatin1String("'"));
    out.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    // "&amp;" must come last: "&amp;lt;" then ends as the literal "&lt;", whereas replacing it
    // earlier would turn it into "<".
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return out;
}

QString cleanText(const QString& text, int length) {
    // Cut between characters, and without the blank the cut may leave at the end.
    return StringExtension::excerpt(decodeEntities(text).simplified(), length).trimmed();
}

// Collects the meta tags by lowercased "property" or "name". The attributes may stand in any
// order, since a tag is stored only after all of them were read.
QHash<QString, QString> metaValues(const QString& head) {
    static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attribute(
        QStringLiteral("([a-zA-Z_:.-]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>\"']+))"));
    QHash<QString, QString> values;
    QRegularExpressionMatchIterator tags = meta.globalMatch(head);
    while (tags.hasNext()) {
        const QString tag = tags.next().captured(0);
        QString name;
        QString content;
        bool hasContent = false;
        QRegularExpressionMatchIterator attributes = attribute.globalMatch(tag);
        while (attributes.hasNext()) {
            const QRegularExpressionMatch match = attributes.next();
            const QString key = match.captured(1).toLower();
            // Groups 2, 3 and 4 are the double-quoted, single-quoted and bare forms of a value; at
            // most one of them is filled, so the empty ones are passed over.
            QString value = match.captured(2);
            if (value.isEmpty())
                value = match.captured(3);
            if (value.isEmpty())
                value = match.captured(4);
            if (key == QLatin1String("property") || key == QLatin1String("name"))
                name = value.trimmed().toLower();
            else if (key == QLatin1String("content")) {
                content = value;
                hasContent = true;
            }
        }
        // The first tag of a name wins. A tag without a content attribute is skipped and so does
        // not block a later one that has it.
        if (!name.isEmpty() && hasContent && !values.contains(name))
            values.insert(name, content);
    }
    return values;
}

// The names are given in order of preference, and one with a blank value gives way to the next.
QString firstOf(const QHash<QString, QString>& values, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const QString value = values.value(QLatin1String(name)).trimmed();
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace

LinkPreviewData LinkPreviewData::fromPage(const QByteArray& html, const QUrl& page,
                                          QUrl* imageUrl) {
    QString text = QString::fromUtf8(html);
    // Only the head counts, so meta tags in the body are ignored. Without a closing head tag the
    // whole received text is searched, which also serves a page cut at the size cap.
    const qsizetype headEnd = text.indexOf(QLatin1String("</head"), 0, Qt::CaseInsensitive);
    if (headEnd >= 0)
        text.truncate(headEnd);
    const QHash<QString, QString> values = metaValues(text);
    LinkPreviewData data;
    QString title = firstOf(values, {"og:title", "twitter:title"});
    if (title.isEmpty()) {
        static const QRegularExpression titleElement(
            QStringLiteral("<title[^>]*>(.*?)</title>"),
            QRegularExpression::CaseInsensitiveOption |
                QRegularExpression::DotMatchesEverythingOption);
        title = titleElement.match(text).captured(1);
    }
    data.title = cleanText(title, previewTitleLength);
    data.description =
        cleanText(firstOf(values, {"og:description", "twitter:description", "description"}),
                  previewDescriptionLength);
    // The picture's address goes out separately because `data.image` is meant for the loaded
    // picture, which get() fills in later.
    if (imageUrl) {
        const QString image =
            decodeEntities(firstOf(values, {"og:image", "og:image:url", "twitter:image"}));
        // A relative address such as "/a.png" takes the scheme and host of `page`, so `page` has
        // to be the address after redirects.
        const QUrl resolved = image.isEmpty() ? QUrl() : page.resolved(QUrl(image));
        *imageUrl = isWebUrl(resolved) ? resolved : QUrl();
    }
    return data;
}

// Shared by the callbacks of one fetch. `data` keeps the page's texts while the picture loads, so
// a failed picture still leaves a preview with text.
struct LinkPreviewClient::Fetch {
    QString key;
    QUrl page;
    LinkPreviewData data;
};

LinkPreviewClient& LinkPreviewClient::instance() {
    // Created on first use and never deleted, so it does not depend on the order of destruction at
    // exit.
    static LinkPreviewClient* client = new LinkPreviewClient(Limits{});
    return *client;
}

LinkPreviewClient::LinkPreviewClient(Limits limits, QObject* parent)
    : QObject(parent)
    , m_limits(limits)
    , m_network(std::make_unique<QNetworkAccessManager>()) {
    m_network->setCookieJar(new PreviewCookieJar(m_network.get()));
    // Replies are not deleted by the manager; the finished handler in get() does it.
    m_network->setAutoDeleteReplies(false);
}

LinkPreviewClient::~LinkPreviewClient() = default;

// No value means not tried or already evicted, while empty data means tried without result.
// LinkPreview derives its `loaded` from this difference.
std::optional<LinkPreviewData> LinkPreviewClient::cached(const QUrl& url) const {
    const auto found = m_cache.constFind(url.toString(QUrl::FullyEncoded));
    if (found == m_cache.constEnd())
        return std::nullopt;
    return *found;
}

void LinkPreviewClient::fetch(const QUrl& url) {
    const QString key = url.toString(QUrl::FullyEncoded);
    if (m_cache.contains(key)) {
        // Queued, so ready never fires inside the call and a caller sees the same order for cached
        // and fresh links.
        QMetaObject::invokeMethod(
            this, [this, url] { emit ready(url); }, Qt::QueuedConnection);
        return;
    }
    // A second request for the same address joins the first, as the one ready signal reaches all
    // listeners.
    if (m_running.contains(key))
        return;
    auto fetch = std::make_shared<Fetch>();
    fetch->key = key;
    fetch->page = url;
    m_running.insert(key, fetch);
    if (!isWebUrl(url)) {
        // A refused scheme also passes through finish(), which caches the empty result and removes
        // the entry just added to m_running.
        QMetaObject::invokeMethod(
            this, [this, fetch] { finish(fetch, {}); }, Qt::QueuedConnection);
        return;
    }
    checkHost(url, [this, fetch, url](bool allowed) {
        if (allowed)
            get(fetch, url, false);
        else
            finish(fetch, {});
    });
}

bool LinkPreviewClient::isPublicAddress(const QHostAddress& address) {
    if (address.isNull())
        return false;
    bool mapped = false;
    // The conversion also succeeds for an IPv6 address that wraps an IPv4 one, so the wrapped form
    // is held against the same IPv4 ranges.
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped) {
        static const QList<std::pair<QHostAddress, int>> blocked = {
            QHostAddress::parseSubnet(QStringLiteral("0.0.0.0/8")),
            QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")),
            QHostAddress::parseSubnet(QStringLiteral("100.64.0.0/10")),
            QHostAddress::parseSubnet(QStringLiteral("127.0.0.0/8")),
            QHostAddress::parseSubnet(QStringLiteral("169.254.0.0/16")),
            QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")),
            QHostAddress::parseSubnet(QStringLiteral("192.0.0.0/24")),
            QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16")),
            QHostAddress::parseSubnet(QStringLiteral("198.18.0.0/15")),
            QHostAddress::parseSubnet(QStringLiteral("224.0.0.0/3")),
        };
        const QHostAddress plain(v4);
        for (const auto& subnet : blocked)
            if (plain.isInSubnet(subnet))
                return false;
        return true;
    }
    return !(address.isLoopback() || address.isLinkLocal() || address.isSiteLocal() ||
             address.isUniqueLocalUnicast() || address.isMulticast() ||
             address == QHostAddress(QHostAddress::AnyIPv6));
}

// Loopback is refused by isPublicAddress(), so m_loopbackAllowed has to be consulted before it.
bool LinkPreviewClient::allowedAddress(const QHostAddress& address) const {
    if (m_loopbackAllowed && address.isLoopback())
        return true;
    return isPublicAddress(address);
}

// `done` runs later from the event loop, for literal addresses too, so callers can rely on it not
// running inside this call. With `this` as context it is dropped once the client is gone.
void LinkPreviewClient::checkHost(const QUrl& url, std::function<void(bool)> done) {
    const QString host = url.host();
    QHostAddress literal;
    if (literal.setAddress(host)) {
        const bool allowed = allowedAddress(literal);
        QMetaObject::invokeMethod(
            this, [done = std::move(done), allowed] { done(allowed); }, Qt::QueuedConnection);
        return;
    }
    QHostInfo::lookupHost(host, this, [this, done = std::move(done)](const QHostInfo& info) {
        // A host passes only when all its addresses do: one public and one private address
        // together are refused. The empty list is tested here because the loop would let it
        // through.
        bool allowed = info.error() == QHostInfo::NoError && !info.addresses().isEmpty();
        for (const QHostAddress& address : info.addresses())
            allowed = allowed && allowedAddress(address);
        done(allowed);
    });
}

// `image` selects the Accept header, the size cap and how the body is read; `redirects` counts the
// hops already followed.
void LinkPreviewClient::get(const std::shared_ptr<Fetch>& fetch, const QUrl& url, bool image,
                            int redirects) {
    QUrl target = url;
    if (m_loopbackAllowed && m_loopbackPort != 0 && target.port() == -1 &&
        QHostAddress(target.host()).isLoopback())
        target.setPort(m_loopbackPort);
    QNetworkRequest request(target);
    // Redirects are followed here, one checked request at a time.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // The time runs while no bytes move, so it limits a stalled transfer and not the total
    // duration.
    request.setTransferTimeout(static_cast<int>(m_limits.timeout.count()));
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Accept",
                         image ? QByteArrayLiteral("image/png,image/jpeg,image/gif,image/webp")
                               : QByteArrayLiteral("text/html,application/xhtml+xml"));
    QNetworkReply* reply = m_network->get(request);
    const qint64 cap = image ? m_limits.imageBytes : m_limits.pageBytes;
    // Shared between the two handlers below, which outlive this call.
    auto body = std::make_shared<QByteArray>();
    auto truncated = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::readyRead, this, [reply, body, truncated, cap] {
        if (*truncated)
            return;
        // Reads at most one byte past the cap, to tell a body of exactly that size from a longer
        // one: with a cap of 100 and 60 bytes held, up to 41 are read.
        body->append(reply->read(cap + 1 - body->size()));
        if (body->size() > cap) {
            body->truncate(cap);
            *truncated = true;
            // The flag must already be set, because abort() emits finished at once and that
            // handler reads it.
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, body, truncated, fetch, image, redirects] {
                // Deleted later, since the reply is still emitting its signal.
                reply->deleteLater();
                const int status =
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                const QUrl target =
                    reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
                if (status >= 300 && status < 400 && target.isValid()) {
                    // The redirect target may be relative, so it is resolved against the address
                    // that answered.
                    const QUrl next = reply->url().resolved(target);
                    // A limit of 3 lets counts 0, 1 and 2 pass, which makes three hops. When a
                    // picture gives up here, the page's texts are kept.
                    if (redirects >= m_limits.redirects || !isWebUrl(next)) {
                        finish(fetch, image ? fetch->data : LinkPreviewData{});
                        return;
                    }
                    checkHost(next, [this, fetch, next, image, redirects](bool allowed) {
                        if (allowed)
                            get(fetch, next, image, redirects + 1);
                        else
                            finish(fetch, image ? fetch->data : LinkPreviewData{});
                    });
                    return;
                }
                // Stopping at the cap leaves an error on the reply, so a truncated body is
                // accepted explicitly; a page's head may well be complete by then.
                const bool answered = (*truncated || reply->error() == QNetworkReply::NoError) &&
                                      status >= 200 && status < 300;
                const QString type =
                    reply->header(QNetworkRequest::ContentTypeHeader).toString().toLower();
                if (image) {
                    LinkPreviewData data = fetch->data;
                    QBuffer buffer(body.get());
                    QImageReader reader(&buffer);
                    // The size comes from the picture's header, and read() stands last in the
                    // condition, so nothing oversized is decoded. A truncated picture is refused
                    // outright.
                    const QSize size = reader.size();
                    if (answered && !*truncated && type.startsWith(QLatin1String("image/")) &&
                        size.isValid() && size.width() <= previewImageSide &&
                        size.height() <= previewImageSide && !reader.read().isNull()) {
                        // Drops parameters: "image/png; q=1" becomes "image/png".
                        const QString mime = type.section(u';', 0, 0).trimmed();
                        data.image = QStringLiteral("data:") + mime + QStringLiteral(";base64,") +
                                     QString::fromLatin1(body->toBase64());
                    }
                    finish(fetch, data);
                    return;
                }
                if (!answered || !(type.startsWith(QLatin1String("text/html")) ||
                                   type.startsWith(QLatin1String("application/xhtml+xml")))) {
                    finish(fetch, {});
                    return;
                }
                QUrl imageUrl;
                fetch->data = LinkPreviewData::fromPage(*body, reply->url(), &imageUrl);
                if (!imageUrl.isValid()) {
                    finish(fetch, fetch->data);
                    return;
                }
                // The picture may lie on another host than the page, so it gets its own check.
                checkHost(imageUrl, [this, fetch, imageUrl](bool allowed) {
                    if (allowed)
                        get(fetch, imageUrl, true);
                    else
                        finish(fetch, fetch->data);
                });
            });
}

void LinkPreviewClient::finish(const std::shared_ptr<Fetch>& fetch, LinkPreviewData data) {
    m_running.remove(fetch->key);
    if (!m_cache.contains(fetch->key)) {
        // Keys are appended only when new, so each stands once in the order list. With room for
        // two, adding C to A and B removes A, the oldest entry, however recently it was read.
        m_cacheOrder.append(fetch->key);
        while (m_cacheOrder.size() > m_limits.cacheEntries)
            m_cache.remove(m_cacheOrder.takeFirst());
    }
    m_cache.insert(fetch->key, std::move(data));
    // Emitted last, so a listener calling cached() finds the result, and with the requested
    // address, not the redirected one, as LinkPreview compares against that.
    emit ready(fetch->page);
}
