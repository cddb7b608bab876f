#pragma once

namespace Moxel {

/// Keeps OLE initialised on the thread that makes it. It undoes only an initialisation that succeeded, and only on that
/// thread: anything else would take away one of the host's own. Defined by the platform.
class OleScope {
public:
    OleScope();
    ~OleScope();
    OleScope(const OleScope&) = delete;
    OleScope& operator=(const OleScope&) = delete;

private:
    unsigned long initialisedThread = 0;
};

}  // namespace Moxel
