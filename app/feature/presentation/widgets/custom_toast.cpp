/*
 * Keeps the state of the single toast and times its life with two single-shot timers: the first
 * starts the exit slide, the second dismisses the toast. Direct calls, state holder effects and
 * requests from the UI context all end in show(), which overwrites the previous toast and restarts
 * both timers. QML follows through toastChanged and exitingChanged.
 */
#include "custom_toast.h"

#include "core/configs/qml/layout_scale.h"
#include "core/services/ui_context.h"

#include <QJSEngine>
#include <algorithm>

CustomToast& CustomToast::instance() {
    static CustomToast toast;
    return toast;
}

CustomToast* CustomToast::create(QQmlEngine*, QJSEngine*) {
    // The object is a C++ static; without this the QML engine would take ownership and could
    // delete it.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

CustomToast::CustomToast() {
    m_exitTimer.setSingleShot(true);
    m_endTimer.setSingleShot(true);
    connect(&m_exitTimer, &QTimer::timeout, this, [this] { setExiting(true); });
    connect(&m_endTimer, &QTimer::timeout, this, &CustomToast::dismiss);
    // Services without a screen reach the toast through the UI context.
    connect(&UiContext::instance().toasts(), &ToastRequests::toastRequested, this,
            [this](int kind, const QString& text, int seconds) {
                // The requested seconds count for success and error only; an info toast keeps its
                // own fixed time.
                switch (static_cast<ToastRequests::Kind>(kind)) {
                case ToastRequests::Kind::success:
                    showSuccess(text, seconds);
                    break;
                case ToastRequests::Kind::error:
                    showError(text, seconds);
                    break;
                case ToastRequests::Kind::info:
                    showInfo(text);
                    break;
                }
            });
}

void CustomToast::showSuccess(const QString& message, int duration) {
    show(Success, message, duration, true);
}

void CustomToast::showError(const QString& message, int duration) {
    show(Error, message, duration, true);
}

void CustomToast::showInfo(const QString& message) {
    show(Info, message, infoSeconds, false);
}

bool CustomToast::showEffect(const Effect& effect) {
    // A toast made by lasting() carries its seconds as the payload.
    const int seconds =
        effect.payload.typeId() == QMetaType::Int ? effect.payload.toInt() : defaultSeconds;
    switch (effect.kind) {
    case Effect::ToastSuccess:
        showSuccess(effect.message, seconds);
        return true;
    case Effect::ToastError:
        showError(effect.message, seconds);
        return true;
    case Effect::ToastInfo:
        showInfo(effect.message);
        return true;
    case Effect::Navigate:
    case Effect::Dialog:
    case Effect::Other:
        break;
    }
    // Nothing was shown, so the caller still has this effect to handle.
    return false;
}

Effect CustomToast::lasting(Effect toast, int seconds) {
    toast.payload = seconds;
    return toast;
}

void CustomToast::dismiss() {
    m_exitTimer.stop();
    m_endTimer.stop();
    // Cleared before the early return, so the exiting flag is reset even when no toast is showing.
    setExiting(false);
    if (!m_showing)
        return;
    m_showing = false;
    emit toastChanged();
}

void CustomToast::show(Kind kind, const QString& message, int seconds, bool takesFocus) {
    m_exitTimer.stop();
    m_endTimer.stop();
    // A toast replaced in the middle of its slide must not pass the exiting state on to the new
    // one.
    setExiting(false);
    m_showing = true;
    m_kind = kind;
    m_message = message;
    m_mobileLayout = LayoutScale::instance().isMobile();
    // With 3 seconds the toast is shown for 3000 ms and the slide of 400 ms starts at 2600. A time
    // shorter than the slide starts it at once, as the delay is held at 0.
    m_shownMs = seconds * 1000;
    // Goes up with each toast, so two in a row with equal text still differ in one property.
    ++m_serial;
    // The exit slide ends when the time shown is over.
    m_exitTimer.start(std::max(0, m_shownMs - slideMs()));
    m_endTimer.start(m_shownMs);
    if (takesFocus)
        emit focusRequested();
    emit toastChanged();
}

void CustomToast::setExiting(bool exiting) {
    if (m_exiting == exiting)
        return;
    m_exiting = exiting;
    emit exitingChanged();
}
