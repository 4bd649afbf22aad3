#include "Core/Placeables/Trovak.h"
