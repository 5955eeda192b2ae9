/*
 * Keeps the keyword list and the field's message in step. Enter and a comma both lead to tryAdd(),
 * whose result decides whether the input is cleared. start() replaces the list without emitting
 * reported().
 */
#include "cubits/fallback_keywords/fallback_keywords.h"

FallbackKeywords::FallbackKeywords(QObject* parent)
    : QObject(parent) {}

void FallbackKeywords::start(const QStringList& keywords) {
    m_keywords = keywords;
    setError({});
    emit keywordsChanged();
}

QString FallbackKeywords::submit(const QString& text) {
    const bool tried = tryAdd(text.trimmed());
    emit reported(m_keywords);
    return tried ? QString() : text;
}

QString FallbackKeywords::typed(const QString& text) {
    // "red," has its last comma at 3, so "red" is tried and the input is cleared; "," alone has it
    // at 0 and stays as typed.
    const qsizetype comma = text.lastIndexOf(u',');
    if (comma <= 0)
        return text;
    if (!tryAdd(text.left(comma).trimmed()))
        return text;
    emit reported(m_keywords);
    return QString();
}

void FallbackKeywords::remove(int index) {
    if (index < 0 || index >= m_keywords.size())
        return;
    m_keywords.removeAt(index);
    setError({});
    emit keywordsChanged();
    emit reported(m_keywords);
}

bool FallbackKeywords::tryAdd(const QString& candidate) {
    if (candidate.isEmpty())
        return false;
    if (m_keywords.contains(candidate, Qt::CaseSensitive)) {
        setError(qtTrId("assistant_fallback_used"));
        // True although nothing was added: the callers then clear the input.
        return true;
    }
    setError({});
    m_keywords.append(candidate);
    emit keywordsChanged();
    return true;
}

void FallbackKeywords::setError(const QString& error) {
    if (m_error == error)
        return;
    m_error = error;
    emit errorChanged();
}
