// The engine's everyday vocabulary, made available to the game without a prefix.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"
#include "engine/render/picture.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/global.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/templates.hpp"

namespace engine {
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class ParticleSystem;
class PointerTarget;
class Rect;
class ScrollView;
class SpriteRenderer;
class Text;
class TrailRenderer;
}  // namespace engine

namespace game {
using namespace engine;
}  // namespace game
