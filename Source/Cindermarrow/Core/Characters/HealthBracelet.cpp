#include "Core/Characters/HealthBracelet.h"
