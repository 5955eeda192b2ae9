/*
 * Gives QML access to the input rules, adding the kit's texts where a message is needed.
 */
#include "field_rules.h"

#include "input_rules.h"
#include "kit_texts.h"

#include <QQmlEngine>

FieldRules* FieldRules::create(QQmlEngine*, QJSEngine*) {
    static FieldRules* rules = new FieldRules;
    QQmlEngine::setObjectOwnership(rules, QQmlEngine::CppOwnership);
    return rules;
}

QString FieldRules::markupMessage(const QString& text) const {
    // No message becomes an empty string, so QML needs no null check.
    return input_rules::markupMessage(text, kitTexts()).value_or(QString());
}

QString FieldRules::limitCounter(const QString& text, int maximum) const {
    // The length counts UTF-16 units, so a character above 0xFFFF counts as two.
    return input_rules::limitCounter(text.size(), maximum);
}
