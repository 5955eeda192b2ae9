#pragma once

#include "core/utils/typed_text_filter.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The kit's filter of typed and pasted text, for any text input or edit (`target`): refused
// characters are dropped and the rest kept in order, what fits the maximum is kept, and the
// cursor stays behind the inserted text. The target's text handler calls `pass()` first and
// stops when it gives false: the filter then put the kept text in, and the handler runs again
// with it. Text set while the target has no focus is the program's and is taken as it is.
class TextFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target READ target WRITE setTarget NOTIFY changed)
    Q_PROPERTY(Rule rule MEMBER m_rule NOTIFY changed)
    Q_PROPERTY(int maximumLength MEMBER m_maximumLength NOTIFY changed)
    Q_PROPERTY(bool countCharacters MEMBER m_countCharacters NOTIFY changed)
    // Cut a paste to the maximum before the rule judges it (a tag code), not after.
    Q_PROPERTY(bool limitFirst MEMBER m_limitFirst NOTIFY changed)
public:
    enum class Rule {
        Any = int(typed_text::Rule::any),
        NoEmoji = int(typed_text::Rule::noEmoji),
        Letters = int(typed_text::Rule::letters),
        LettersDigitsSpace = int(typed_text::Rule::lettersDigitsSpace),
        Code = int(typed_text::Rule::code),
        NoSpace = int(typed_text::Rule::noSpace),
    };
    Q_ENUM(Rule)

    explicit TextFilter(QObject* parent = nullptr);

    QObject* target() const { return m_target; }
    void setTarget(QObject* target);

    // True when the target's text stays as it is; false when the filter replaced it.
    Q_INVOKABLE bool pass();

signals:
    void changed();

private:
    QPointer<QObject> m_target;
    Rule m_rule = Rule::Any;
    int m_maximumLength = 0;
    bool m_countCharacters = false;
    bool m_limitFirst = false;
    QString m_accepted;
};
