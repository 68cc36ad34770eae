#include "platform/heap.hpp"

#include <malloc.h>

#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"

namespace platform {

void TrimHeapBetweenScenes() {
#ifdef __GLIBC__
  // Fixed thresholds: the allocator's own rise past every large block freed, and then keep them in the heap. Blocks
  // from 128 KiB are mapped and go back whole when freed; the 64 KiB blocks that the graphics driver takes and frees
  // every frame stay in the heap, which would otherwise map and unmap each of them.
  constexpr int kMappedFrom = 128 * 1024;
  // So that a frame's blocks, freed at the heap's top, do not shrink it only for the next frame to grow it again.
  // Scene changes give back all that is free.
  constexpr int kTrimmedFrom = 4 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  mallopt(M_TRIM_THRESHOLD, kTrimmedFrom);
  engine::scenes::activeChanged.Add(engine::SceneRoot(), [](const std::string&) { malloc_trim(0); });
#endif
}

}  // namespace platform
