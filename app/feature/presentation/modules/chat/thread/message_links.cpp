/*
 * Decides how a message's text is divided between a link preview and plain text, and opens links
 * for QML. of() builds on links() and takes the first match for the preview, while open()
 * completes a link through addressOf() before the launch check. Nothing is stored between calls,
 * so the layout of a text depends on that text alone.
 */
#include "thread/message_links.h"

#include "core/platform/url_opener.h"
#include "core/utils/custom_validate.h"
#include "core/utils/launch_url.h"
#include "injection/service_locator.h"

#include <QRegularExpression>

QStringList MessageTextLayout::links(const QString& text) {
    QStringList found;
    QRegularExpressionMatchIterator matches = CustomValidate::urlRegExp().globalMatch(text);
    while (matches.hasNext())
        found.append(matches.next().captured(0));
    return found;
}

MessageTextLayout MessageTextLayout::of(const QString& text) {
    MessageTextLayout layout;
    if (text.isEmpty())
        return layout;
    const QStringList found = links(text);
    if (!text.contains(QLatin1String("http")) || found.isEmpty()) {
        layout.kind = plain;
        layout.remainingText = text;
        return layout;
    }
    layout.previewLink = found.first();
    if (text == layout.previewLink) {
        layout.kind = wholeLink;
        return layout;
    }
    layout.kind = linkAndText;
    // Taking the link out can join the text on its two sides into the link once more
    // ("http://a.bc http://ahttp://a.bc.bc"), so it is taken out until none is left.
    layout.remainingText = text;
    while (layout.remainingText.contains(layout.previewLink))
        layout.remainingText.remove(layout.previewLink);
    return layout;
}

QUrl MessageTextLayout::addressOf(const QString& link) {
    QString address = link;
    if (address.startsWith(QLatin1String("www.")))
        address.prepend(QLatin1String("https://"));
    else if (address.startsWith(QLatin1String("http:www.")))
        address.insert(5, QLatin1String("//"));
    else if (address.startsWith(QLatin1String("https:www.")))
        address.insert(6, QLatin1String("//"));
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return {};
    return url;
}

bool MessageLinks::open(const QString& link) const {
    QUrl url = MessageTextLayout::addressOf(link);
    // addressOf() gives http and https addresses only, so a mailto link comes back invalid and is
    // parsed here as written, without its outer spaces.
    if (!url.isValid())
        url = QUrl(link.trimmed(), QUrl::StrictMode);
    if (!isLaunchableUrl(url))
        return false;
    return di().get<UrlOpener>().open(url);
}

void MessageLinks::openProduct(const QString& link) {
    if (link.isEmpty())
        emit effect(Effect::toastError(qtTrId("thread_product_link_missing")));
    else
        open(link);
}
