#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The fallback field's keywords: typed words become keywords on Enter or a comma, blanks are
// removed from what is typed, a keyword already in the list (same case) is refused with the
// field's own message, and every change is reported whole.
class FallbackKeywords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList keywords READ keywords NOTIFY keywordsChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
public:
    static constexpr int maxLength = 50;

    explicit FallbackKeywords(QObject* parent = nullptr);

    const QStringList& keywords() const { return m_keywords; }
    const QString& error() const { return m_error; }

    Q_INVOKABLE void start(const QStringList& keywords);
    // Enter: the text as a keyword. Gives the input's next text (cleared once a keyword was
    // tried, unchanged for a blank one); reports the list either way.
    Q_INVOKABLE QString submit(const QString& text);
    // A change of the input: a comma after the first character makes the text before the
    // last comma a keyword and reports the list. Gives the input's next text.
    Q_INVOKABLE QString typed(const QString& text);
    Q_INVOKABLE void remove(int index);

signals:
    void keywordsChanged();
    void errorChanged();
    void reported(const QStringList& keywords);

private:
    // False for an empty candidate (nothing tried).
    bool tryAdd(const QString& candidate);
    void setError(const QString& error);

    QStringList m_keywords;
    QString m_error;
};
