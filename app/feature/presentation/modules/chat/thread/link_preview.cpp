/*
 * Supplies one bubble's preview from a client that several previews can share. setLink() shows
 * what is cached and otherwise starts a fetch, whose ready signal leads back to show().
 */
#include "thread/link_preview.h"

#include "thread/link_preview_client.h"
#include "thread/message_links.h"

LinkPreview::LinkPreview(QObject* parent)
    : LinkPreview(LinkPreviewClient::instance(), parent) {}

LinkPreview::LinkPreview(LinkPreviewClient& client, QObject* parent)
    : QObject(parent)
    , m_client(client) {
    // Answers for other addresses arrive here too and are skipped.
    connect(&m_client, &LinkPreviewClient::ready, this, [this](const QUrl& url) {
        if (url == m_address)
            show();
    });
}

void LinkPreview::setLink(const QString& link) {
    if (link == m_link)
        return;
    m_link = link;
    m_address = MessageTextLayout::addressOf(link);
    emit linkChanged();
    show();
    if (!m_loaded && m_address.isValid())
        m_client.fetch(m_address);
}

void LinkPreview::show() {
    const std::optional<LinkPreviewData> data =
        m_address.isValid() ? m_client.cached(m_address) : std::optional<LinkPreviewData>();
    // An invalid address counts as loaded with empty fields, so nobody waits for it.
    const bool loaded = data.has_value() || !m_address.isValid();
    const LinkPreviewData shown = data.value_or(LinkPreviewData{});
    // Unchanged data emits no signal.
    if (loaded == m_loaded && shown.title == m_title && shown.description == m_description &&
        shown.image == m_image)
        return;
    m_loaded = loaded;
    m_title = shown.title;
    m_description = shown.description;
    m_image = shown.image;
    emit previewChanged();
}
