#pragma once

#include <QString>

// What a text field keeps of an edit: the one filter of every field that refuses characters or
// limits its length. Only what the edit inserted is judged; the text that was already there
// stays as it was, even when it breaks the field's rules.
namespace typed_text {

// The characters a field takes.
enum class Rule {
    any,                // every character
    noEmoji,            // everything but emoji (whole emoji, with their joiners and selectors)
    letters,            // ASCII letters and spaces
    lettersDigitsSpace, // ASCII letters, digits and white space
    code,               // ASCII letters, digits and "_", in capitals
    noSpace,            // everything but white space
};

// How a limit counts: UTF-16 units, as most counters show them, or characters as the eye sees
// them (an emoji with its modifier is one).
enum class Count { units, characters };

// When a limit cuts an insertion: after the rule judged it (most fields), or before, so that a
// pasted text keeps only its first characters and then loses those the rule refuses.
enum class Order { ruleFirst, limitFirst };

struct Edit {
    QString text;
    qsizetype cursor = 0;

    bool operator==(const Edit&) const = default;
};

// `after` is the field's text right after a typed or pasted edit of `before`, with the cursor
// at `cursor` (behind the inserted text). Refused characters of the inserted text are dropped
// and the rest kept in order; of that, what fits below `maximum` (none when 0) is kept, never
// half a character; the cursor ends behind what was kept of the insertion. With
// `Order::limitFirst` the insertion is cut to what fits before the rule judges it.
Edit filtered(const QString& before, const QString& after, qsizetype cursor, Rule rule,
              int maximum = 0, Count count = Count::units, Order order = Order::ruleFirst);

// The text without its emoji: pictographs, their skin-tone modifiers, joiners and presentation
// selectors, keycaps and flags. Typographic punctuation, currency signs, accented letters and
// CJK text stay; signs that are text by default ("©", "™") go only with the emoji selector.
QString withoutEmoji(const QString& text);

} // namespace typed_text
