#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

// The images the backend serves under "files/": uploaded ones as they came, and for every
// other name a small generated PNG, so each picture the seed names can be shown. The seed
// names its pictures "fakefiles:<name>"; replies carry them as the backend's own URLs.
class ImageFiles {
public:
    static constexpr const char* seedScheme = "fakefiles:";

    // Keeps an uploaded image and returns the name it is served under.
    QString store(const QString& fileName, const QByteArray& bytes);

    // The bytes and content type of `name`.
    std::pair<QByteArray, QByteArray> serve(const QString& name) const;

    static QByteArray generatedPng(const QString& name);

private:
    QHash<QString, std::pair<QByteArray, QByteArray>> m_uploads;
    int m_count = 0;
};
