/*
 * Runs the application library on a QML engine and ties the event loop to the first window that
 * appears. The constructor sets the initial properties and the signal connections before start()
 * hands the engine to the library's entry, and the window is adopted when the engine reports a
 * created root. After that two paths end the loop normally: a close that leaves the window hidden
 * or deleted, and the native filter's report that the window is gone.
 */
#include "host_session.h"

#include "exit_codes.h"
#include "host_plugins.h"
#include "window_gone_filter.h"
#include "window_request.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLibrary>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#ifdef Q_OS_WIN
#include "win32/native_window_placement.h"
#endif

namespace {

using AppEntry = void (*)(QQmlApplicationEngine*);

QVariantMap windowRequestProperties() {
    const WindowRect& rect = windowRequest::logical;
    return {{QStringLiteral("x"), rect.x},
            {QStringLiteral("y"), rect.y},
            {QStringLiteral("width"), rect.width},
            {QStringLiteral("height"), rect.height},
            {QStringLiteral("visible"), false},
            {QStringLiteral("title"), QString::fromUtf8(windowRequest::title)}};
}

} // namespace

HostProject HostProject::besideProgram(QStringList entryArguments) {
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/data"),
            std::move(entryArguments)};
}

// The name has no suffix because QLibrary tries the platform's own, such as .dll or .so.
QString HostProject::applicationLibrary() const {
#ifdef Q_OS_WIN
    return dataFolder + QStringLiteral("/app");
#else
    return dataFolder + QStringLiteral("/libapp");
#endif
}

HostSession::HostSession(HostProject project, QObject* parent)
    : QObject(parent)
    , m_project(std::move(project)) {
    // Initial properties reach only roots created later, so they are set before the entry can load
    // anything.
    m_engine.setInitialProperties(windowRequestProperties());
    connect(&m_engine, &QQmlApplicationEngine::objectCreated, this,
            [this](QObject* root) { adoptMainWindow(root); });
    // A root that cannot be made leaves no window to close: end instead of running unseen.
    // Queued: the loop may not run yet when the root is made.
    connect(
        &m_engine, &QQmlApplicationEngine::objectCreationFailed, this,
        [] { QCoreApplication::exit(exitCodes::startFailed); }, Qt::QueuedConnection);
    // The constructor's parameter was moved from above, so the arguments come from the member.
    m_protocolHandler = registerHostPlugins(m_engine, m_project.entryArguments);
}

HostSession::~HostSession() {
    // Empty when no window was ever adopted; then no filter was installed.
    if (m_windowGone)
        QCoreApplication::instance()->removeNativeEventFilter(m_windowGone.get());
}

bool HostSession::start() {
    QLibrary library(m_project.applicationLibrary());
    // resolve() loads the library first, so a file that cannot be loaded and a missing symbol both
    // show up as a null entry. QLibrary's destructor does not unload, so the code stays in memory
    // after this function returns.
    auto entry = reinterpret_cast<AppEntry>(library.resolve("pelnari_app_main"));
    if (!entry) {
        std::fprintf(stderr, "pelnari_chat: cannot start the application library: %s\n",
                     qPrintable(library.errorString()));
        return false;
    }
    entry(&m_engine);
    return true;
}

int HostSession::exec() {
    // Only the main window's closing ends the loop, not the last of any window.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return QCoreApplication::exec();
}

void HostSession::bringToFront() {
    if (!m_mainWindow || !m_mainWindow->isVisible())
        return;
    // A maximised window stays maximised; only a minimised one comes back.
    if (m_mainWindow->windowStates() & Qt::WindowMinimized)
        m_mainWindow->setWindowStates(m_mainWindow->windowStates() & ~Qt::WindowMinimized);
    m_mainWindow->raise();
    m_mainWindow->requestActivate();
}

void HostSession::adoptMainWindow(QObject* root) {
    // The cast gives null for a null root and for one that is not a window. Once a window is
    // adopted, later ones are ignored, so closing them does not end the program.
    auto* window = qobject_cast<QWindow*>(root);
    if (!window || m_mainWindow)
        return;
    m_mainWindow = window;
    window->installEventFilter(this);
    m_windowGone = std::make_unique<WindowGoneFilter>(
        window, [] { QCoreApplication::exit(exitCodes::normalEnd); });
    QCoreApplication::instance()->installNativeEventFilter(m_windowGone.get());
#ifdef Q_OS_WIN
    // winId() creates the native window if there is none yet, so there is a handle to place.
    placeNativeWindow(reinterpret_cast<void*>(window->winId()), windowRequest::logical);
#endif
    // Emitted last, so listeners find mainWindow() set and both filters installed.
    emit mainWindowCreated(window);
}

bool HostSession::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_mainWindow && event->type() == QEvent::Close) {
        // Looked at once the close has run: the application may have refused it.
        QTimer::singleShot(0, this, [this] {
            if (!m_mainWindow || !m_mainWindow->isVisible())
                QCoreApplication::exit(exitCodes::normalEnd);
        });
    }
    // The base returns false, so the window still receives the close event and can refuse it.
    return QObject::eventFilter(watched, event);
}
