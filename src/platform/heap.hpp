// Keeps the process from sitting on memory that it has freed.
#pragma once

namespace platform {

// For the rest of the current run. Building a location leaves megabytes of holes that the allocator would keep.
void TrimHeapBetweenScenes();

}  // namespace platform
