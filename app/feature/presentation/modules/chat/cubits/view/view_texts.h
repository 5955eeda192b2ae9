#pragma once

#include <QString>

struct RequestFailure;

// The failure text of the saved-view operations: the server's text (empty when it sent none),
// else the fixed text of an unknown problem.
QString viewFailedText(const RequestFailure& failure);
