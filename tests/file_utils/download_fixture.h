/*
 * Sets up what a download test needs around it and takes it back in the destructor, because
 * UiContext and CustomToast are singletons shared with the tests that run later. Toast messages
 * are copied as they appear, so a test can still read one that has gone.
 */
#pragma once

#include "core/services/ui_context.h"
#include "fake_backend.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "l10n/app_localizations.h"
#include "seed_folder.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <memory>

// The fake backend on 127.0.0.1 (its "files/" pictures are public), a network manager, a
// mounted English root, the toasts shown, and a folder of the test's own.
struct DownloadFixture {
    DownloadFixture() {
        // A constructor cannot return a failure, so a backend that does not start ends the whole
        // run.
        if (!backend.loadSeed(bundledSeedFolder()) || backend.start() == 0)
            qFatal("fake backend did not start");
        UiContext::instance().mount(&root);
        UiContext::instance().setLocalizations(english.get());
        CustomToast& toast = CustomToast::instance();
        // Dismissed before connecting, so a toast left from an earlier test is not recorded.
        toast.dismiss();
        QObject::connect(&toast, &CustomToast::toastChanged, &root, [this, &toast] {
            if (toast.showing())
                shownToasts.append(toast.message());
        });
    }
    ~DownloadFixture() {
        CustomToast::instance().dismiss();
        // The context was given a plain pointer to the texts, so it is cleared before `english` is
        // destroyed.
        UiContext::instance().setLocalizations(nullptr);
        UiContext::instance().unmount(&root);
    }

    QString url(const QString& path) const { return backend.baseUrl().toString() + path; }
    QString path(const QString& name) const { return folder.filePath(name); }
    QStringList toastTexts() const { return shownToasts; }

    FakeBackend backend;
    QNetworkAccessManager network;
    QTemporaryDir folder;
    QObject root;
    std::unique_ptr<AppLocalizations> english = AppLocalizations::lookup(QStringLiteral("en"));
    QStringList shownToasts;
};
