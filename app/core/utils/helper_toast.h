#pragma once

#include <QString>

class AppLocalizations;

// The texts of the root navigator's language; none while no root is mounted, and then the
// helpers show nothing.
const AppLocalizations* helperTexts();

// Shows an error toast on the root navigator.
void showHelperError(const QString& text);
