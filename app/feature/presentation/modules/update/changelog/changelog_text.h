#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Release notes as the update dialog shows them: Markdown turned into rich text with level-1
// headings at `h1`, levels 2 to 4 at `h2`, paragraphs and code at `body` (pixel sizes), code
// blocks on a light panel. HTML inside the notes is not taken over, so they cannot pull in
// pictures or other content from elsewhere.
class ChangelogText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QString html(const QString& markdown, qreal h1, qreal h2, qreal body,
                                    const QColor& text, const QColor& codePanel);
};
