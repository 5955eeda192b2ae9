/*
 * Small functions turn the composer's text or a key event into a result for the caller to act on,
 * and none of them keeps any state. Typed text and inserted quick replies share one limit, counted
 * in UTF-16 code units, and `planSend` cuts what goes out with the same `cut`.
 */
#include "composer_rules.h"

namespace composer_rules {

TextEdit textEdited(const QString& text) {
    TextEdit out;
    const QChar slash(u'/');
    if (text.size() == 1 && text.front() == slash)
        out.openShortcuts = true;
    else if (text.size() > 1 && text.front() == slash)
        out.search = text.mid(1);
    else if (text.isEmpty())
        out.closeMenu = true;
    // Already set at exactly 500, where the text still fits and `cut` leaves it whole.
    out.atMaxLength = text.size() >= maxLength;
    return out;
}

QString cut(const QString& text) {
    if (text.size() <= maxLength)
        return text;
    // Never half of a character written as two code units.
    const qsizetype end = text.at(maxLength - 1).isHighSurrogate() ? maxLength - 1 : maxLength;
    return text.left(end);
}

EnterAction enterAction(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    if (key != Qt::Key_Return || modifiers.testFlag(Qt::KeypadModifier))
        return EnterAction::pass;
    // Tested before Shift, so holding Shift+Enter gives one line break and its repeats are
    // consumed.
    if (autoRepeat)
        return EnterAction::swallow;
    if (modifiers.testFlag(Qt::ShiftModifier))
        return EnterAction::pass;
    return EnterAction::send;
}

ShortcutInsert insertShortcut(const QString& composerText, const QString& content,
                              const std::optional<QString>& images, bool editing,
                              std::optional<qint64> channelId) {
    // A leading slash makes the whole text a query: "/hi" with the reply "Hello" becomes "Hello",
    // while "Dear" becomes "Dear Hello".
    const QString kept = composerText.startsWith(u'/') ? QString() : composerText;
    const QString reply = content.trimmed();
    QString text = kept;
    if (!kept.isEmpty() && !kept.back().isSpace() && !reply.isEmpty())
        text += u' ';
    text += reply;
    ShortcutInsert out;
    out.text = cut(text);
    out.atMaxLength = out.text.size() >= maxLength;
    if (images && !images->isEmpty() && !editing && channelId != tokopediaChannelId)
        out.image = images;
    return out;
}

} // namespace composer_rules
