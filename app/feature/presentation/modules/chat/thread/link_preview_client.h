#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// What a web page says about itself: title, description and picture (as a data URL, so the
// picture is never fetched a second time by some other client). Empty when the page could not
// be read.
struct LinkPreviewData {
    QString title;
    QString description;
    QString image;

    bool isEmpty() const { return title.isEmpty() && description.isEmpty() && image.isEmpty(); }
    bool operator==(const LinkPreviewData&) const = default;

    // Reads the page's head: "og:" and "twitter:" properties, then the description meta and
    // the title element. `imageUrl` receives the picture's address resolved against `page`
    // (http and https only).
    static LinkPreviewData fromPage(const QByteArray& html, const QUrl& page, QUrl* imageUrl);
};

// Fetches link previews for chat messages, apart from the backend client: its own network
// manager without cookies or credentials, http and https only, never to this machine or a
// private network, a time-out, a size cap and a redirect limit. Every outcome is cached by
// address, a failure as an empty preview, so no page is asked twice.
class LinkPreviewClient : public QObject {
    Q_OBJECT
public:
    struct Limits {
        std::chrono::milliseconds timeout{8000};
        qint64 pageBytes = 512 * 1024;
        qint64 imageBytes = 1024 * 1024;
        int redirects = 3;
        int cacheEntries = 256;
    };

    static LinkPreviewClient& instance();
    explicit LinkPreviewClient(Limits limits, QObject* parent = nullptr);
    ~LinkPreviewClient() override;

    // Tests serve their pages on 127.0.0.1: this lets loopback addresses through. Private
    // networks stay refused. With `port`, a loopback link that names no port is fetched there
    // (a test's server has no fixed port, and a link with a port is no link to the pattern).
    void setLoopbackAllowed(bool allowed, quint16 port = 0) {
        m_loopbackAllowed = allowed;
        m_loopbackPort = port;
    }

    std::optional<LinkPreviewData> cached(const QUrl& url) const;
    // Starts fetching unless the address is cached or under way; `ready` follows either way.
    void fetch(const QUrl& url);

    // Whether an address of this kind may be fetched: public unicast addresses only.
    static bool isPublicAddress(const class QHostAddress& address);

signals:
    void ready(const QUrl& url);

private:
    struct Fetch;
    void checkHost(const QUrl& url, std::function<void(bool)> done);
    void get(const std::shared_ptr<Fetch>& fetch, const QUrl& url, bool image, int redirects = 0);
    void finish(const std::shared_ptr<Fetch>& fetch, LinkPreviewData data);
    bool allowedAddress(const class QHostAddress& address) const;

    Limits m_limits;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QHash<QString, LinkPreviewData> m_cache;
    QList<QString> m_cacheOrder;
    QHash<QString, std::shared_ptr<Fetch>> m_running;
    bool m_loopbackAllowed = false;
    quint16 m_loopbackPort = 0;
};
