/*
 * Finds what an edit inserted by comparing the field's text before and after it, then passes only
 * that part through the rule and the length limit and puts it back between the untouched ends.
 * Emoji are judged over whole code points with their neighbours, the other rules one text unit at
 * a time. Limits are measured in units or graphemes, but a cut falls on a grapheme boundary either
 * way. No state is kept between edits.
 */
#include "core/utils/typed_text_filter.h"

#include "core/utils/upper_case_text_formatter.h"

#include <QList>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>

namespace typed_text {
namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kTextSelector = 0xFE0E;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

// Both ends belong to the range, so a single character is written with first equal to last.
struct Range {
    char32_t first, last;
};

// Characters drawn as emoji on their own.
constexpr std::array kPictographs{
    Range{0x1F000, 0x1FAFF}, // cards, regional indicators, pictographs, emoticons, modifiers
    Range{0x2600, 0x27BF},   // miscellaneous symbols, dingbats
    Range{0x231A, 0x231B},   Range{0x23E9, 0x23EC}, Range{0x23F0, 0x23F0}, Range{0x23F3, 0x23F3},
    Range{0x25FD, 0x25FE},   Range{0x2B1B, 0x2B1C}, Range{0x2B50, 0x2B50}, Range{0x2B55, 0x2B55},
    Range{0xE0020, 0xE007F}, // tag characters of subdivision flags
};

// Signs that are text unless an emoji presentation selector follows them.
constexpr std::array kTextDefault{
    Range{0x00A9, 0x00A9}, Range{0x00AE, 0x00AE}, Range{0x203C, 0x203C}, Range{0x2049, 0x2049},
    Range{0x2122, 0x2122}, Range{0x2139, 0x2139}, Range{0x2194, 0x2199}, Range{0x21A9, 0x21AA},
    Range{0x2328, 0x2328}, Range{0x23CF, 0x23CF}, Range{0x23ED, 0x23EF}, Range{0x23F1, 0x23F2},
    Range{0x23F8, 0x23FA}, Range{0x24C2, 0x24C2}, Range{0x25AA, 0x25AB}, Range{0x25B6, 0x25B6},
    Range{0x25C0, 0x25C0}, Range{0x25FB, 0x25FC}, Range{0x2934, 0x2935}, Range{0x2B05, 0x2B07},
    Range{0x3030, 0x3030}, Range{0x303D, 0x303D}, Range{0x3297, 0x3297}, Range{0x3299, 0x3299},
};

template <std::size_t N>
bool inRanges(char32_t c, const std::array<Range, N>& ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// These are ordinary text by themselves; unitsKept drops one only when a keycap mark follows,
// directly or after the emoji selector.
bool isKeycapBase(char32_t c) {
    return (c >= u'0' && c <= u'9') || c == u'#' || c == u'*';
}

// For each text unit of `text`, whether it stays.
QList<bool> unitsKept(const QString& text) {
    // Judged by code point, since an emoji beyond 0xFFFF is two units, neither of which can be
    // looked up in the tables alone.
    const QList<uint> chars = text.toUcs4();
    QList<bool> kept;
    kept.reserve(text.size());
    // Joiners and text selectors also occur in ordinary writing, so they go only right after
    // something dropped. In a family emoji the first person is dropped, then the joiner behind it,
    // then the next person.
    bool afterEmoji = false;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        const char32_t next = i + 1 < chars.size() ? chars[i + 1] : 0;
        const char32_t afterNext = i + 2 < chars.size() ? chars[i + 2] : 0;
        bool drop = false;
        // The keycap "1" is the digit, the emoji selector and the keycap mark. The digit goes here
        // because of the two that follow it, and those go by the later tests; a "1" without them
        // stays.
        if (isKeycapBase(c) &&
            (next == kKeycap || (next == kEmojiSelector && afterNext == kKeycap)))
            drop = true;
        else if (inRanges(c, kPictographs))
            drop = true;
        else if (inRanges(c, kTextDefault) && next == kEmojiSelector)
            drop = true;
        else if (c == kEmojiSelector || c == kKeycap)
            drop = true;
        else if ((c == kJoiner || c == kTextSelector) && afterEmoji)
            drop = true;
        afterEmoji = drop;
        // One answer per text unit, not per code point, so that an index into the result is also
        // an index into the text.
        const int units = c > 0xFFFF ? 2 : 1;
        for (int u = 0; u < units; ++u)
            kept.append(!drop);
    }
    return kept;
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Looks at one unit without its neighbours, which is why emoji cannot be judged here: acceptedPart
// deals with any and noEmoji before it calls takenBy.
bool takes(Rule rule, QChar c) {
    switch (rule) {
    // Only the plain space passes here, while lettersDigitsSpace also takes tabs and line breaks.
    case Rule::letters:
        return isAsciiLetter(c) || c == u' ';
    case Rule::lettersDigitsSpace:
        return isAsciiLetter(c) || isAsciiDigit(c) || c.isSpace();
    case Rule::code:
        return isAsciiLetter(c) || isAsciiDigit(c) || c == u'_';
    case Rule::noSpace:
        return !c.isSpace();
    case Rule::any:
    case Rule::noEmoji:
        return true;
    }
    return true;
}

QString takenBy(Rule rule, const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (takes(rule, c))
            out.append(c);
    return out;
}

QString upperCase(const QString& text) {
    // The formatter does not use the old value, so an empty one will do.
    return UpperCaseTextFormatter::formatEditUpdate({}, TextEditingValue{text}).text;
}

// A code is upper-cased after the rule kept its characters, or, where the limit comes first,
// before the rule looks at them (letters are capitals by then either way).
QString acceptedPart(const QString& inserted, Rule rule, Order order) {
    if (rule == Rule::any)
        return inserted;
    if (rule == Rule::noEmoji)
        return withoutEmoji(inserted);
    if (rule != Rule::code)
        return takenBy(rule, inserted);
    // The order matters for letters outside ASCII: "ß" turns into "SS" and passes when capitals
    // come first, but is refused when the rule comes first.
    return order == Order::limitFirst ? takenBy(rule, upperCase(inserted))
                                      : upperCase(takenBy(rule, inserted));
}

qsizetype lengthOf(const QString& text, Count count) {
    if (count == Count::units)
        return text.size();
    // The finder starts at 0, so each further boundary closes one grapheme; an empty text has none
    // and counts 0.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype seen = 0;
    while (graphemes.toNextBoundary() != -1)
        ++seen;
    return seen;
}

// The longest start of `text` that ends between two characters and is at most `room` long.
QString fitted(const QString& text, qsizetype room, Count count) {
    // Room is negative when the text around the insertion is already over the limit.
    if (room <= 0)
        return QString();
    if (lengthOf(text, count) <= room)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    qsizetype seen = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next != -1;
         next = graphemes.toNextBoundary()) {
        ++seen;
        // For "a😀b" the boundaries are 1, 3 and 4. A room of 2 units stops at 3 and keeps "a"; a
        // room of 2 characters keeps "a😀".
        if ((count == Count::units ? next : seen) > room)
            break;
        end = next;
    }
    return text.left(end);
}

qsizetype commonPrefix(QStringView a, QStringView b) {
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype n = 0;
    while (n < most && a[n] == b[n])
        ++n;
    return n;
}

qsizetype commonSuffix(QStringView a, QStringView b) {
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype n = 0;
    while (n < most && a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
}

} // namespace

Edit filtered(const QString& before, const QString& after, qsizetype cursor, Rule rule, int maximum,
              Count count, Order order) {
    // A cursor outside the text would make the suffix length below negative or longer than the
    // text.
    cursor = std::clamp<qsizetype>(cursor, 0, after.size());
    // The insertion ends at the cursor when the text behind the cursor is the old text's end;
    // otherwise (a change made elsewhere) the longest common ends decide.
    qsizetype suffix = after.size() - cursor;
    // The cursor settles which of several equal letters is new: "aa" becoming "aaa" with the
    // cursor at 2 gives a suffix of 1 and a prefix of 1, so the middle letter is the insertion.
    if (suffix > before.size() ||
        QStringView(after).right(suffix) != QStringView(before).right(suffix))
        suffix = commonSuffix(before, after);
    // Searched only in what the suffix leaves over, so that the two ends never overlap and count a
    // repeated letter twice.
    const qsizetype prefix = commonPrefix(QStringView(before).left(before.size() - suffix),
                                          QStringView(after).left(after.size() - suffix));
    // When one emoji replaces another, both may begin with the same high surrogate, which then
    // counts as prefix. Stepping back brings it into the inserted part.
    qsizetype start = prefix;
    qsizetype end = after.size() - suffix;
    // Never judge half of a character written as two units.
    if (start > 0 && after[start - 1].isHighSurrogate())
        --start;
    if (end < after.size() && end > start && after[end].isLowSurrogate())
        ++end;
    const QString head = after.left(start);
    const QString tail = after.mid(end);
    // Measured on both ends joined, since a grapheme count can differ when they meet. Text already
    // too long is not shortened; it only leaves no room.
    const qsizetype room = maximum - lengthOf(head + tail, count);
    QString inserted = after.mid(start, end - start);
    // With a maximum of 5, an empty field and the code rule, pasting "ab-cdef" is cut to "ab-cd"
    // here and ends as "ABCD". With ruleFirst it becomes "ABCDEF" and is cut to "ABCDE".
    if (maximum > 0 && order == Order::limitFirst)
        inserted = fitted(inserted, room, count);
    inserted = acceptedPart(inserted, rule, order);
    // Cut (again) after the rule: an upper-cased letter can grow ("ß" gives "SS").
    if (maximum > 0)
        inserted = fitted(inserted, room, count);
    // The cursor is a position in units, even where the limit counts characters.
    return Edit{head + inserted + tail, head.size() + inserted.size()};
}

QString withoutEmoji(const QString& text) {
    const QList<bool> keep = unitsKept(text);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size() && i < keep.size(); ++i)
        if (keep[i])
            out.append(text[i]);
    return out;
}

} // namespace typed_text
