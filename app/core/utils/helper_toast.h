#pragma once

// Shows the error toast of a text id in the root navigator's language. Nothing is shown while
// no root is mounted.
void showHelperError(const char* textId);
