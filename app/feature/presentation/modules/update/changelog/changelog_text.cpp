#include "changelog/changelog_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A picture in the notes would be fetched from wherever it points when the text is shown.
void dropPictures(QTextDocument& document) {
    QList<std::pair<int, int>> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures.append({it.fragment().position(), it.fragment().length()});
    for (auto picture = pictures.rbegin(); picture != pictures.rend(); ++picture) {
        QTextCursor cursor(&document);
        cursor.setPosition(picture->first);
        cursor.setPosition(picture->first + picture->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

} // namespace

QString ChangelogText::html(const QString& markdown, qreal h1, qreal h2, qreal body,
                            const QColor& text, const QColor& codePanel) {
    QTextDocument document;
    document.setMarkdown(markdown,
                         QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                         QTextDocument::MarkdownNoHTML));
    dropPictures(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const bool code = block.blockFormat().hasProperty(QTextFormat::BlockCodeFence) ||
                          block.blockFormat().nonBreakableLines();
        const qreal size = level == 1 ? h1 : level >= 2 ? h2 : body;
        // Read first, then restyled: a new format merges and splits the fragments being read.
        QList<std::pair<QTextCursor, QTextCharFormat>> restyled;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat characters = fragment.charFormat();
            // Markdown headings scale by an adjustment; the sizes here are absolute.
            characters.clearProperty(QTextFormat::FontSizeAdjustment);
            characters.clearProperty(QTextFormat::FontPointSize);
            characters.setProperty(QTextFormat::FontPixelSize, qRound(size));
            if (level >= 1)
                characters.setFontWeight(QFont::Bold);
            characters.setForeground(text);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            restyled.append({cursor, characters});
        }
        for (auto& [cursor, characters] : restyled)
            cursor.setCharFormat(characters);
        QTextBlockFormat shape;
        if (code)
            shape.setBackground(codePanel);
        // Plain blocks with sized text: a heading tag would scale its text once more.
        if (level >= 1) {
            shape.setHeadingLevel(0);
            shape.setTopMargin(body / 2);
        }
        QTextCursor(block).mergeBlockFormat(shape);
    }
    return document.toHtml();
}
