/*
 * Loads the emoji table from the resources once, when the singleton is made, and answers the
 * picker from memory. Each non-empty line of the table is one category, in order, so a category's
 * number is its line's position counted from 1; number 0 has no line.
 */
#include "emoji_catalog.h"

#include <QFile>
#include <QJSEngine>

namespace {
const char* const emojiTablePath = ":/pelnari/emoji/emoji_table.txt";
}

EmojiCatalog::EmojiCatalog() {
    QFile table{QString::fromLatin1(emojiTablePath)};
    if (!table.open(QIODevice::ReadOnly)) {
        // The list stays empty, so categoryCount() gives 1 and emojis() returns nothing for any
        // number.
        qWarning("emoji table missing from the resources");
        return;
    }
    const QString content = QString::fromUtf8(table.readAll());
    for (const QString& line : content.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Text up to the tab is dropped. Without a tab the index is -1, so mid(0) takes the whole
        // line.
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        m_categories.append(line.mid(tab + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
}

EmojiCatalog& EmojiCatalog::instance() {
    static EmojiCatalog catalog;
    return catalog;
}

EmojiCatalog* EmojiCatalog::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QStringList EmojiCatalog::emojis(int category) const {
    // Numbers are one ahead of the list: category 1 is index 0, category 8 is index 7.
    if (category < 1 || category > m_categories.size())
        return {};
    return m_categories.at(category - 1);
}

QString EmojiCatalog::icon(int category) const {
    // Clock, face, paw, burger, runner, city, bulb, symbols, flag.
    static const char32_t icons[] = {0x1F552, 0x1F600, 0x1F43E, 0x1F354, 0x1F3C3,
                                     0x1F3D9, 0x1F4A1, 0x1F523, 0x1F3F3};
    if (category < 0 || category >= int(std::size(icons)))
        return {};
    // These code points lie above 0xFFFF and take two QChars each, so the string is built from
    // UCS-4.
    return QString::fromUcs4(&icons[category], 1);
}

QString EmojiCatalog::fontFamily() {
#ifdef Q_OS_WIN
    return QStringLiteral("Segoe UI Emoji");
#else
    return QStringLiteral("Noto Color Emoji");
#endif
}
