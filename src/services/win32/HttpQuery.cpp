#include "services/Sockets.h"

#include <winsock2.h>
#include <ws2tcpip.h>

// The client library would start Winsock from a static initialiser, under the loader lock. Each query starts it
// itself instead, on its own thread.
#define WSAStartup(version, data) (static_cast<void>(version), static_cast<void>(data), -1)
#define WSACleanup() static_cast<void>(0)
// It also includes <iostream>, which it does not use, and whose initialiser of the standard streams would run at every
// load, under the loader lock, and keep four handles of the loading thread at every unload.
#define _GLIBCXX_IOSTREAM 1
#include <httplib.h>
#undef WSAStartup
#undef WSACleanup

#include "services/HttplibQuery.h"
