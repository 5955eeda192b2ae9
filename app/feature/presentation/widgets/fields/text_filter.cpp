/*
 * Compares the target's text with the last accepted text and writes a filtered version back when
 * they differ in a way the rule or maximum refuses.
 */
#include "text_filter.h"

#include <QVariant>

TextFilter::TextFilter(QObject* parent)
    : QObject(parent) {}

void TextFilter::setTarget(QObject* target) {
    if (m_target == target)
        return;
    m_target = target;
    // The text already present becomes the baseline without being filtered.
    m_accepted = target ? target->property("text").toString() : QString();
    emit changed();
}

bool TextFilter::pass() {
    if (!m_target)
        return true;
    const QString now = m_target->property("text").toString();
    if (now == m_accepted)
        return true;
    if (!m_target->property("activeFocus").toBool()) {
        m_accepted = now;
        return true;
    }
    const typed_text::Edit edit = typed_text::filtered(
        m_accepted, now, m_target->property("cursorPosition").toInt(),
        typed_text::Rule(int(m_rule)), m_maximumLength,
        m_countCharacters ? typed_text::Count::characters : typed_text::Count::units,
        m_limitFirst ? typed_text::Order::limitFirst : typed_text::Order::ruleFirst);
    // Stored before the write below, so the nested pass() finds the text equal to it and returns
    // true instead of filtering again.
    m_accepted = edit.text;
    if (edit.text == now)
        return true;
    // The target's handler runs again from this write and passes the kept text on.
    m_target->setProperty("text", edit.text);
    // Set after the text, because the position refers to the filtered text.
    m_target->setProperty("cursorPosition", int(edit.cursor));
    return false;
}
