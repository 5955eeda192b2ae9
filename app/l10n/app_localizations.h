#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

// Every user-visible text in one language, looked up by text id. The texts live in the
// compiled translation files ("pelnari_id.qm", "pelnari_en.qm"); the app installs the one of
// the current locale so QML's qsTrId() finds the same texts.
class AppLocalizations {
public:
    // "in" is the legacy code of Indonesian.
    static QString normalizeLanguageCode(const QString& code);
    static bool isSupported(const QString& code);
    // Throws std::invalid_argument naming the locale when it is neither "en" nor "id".
    static std::unique_ptr<AppLocalizations> lookup(const QString& code);

    const QString& languageCode() const { return m_languageCode; }
    bool isIndonesian() const { return m_languageCode == QLatin1String("id"); }

    // The text of an id; the id itself when no text exists, so a gap shows up on screen.
    QString text(const char* id) const;

    QTranslator& translator() { return m_translator; }

private:
    explicit AppLocalizations(QString languageCode);

    QString m_languageCode;
    QTranslator m_translator;
};
