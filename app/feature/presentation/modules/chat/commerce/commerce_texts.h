#pragma once

class AppLocalizations;

// The texts of the commerce panels: the mounted app root's language, Indonesian without one.
const AppLocalizations& commerceTexts();
