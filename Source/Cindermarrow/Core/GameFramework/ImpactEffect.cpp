#include "Core/GameFramework/ImpactEffect.h"
