#pragma once

#include <QString>
#include <Qt>
#include <optional>

// The composer's text rules, free of any screen: what a change typed by the agent asks of the
// side menus and the shortcut search, the length limit, the Enter key and the insertion of a
// quick reply.
namespace composer_rules {

// A message text is at most this many characters long.
inline constexpr qsizetype maxLength = 500;

// The delay between the last change of a "/" text and its shortcut search.
inline constexpr int searchDelayMs = 500;

// Tokopedia conversations take no image from a quick reply.
inline constexpr qint64 tokopediaChannelId = 128;

// What a change that the agent typed (not one written by another part) asks for.
struct TextEdit {
    // The text is exactly "/": open the shortcut picker and list every shortcut.
    bool openShortcuts = false;
    // The text starts with "/" and is longer: search this (the text after the slash) once
    // the search delay has passed without a further change.
    std::optional<QString> search;
    // The text became empty: close whatever side menu is open.
    bool closeMenu = false;
    // The maximum-length flag to report.
    bool atMaxLength = false;

    bool operator==(const TextEdit&) const = default;
};

TextEdit textEdited(const QString& text);

// The text cut to `maxLength` characters.
QString cut(const QString& text);

// What the composer does with a key event while Enter-to-send is on.
enum class EnterAction {
    pass, // the text box handles it (a line break for Shift+Enter)
    send, // start sending and consume the key
    swallow,
};

// Only the main Enter key counts (Qt reports it as Key_Return; the keypad's key is Key_Enter
// with the keypad modifier). A press without Shift sends; any auto-repeat of it is consumed.
EnterAction enterAction(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);

struct ShortcutInsert {
    QString text;
    bool atMaxLength = false;
    // The quick reply's image to stage for the next send.
    std::optional<QString> image;

    bool operator==(const ShortcutInsert&) const = default;
};

// A quick reply added to the composer text: a "/" query is replaced by it, any other text
// keeps its place in front of it (one blank between). The result is cut to `maxLength`. Its
// image is staged unless a message is being edited or the conversation is on Tokopedia.
ShortcutInsert insertShortcut(const QString& composerText, const QString& content,
                              const std::optional<QString>& images, bool editing,
                              std::optional<qint64> channelId);

} // namespace composer_rules
