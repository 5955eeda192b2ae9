/*
 * Defines the logging category, which logging rules address as "pelnari.channels".
 */
#include "cubits/channel/channel_log.h"

Q_LOGGING_CATEGORY(lcChannels, "pelnari.channels")
