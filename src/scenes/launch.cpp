#include "scenes/launch.hpp"
