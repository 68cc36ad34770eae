#include "platform/heap.hpp"

#include <malloc.h>

#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"

namespace platform {

void TrimHeapBetweenScenes() {
#ifdef __GLIBC__
  // A fixed threshold: the allocator's own rises past every large block freed, and then keeps them in the heap.
  constexpr int kMappedFrom = 64 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  engine::scenes::activeChanged.Add(engine::SceneRoot(), [](const std::string&) { malloc_trim(0); });
#endif
}

}  // namespace platform
