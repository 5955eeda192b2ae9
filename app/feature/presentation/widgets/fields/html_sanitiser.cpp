/*
 * Copies text through in one left-to-right pass over a single markup pattern, and each match is
 * kept as written, dropped, or opens a stretch that is dropped up to its closing tag. The helpers
 * in the anonymous namespace decide which of these applies to a tag. rejects() compares the result
 * with its input, so a kept tag has to be copied exactly and never rebuilt.
 */
#include "html_sanitiser.h"

#include "core/utils/custom_validate.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Names are in lower case and the lookup is exact, so callers lower-case a tag's name first.
const QSet<QString>& allowedElements() {
    static const QSet<QString> names{
        QStringLiteral("b"),         QStringLiteral("strong"), QStringLiteral("i"),
        QStringLiteral("em"),        QStringLiteral("u"),      QStringLiteral("s"),
        QStringLiteral("p"),         QStringLiteral("br"),     QStringLiteral("ul"),
        QStringLiteral("ol"),        QStringLiteral("li"),     QStringLiteral("a"),
        QStringLiteral("span"),      QStringLiteral("code"),   QStringLiteral("pre"),
        QStringLiteral("blockquote")};
    return names;
}

// Elements whose content goes with them.
bool dropsContent(const QString& name) {
    return name == u"script" || name == u"style" || name == u"iframe" || name == u"object" ||
           name == u"template" || name == u"noscript";
}

bool safeAddress(const QString& value) {
    const QString address = value.trimmed().toLower();
    return address.startsWith(u"http://") || address.startsWith(u"https://") ||
           address.startsWith(u"mailto:");
}

// Whether every attribute of an allowed tag may stay.
bool attributesAllowed(const QString& element, const QString& attributes) {
    // Group 1 is the name; groups 2, 3 and 4 are the double-quoted, single-quoted and bare value.
    // A name without a value matches too.
    static const QRegularExpression attribute(
        QStringLiteral(R"re(([^\s=/"']+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))?)re"));
    QString rest = attributes;
    // The slash of "<br />" is no attribute; left in, it would fail the blank test at the end.
    rest.remove(QRegularExpression(QStringLiteral(R"(\s*/\s*$)")));
    auto it = attribute.globalMatch(rest);
    qsizetype covered = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The iterator skips what it cannot match, such as a stray quote, so the gap before each
        // match must be blank.
        if (!rest.mid(covered, match.capturedStart() - covered).trimmed().isEmpty())
            return false;
        covered = match.capturedEnd();
        const QString name = match.captured(1).toLower();
        // At most one of the three groups took part, so joining them gives the value.
        const QString value = match.captured(2) + match.captured(3) + match.captured(4);
        if (element == u"a" && name == u"href" && safeAddress(value))
            continue;
        if (element == u"a" && name == u"title")
            continue;
        return false;
    }
    return rest.mid(covered).trimmed().isEmpty();
}

} // namespace

QString HtmlSanitiser::sanitised(const QString& text) {
    // The comment branch stands first, or "<!--a>b-->" would end at its first ">". Quoted runs in
    // group 3 let a value hold ">", as in title="a>b".
    static const QRegularExpression markup(
        QStringLiteral(
            R"re(<!--.*?(?:-->|$)|<[!?][^>]*>?|<(/?)([A-Za-z][A-Za-z0-9-]*)((?:[^>"']|"[^"]*"|'[^']*')*)(>|$))re"),
        QRegularExpression::DotMatchesEverythingOption);
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    QString skippingUntil; // the element whose content is dropped
    auto it = markup.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (skippingUntil.isEmpty())
            out += text.mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        const QString name = match.captured(2).toLower();
        const bool closing = !match.captured(1).isEmpty();
        // Inside a dropped element only its own closing tag counts: "<script>a<b>c</script>d"
        // gives "d".
        if (!skippingUntil.isEmpty()) {
            if (closing && name == skippingUntil)
                skippingUntil.clear();
            continue;
        }
        if (name.isEmpty())
            continue; // comment, declaration or processing instruction
        if (dropsContent(name)) {
            // A stray closing tag or a self-closed one has no content to drop, so only the tag
            // itself goes.
            if (!closing && !match.captured(3).trimmed().endsWith(u'/'))
                skippingUntil = name;
            continue;
        }
        // Group 4 is empty when the text ends before the tag's ">"; such a tag is dropped.
        const bool complete = !match.captured(4).isEmpty();
        if (complete && allowedElements().contains(name) &&
            (closing ? match.captured(3).trimmed().isEmpty()
                     : attributesAllowed(name, match.captured(3))))
            out += match.captured(0);
    }
    // A dropped element that is never closed takes the rest of the text: "a<script>b" gives "a".
    if (skippingUntil.isEmpty())
        out += text.mid(from);
    return out;
}

bool HtmlSanitiser::rejects(const QString& text) {
    return CustomValidate::isHTML(text) && sanitised(text) != text;
}
