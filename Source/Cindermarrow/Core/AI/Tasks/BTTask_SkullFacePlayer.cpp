#include "Core/AI/Tasks/BTTask_SkullFacePlayer.h"
