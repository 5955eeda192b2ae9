#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The emojis of the picker's categories, from the table that tools/emoji/make_emoji_table.py
// writes from the Unicode emoji list. Category 0 is the recent list (EmojiRecents); 1 to 8 are
// smileys, animals, food, activities, places, objects, symbols and flags.
class EmojiCatalog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int categoryCount READ categoryCount CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
public:
    static EmojiCatalog& instance();
    static EmojiCatalog* create(QQmlEngine*, QJSEngine*);

    // The colour emoji font: text fonts that also hold some emojis would draw those in black.
    static QString fontFamily();
    int categoryCount() const { return int(m_categories.size()) + 1; }
    // The emojis of a table category (1 to 8); empty for the recent category and others.
    Q_INVOKABLE QStringList emojis(int category) const;
    // The tab icon of a category: an emoji standing for it.
    Q_INVOKABLE QString icon(int category) const;

private:
    EmojiCatalog();

    QList<QStringList> m_categories;
};
