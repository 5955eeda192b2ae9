#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class AppLocalizations;

// The locale of the application. It installs the translation of its language, so that
// qsTrId() in QML and AppLocalizations in C++ give the same texts, and hands the texts to the
// UI context for services without a screen.
class AppLocale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(QString resolvedCode READ resolvedCode NOTIFY changed)
public:
    explicit AppLocale(QObject* parent = nullptr);
    ~AppLocale() override;

    // The supported locales in the order offered: "en", "id".
    static QStringList supportedLocales();
    // The supported language of a code ("in" counts as "id"); any other falls back to the
    // first supported locale, "en".
    static QString resolve(const QString& code);

    const QString& languageCode() const { return m_languageCode; }
    void setLanguageCode(const QString& code);
    QString resolvedCode() const;

signals:
    void changed();

private:
    void uninstall();

    QString m_languageCode;
    std::unique_ptr<AppLocalizations> m_localizations;
};
