#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// Where the application hears of "pnchat" links: the one the program was started with
// (`initialLink`), and each one that a later start of the program hands to this instance
// (`linkReceived`). Sign-in and channel screens listen to it, from C++ or as the QML singleton
// LinkSource.
class LinkSource : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl initialLink READ initialLink NOTIFY initialLinkChanged)
public:
    static constexpr char scheme[] = "pnchat";

    static LinkSource& instance();
    explicit LinkSource(QObject* parent = nullptr);

    // The first argument that is a "pnchat" link, or an empty URL.
    static QUrl linkIn(const QStringList& arguments);

    QUrl initialLink() const { return m_initialLink; }

    // Takes the launch arguments and the later starts from the host's protocol-handler plugin
    // among `engine`'s children. False when there is none (the library runs without the host).
    bool listenTo(QObject* engine);

    // One later start's arguments: its link, if it has one, is announced.
    Q_INVOKABLE void receiveLaunch(const QStringList& arguments);

signals:
    void linkReceived(const QUrl& link);
    void initialLinkChanged();

private:
    QUrl m_initialLink;
};
