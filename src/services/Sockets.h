#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The few socket calls of the installer download, as thin as the platform allows. Every call that could wait on the
// network has a time limit, so that a caller can look at its stop flag between two calls.
namespace Plinx::Net {

/// A `SOCKET` of Windows.
using Socket = std::uintptr_t;
inline constexpr Socket kNoSocket = ~Socket{0};

using Address = std::array<uint8_t, 4>;

/// [any] Readies the socket library for the calling thread's work; pair each success with `release`. The library is
/// never started while a module is being loaded.
bool acquire();
void release();

/// [any] The first IPv4 address of the host. Cannot be interrupted.
std::optional<Address> resolve(const char* host);
/// [any] A TCP stream socket, or `kNoSocket`.
Socket openStream();
/// [any] Starts a connection without waiting for it.
bool beginConnect(Socket socket, const Address& address, uint16_t port);

enum class Wait { kReady, kTimedOut, kFailed };
/// [any] Until the connection that `beginConnect` started is made or has failed.
Wait waitConnected(Socket socket, int milliseconds);
/// [any] Until a receive would not wait.
Wait waitReadable(Socket socket, int milliseconds);

/// [any] Sends the bytes; false unless all went.
bool sendAll(Socket socket, const char* data, int size);
/// [any] Bytes received, 0 when the peer has closed the connection, -1 on an error. Waits when nothing has come.
int receive(Socket socket, char* data, int size);

/// [any] Wakes whoever waits on the socket; it stays open.
void shutdownBoth(Socket socket);
/// [any]
void close(Socket socket);

}  // namespace Plinx::Net
