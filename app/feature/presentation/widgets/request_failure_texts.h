#pragma once

#include "core/abstract/request_failure.h"

#include <QString>

// The general texts of a failed request in the current language; the app root installs them
// as the failures' text source.
QString requestFailureText(RequestFailureText text);
