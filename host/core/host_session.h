#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QStringList>
#include <QWindow>
#include <memory>

class ProtocolHandlerPlugin;
class WindowGoneFilter;

// What the UI engine is started with: the folder of the application library and the
// arguments the application gets.
struct HostProject {
    QString dataFolder;
    QStringList entryArguments;

    // "data" beside the program.
    static HostProject besideProgram(QStringList entryArguments);
    QString applicationLibrary() const;
};

// The running instance: the UI engine with the application library, the plugins' native
// halves, the main window as the host asks for it (hidden, (10, 10), 900 x 600 logical pixels;
// the application shows it when its start-up is done) and the event loop, which ends when the
// main window is closed.
class HostSession : public QObject {
    Q_OBJECT
public:
    explicit HostSession(HostProject project, QObject* parent = nullptr);
    ~HostSession() override;

    ProtocolHandlerPlugin& protocolHandler() { return *m_protocolHandler; }
    QQmlApplicationEngine& engine() { return m_engine; }
    QWindow* mainWindow() const { return m_mainWindow; }

    // Loads the application library and calls its entry; false when either is missing.
    bool start();
    // Runs the event loop until the main window is closed; the process exit code.
    int exec();

    // A later start was handed over: a window that is already shown comes back from the task
    // bar and to the front; one still hidden is shown by the application when it is ready.
    void bringToFront();

signals:
    void mainWindowCreated(QWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adoptMainWindow(QObject* root);

    HostProject m_project;
    QQmlApplicationEngine m_engine;
    ProtocolHandlerPlugin* m_protocolHandler = nullptr;
    QPointer<QWindow> m_mainWindow;
    std::unique_ptr<WindowGoneFilter> m_windowGone;
};
