/*
 * Holds the one open question and its callback for QML to draw and answer. show() and showDelete()
 * both go through open(), which refuses while a question is open; submit() and cancel() both end
 * in close(), which drops the callback. A jump to the sign-in page also cancels.
 */
#include "confirmation.h"

#include "core/constants/route_names.h"
#include "core/services/page_navigator.h"
#include "core/services/ui_context.h"
#include "kit_texts.h"
#include "l10n/app_localizations.h"

#include <QQmlEngine>

Confirmation& Confirmation::instance() {
    // Made once on first use and never deleted, so the connection below is also made only once.
    static Confirmation* confirmation = [] {
        auto* made = new Confirmation;
        // The sign-in page replacing every page ends the session: the page that asked is gone,
        // so its question closes unanswered.
        QObject::connect(&UiContext::instance().pages(), &PageNavigator::replaceStackRequested,
                         made, [made](const QString& route) {
                             if (route == route_names::loginPage())
                                 made->cancel();
                         });
        return made;
    }();
    return *confirmation;
}

Confirmation* Confirmation::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

bool Confirmation::show(const QString& message, const QJSValue& onSubmit,
                        const QVariantMap& options) {
    return open(Confirm, message, onSubmit, options);
}

bool Confirmation::showDelete(const QString& message, const QJSValue& onDelete) {
    return open(Delete, message, onDelete, {});
}

bool Confirmation::open(Kind kind, const QString& message, const QJSValue& callback,
                        const QVariantMap& options) {
    // Checked before any field is written, so a refused call leaves the open question's texts and
    // callback as they were.
    if (m_showing)
        return false;
    const AppLocalizations& texts = kitTexts();
    m_showing = true;
    m_kind = kind;
    m_message = message;
    m_titleSubmit = options.value(QStringLiteral("titleSubmit")).toString();
    // A missing option reads as an empty string, so leaving a title out and passing an empty one
    // both give the default.
    if (m_titleSubmit.isEmpty())
        m_titleSubmit = texts.text(kind == Delete ? "kit_delete" : "kit_save");
    m_titleCancel = options.value(QStringLiteral("titleCancel")).toString();
    if (m_titleCancel.isEmpty())
        m_titleCancel = texts.text("kit_cancel");
    m_disableCancel = options.value(QStringLiteral("disableCancelButton")).toBool();
    m_callback = callback;
    emit changed();
    return true;
}

void Confirmation::submit() {
    if (!m_showing)
        return;
    // Copied first because close() clears the member. Closing must come before the call: open()
    // refuses while m_showing is true, so a callback that asks a further question would get false.
    QJSValue callback = m_callback;
    close();
    emit submitted();
    // A value that is not a function, such as undefined, just closes the question.
    if (callback.isCallable()) {
        const QJSValue result = callback.call();
        // A script exception comes back as an error value instead of being thrown in C++, so it
        // would go unnoticed without this check.
        if (result.isError())
            qWarning("confirmation callback failed: %s", qPrintable(result.toString()));
    }
}

void Confirmation::cancel() {
    if (m_showing)
        close();
}

void Confirmation::close() {
    m_showing = false;
    // Released so that this long-lived object does not keep the caller's closure alive.
    m_callback = QJSValue();
    emit changed();
}
