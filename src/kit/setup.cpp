#include "kit/setup.hpp"
