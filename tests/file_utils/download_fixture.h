#pragma once

#include "core/services/ui_context.h"
#include "fake_backend.h"
#include "l10n/app_localizations.h"
#include "seed_folder.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

// The fake backend on 127.0.0.1 (its "files/" pictures are public), a network manager, a
// mounted English root that records toasts, and a folder of the test's own.
struct DownloadFixture {
    DownloadFixture() {
        if (!backend.loadSeed(bundledSeedFolder()) || backend.start() == 0)
            qFatal("fake backend did not start");
        UiContext::instance().mount(&root);
        UiContext::instance().setLocalizations(english.get());
    }
    ~DownloadFixture() {
        UiContext::instance().setLocalizations(nullptr);
        UiContext::instance().unmount(&root);
    }

    QString url(const QString& path) const { return backend.baseUrl().toString() + path; }
    QString path(const QString& name) const { return folder.filePath(name); }
    QStringList toastTexts() const {
        QStringList texts;
        for (const QList<QVariant>& toast : toasts)
            texts.append(toast.at(1).toString());
        return texts;
    }

    FakeBackend backend;
    QNetworkAccessManager network;
    QTemporaryDir folder;
    QObject root;
    std::unique_ptr<AppLocalizations> english = AppLocalizations::lookup(QStringLiteral("en"));
    QSignalSpy toasts{&UiContext::instance().toasts(), &ToastRequests::toastRequested};
};
