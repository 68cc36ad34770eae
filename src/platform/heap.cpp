#include "platform/heap.hpp"

#include <malloc.h>

#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"

namespace platform {

void TrimHeapBetweenScenes() {
#ifdef __GLIBC__
  engine::scenes::activeChanged.Add(engine::SceneRoot(), [](const std::string&) { malloc_trim(0); });
#endif
}

}  // namespace platform
