/*
 * Keeps the recent emojis in memory and mirrors them to QSettings. The list is read when the
 * singleton is made, and add() and clear() write it back before they signal the change.
 */
#include "emoji_recents.h"

#include <QJSEngine>
#include <QSettings>

namespace {
const char* const recentsKey = "emoji/recents";
}

EmojiRecents::EmojiRecents() {
    reload();
}

EmojiRecents& EmojiRecents::instance() {
    static EmojiRecents recents;
    return recents;
}

EmojiRecents* EmojiRecents::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void EmojiRecents::add(const QString& emoji) {
    if (emoji.isEmpty())
        return;
    // Removed before it is put in front, so choosing an emoji again moves it and the list never
    // holds it twice.
    m_items.removeAll(emoji);
    m_items.prepend(emoji);
    while (m_items.size() > capacity)
        m_items.removeLast();
    store();
    emit itemsChanged();
}

void EmojiRecents::reload() {
    QStringList stored = QSettings().value(QLatin1String(recentsKey)).toStringList();
    // Stored data may not follow the rules add() keeps, so empty entries, duplicates and those
    // beyond the capacity are dropped here.
    stored.removeAll(QString());
    stored.removeDuplicates();
    if (stored.size() > capacity)
        stored = stored.mid(0, capacity);
    // Signals only a real change, so reading the same list again does not disturb the pickers.
    if (stored != m_items) {
        m_items = stored;
        emit itemsChanged();
    }
}

void EmojiRecents::clear() {
    m_items.clear();
    store();
    emit itemsChanged();
}

void EmojiRecents::store() {
    QSettings settings;
    settings.setValue(QLatin1String(recentsKey), m_items);
}
