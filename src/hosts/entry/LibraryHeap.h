#pragma once

namespace LibraryHeap {

/// [main] Called by DllMain as the process detaches the library: `unloading` is false at the end of the process,
/// when the system takes back all of it anyway.
void noteDetach(bool unloading);

}  // namespace LibraryHeap
