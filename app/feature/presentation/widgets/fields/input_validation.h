#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The state of one bordered input (CustomInputTextFieldWidget): its error flag, its message
// and its counter, kept up to date by check() after every change.
class InputValidation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int inputType READ inputType WRITE setInputType NOTIFY changed)
    Q_PROPERTY(bool validate MEMBER m_validate NOTIFY changed)
    Q_PROPERTY(bool currentPassword MEMBER m_currentPassword NOTIFY changed)
    Q_PROPERTY(QString initialMessage MEMBER m_initialMessage NOTIFY changed)
    Q_PROPERTY(bool forcedError MEMBER m_forcedError NOTIFY changed)
    Q_PROPERTY(bool error READ error NOTIFY changed)
    Q_PROPERTY(bool ownError READ ownError NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString shownMessage READ shownMessage NOTIFY changed)
    Q_PROPERTY(QString counterText READ counterText NOTIFY changed)
    Q_PROPERTY(bool lengthExceeded READ lengthExceeded NOTIFY changed)
public:
    enum InputType { Text, Email, Password, Category };
    Q_ENUM(InputType)

    explicit InputValidation(QObject* parent = nullptr);

    // Validates the new text (when validating) and counts it.
    Q_INVOKABLE void check(const QString& text);
    // Counts the text without judging it: the counter of a field's start text.
    Q_INVOKABLE void count(const QString& text);
    // A category input left empty: shows its warning without a new message.
    Q_INVOKABLE void leftEmpty(const QString& text);

    int inputType() const { return m_inputType; }
    void setInputType(int type);
    // The error look: forced by the owner or found by the rules.
    bool error() const { return m_forcedError || m_ownError; }
    bool ownError() const { return m_ownError; }
    // The rules' message; empty when none.
    const QString& message() const { return m_message; }
    // What the warning row says: the message, else the initial message, else "required".
    QString shownMessage() const;
    const QString& counterText() const { return m_counter; }
    // A category longer than its limit: the warning row shows the limit without its icon.
    bool lengthExceeded() const { return m_lengthExceeded; }

signals:
    void changed();

private:
    int m_inputType = Text;
    bool m_validate = true;
    bool m_currentPassword = false;
    QString m_initialMessage;
    bool m_forcedError = false;
    bool m_ownError = false;
    QString m_message;
    QString m_counter;
    bool m_lengthExceeded = false;
};
