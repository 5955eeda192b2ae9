#pragma once

class QObject;

// The process locator is torn down when the application is about to quit, unless a last user
// is named here: then once `lastUser` is destroyed, and no earlier. The UI engine is the last
// user: the state holders it owns use services until their end, and it destroys them after
// the event loop has ended. `lastUser` must end before the application object does.
void releaseProcessLocatorAfter(QObject* lastUser);
