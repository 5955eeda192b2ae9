#pragma once

#include <QString>

namespace page_moves {

// Replaces every page by `route` once the current event is done: the page that asks is
// usually in the middle of one of its holders' signals, and replacing it destroys it.
void replaceStackSoon(const QString& route);

// The onboarding wizard's route, or the home frame's while this build has no wizard.
QString onboardingOrHome();

} // namespace page_moves
