#include "base/ProcessorPlacement.h"

#include <sched.h>

namespace zarn {

int CurrentProcessor() { return sched_getcpu(); }

void MoveOffProcessor(int processor) {
  if (processor < 0 || processor >= CPU_SETSIZE || CurrentProcessor() != processor) return;
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  cpu_set_t others = allowed;
  CPU_CLR(processor, &others);
  if (CPU_COUNT(&others) == 0) return;
  // Leaving the processor out moves the thread at once; the second call
  // only widens what it may run on again, and leaves it where it is now.
  if (sched_setaffinity(0, sizeof others, &others) == 0) sched_setaffinity(0, sizeof allowed, &allowed);
}

}  // namespace zarn
