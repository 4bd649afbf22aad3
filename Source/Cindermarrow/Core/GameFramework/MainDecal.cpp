#include "Core/GameFramework/MainDecal.h"
