// Where a thread runs. The system starts a new thread on the processor of
// the thread that starts it and may leave it queued there for milliseconds
// while other processors stand idle; a thread that is to work beside its
// parent moves itself off the parent's processor as it starts.
#pragma once

namespace zarn {

// The processor the calling thread runs on, or -1 when the system does not
// tell.
int CurrentProcessor();

// Moves the calling thread to a processor other than `processor`, when its
// affinity allows another one, and then lets it run on every processor it
// could run on before. Nothing when it is not on that processor, or when it
// cannot move.
void MoveOffProcessor(int processor);

}  // namespace zarn
