#pragma once

#include <QObject>
#include <QString>
#include <functional>

// The page stack of the mounted app root (UiContext::pages()). QML opens pages through the
// kit's `Pages`, which reads `view`; code without a screen (the end of a session, start-up)
// replaces every page here. Both requests answer false while no root is mounted.
class PageNavigator : public QObject {
    Q_OBJECT
    // The root navigator (a StackView), or null while no root is mounted.
    Q_PROPERTY(QObject* view READ view NOTIFY viewChanged)
public:
    explicit PageNavigator(std::function<QObject*()> view)
        : m_view(std::move(view)) {}

    QObject* view() const { return m_view(); }

    // Replaces every page with the page of `route` (a QML component URL).
    Q_INVOKABLE bool replaceStack(const QString& route);
    // Removes every page above the first one, at once.
    Q_INVOKABLE bool popToFirstPage();

signals:
    void viewChanged();
    void replaceStackRequested(const QString& route);
    void popToFirstPageRequested();

private:
    std::function<QObject*()> m_view;
};
