#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class AccountHelper;
class QJSEngine;
class QQmlEngine;

// The tag list's and form's rules for QML: who may manage tags and the colour forms.
class TagRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Roles 1 to 3 manage tags; without a cached user nobody does.
    Q_PROPERTY(bool admin READ admin NOTIFY adminChanged)
public:
    static TagRules* create(QQmlEngine*, QJSEngine*);
    explicit TagRules(AccountHelper& account, QObject* parent = nullptr);

    bool admin() const;
    Q_INVOKABLE QString colourText(const QColor& colour) const;
    // The colour of a tag's colour text, or null when there is none or it does not parse.
    Q_INVOKABLE QVariant colourOf(const QVariant& text) const;

signals:
    void adminChanged();

private:
    AccountHelper& m_account;
};
