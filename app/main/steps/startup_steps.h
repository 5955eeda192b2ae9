#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class PreferenceStore;
class UrlSchemeRegistrar;

// Bodies of configuration steps, each in a file of its own.

// Forgets the update prompt's skipped version and last prompt, so every start may prompt.
// A preference that cannot be written is logged and the start goes on.
QCoro::Task<> resetUpdatePrompt();
void clearUpdatePrompt(PreferenceStore& preferences);

// Reads the program's version text for the crash-report release and the version labels.
QCoro::Task<> readPackageInformation();

// Registers the "pnchat" scheme for the current user so links reach this program. A system
// that refuses is logged and the start goes on: the app works, only links do not arrive.
QCoro::Task<> registerUrlScheme();
void registerPnchatScheme(UrlSchemeRegistrar& registrar, const QString& programPath);

// Settles the media backend of the video player before any player exists.
QCoro::Task<> prepareVideoPlayback();
