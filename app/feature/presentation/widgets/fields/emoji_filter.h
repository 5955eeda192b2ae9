#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Takes emoji out of typed or pasted text: pictographs, their skin-tone modifiers, joiners
// and presentation selectors, keycaps and flags. Works on whole characters, so typographic
// punctuation ("–", "’"), currency signs ("€"), accented letters and CJK text stay. Signs that
// are text by default ("©", "™", "↔") go only when an emoji presentation selector asks for the
// emoji form. Password fields never use it.
class EmojiFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static EmojiFilter* create(QQmlEngine*, QJSEngine*);

    static QString stripped(const QString& text);
    // Where a cursor at `cursor` in `text` stands once the text is stripped.
    static int strippedCursor(const QString& text, int cursor);

    Q_INVOKABLE QString strip(const QString& text) const { return stripped(text); }
    Q_INVOKABLE int cursorAfterStrip(const QString& text, int cursor) const {
        return strippedCursor(text, cursor);
    }

private:
    EmojiFilter() = default;
};
