#pragma once

// Process-wide TLS settings under which every HTTP client of the process is created:
// platform defaults with standard server-certificate validation.
void installHttpSettings();
