#include "services/Sockets.h"

#include <winsock2.h>
#include <ws2tcpip.h>

// The client library would start Winsock from a static initialiser, under the loader lock. Each query starts it
// itself instead, on its own thread.
#define WSAStartup(version, data) (static_cast<void>(version), static_cast<void>(data), -1)
#define WSACleanup() static_cast<void>(0)
#include <httplib.h>
#undef WSAStartup
#undef WSACleanup

#include "services/HttplibQuery.h"
