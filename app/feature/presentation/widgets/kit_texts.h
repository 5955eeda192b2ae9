#pragma once

class AppLocalizations;

// The texts of the app's current locale for the kit's C++ rules; Indonesian, the default
// language, while no locale is installed yet.
const AppLocalizations& kitTexts();
