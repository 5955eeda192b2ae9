/*
 * Reads text and selection from a QML field by property name, lets EmojiInsertion compute the
 * result and writes it back.
 */
#include "emoji_field_editor.h"

#include "emoji_insertion.h"

#include <QVariant>

void EmojiFieldEditor::insert(QObject* field, bool hasCursor, const QString& emoji) const {
    if (!field || emoji.isEmpty())
        return;
    const EmojiInsertion::Result result = EmojiInsertion::insert(
        field->property("text").toString(), field->property("selectionStart").toInt(),
        field->property("selectionEnd").toInt(), hasCursor, emoji);
    // The text goes first: the new cursor may lie past the end of the old text.
    field->setProperty("text", result.text);
    field->setProperty("cursorPosition", result.cursor);
}
