/*
 * Checks the links found in a text first and the layout of that same text second, both computed
 * from one decoded string. The link list from the first half is kept for the switch, where the two
 * kinds with a preview are compared with its first entry. Each layout kind has its own rule for
 * how previewLink and remainingText relate to the text.
 */
#include "fuzz_target.h"
#include "thread/message_links.h"

#include <QString>
#include <QStringList>
#include <QUrl>

// How a message text is drawn: the links found are pieces of the text, left to right without
// overlapping; the layout agrees with them, and the text drawn beside a preview never shows
// the previewed link again.
PELNARI_FUZZ_TARGET(message_text_layout) {
    const QString text = QString::fromUtf8(input);
    const QStringList links = MessageTextLayout::links(text);
    qsizetype from = 0;
    for (const QString& link : links) {
        fuzz::check(!link.isEmpty(), "an empty link");
        const qsizetype at = text.indexOf(link, from);
        fuzz::check(at >= 0, "a link that is not in the text after the one before it");
        from = at + link.size();
        const QUrl address = MessageTextLayout::addressOf(link);
        // An address that is not valid passes; only a valid one must be http or https.
        if (address.isValid())
            fuzz::check(address.scheme() == QLatin1String("http") ||
                            address.scheme() == QLatin1String("https"),
                        "a link is fetched at an address that is not a web one");
    }

    const MessageTextLayout layout = MessageTextLayout::of(text);
    fuzz::check(MessageTextLayout::of(text) == layout, "the layout of one text changes");
    switch (layout.kind) {
    case MessageTextLayout::empty:
        fuzz::check(text.isEmpty() && layout.previewLink.isEmpty() &&
                        layout.remainingText.isEmpty(),
                    "an empty layout of a text");
        break;
    case MessageTextLayout::plain:
        fuzz::check(layout.remainingText == text && layout.previewLink.isEmpty(),
                    "a plain layout that changes the text or has a preview");
        break;
    case MessageTextLayout::wholeLink:
        fuzz::check(layout.previewLink == text && layout.remainingText.isEmpty(),
                    "a whole-link layout that is not the text");
        fuzz::check(!links.isEmpty() && links.first() == text, "a whole link that was not found");
        break;
    case MessageTextLayout::linkAndText:
        fuzz::check(!links.isEmpty() && layout.previewLink == links.first(),
                    "the preview is not of the first link");
        fuzz::check(text.contains(QLatin1String("http")), "a preview without http in the text");
        // This looks through the whole remaining text, so a second copy of the previewed link must
        // be gone too.
        fuzz::check(!layout.remainingText.contains(layout.previewLink),
                    "the text beside a preview still shows the previewed link");
        fuzz::check(layout.remainingText.size() < text.size(), "nothing was taken out");
        break;
    default:
        fuzz::fail("a layout of no known kind");
    }
}
