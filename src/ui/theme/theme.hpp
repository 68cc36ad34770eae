// The whole widget kit, for layouts.
#pragma once

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/layout.hpp"
#include "ui/theme/buttons.hpp"
#include "ui/theme/dialog.hpp"
#include "ui/theme/displays.hpp"
#include "ui/theme/effects.hpp"
#include "ui/theme/fields.hpp"
#include "ui/theme/labels.hpp"
#include "ui/theme/order.hpp"
#include "ui/theme/palette.hpp"
#include "ui/theme/surfaces.hpp"
