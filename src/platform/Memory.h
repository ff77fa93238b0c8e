// Handing freed memory back to the system after a burst of large temporary pictures.
#pragma once

namespace vx {

// Returns the free pages of the heap to the system. The first drawing of the windows decodes,
// converts and blurs pictures in scratch images; once freed, the heap would keep them for reuse
// and the game would go on holding them.
void releaseFreedMemory();

} // namespace vx
