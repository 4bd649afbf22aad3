#include "Core/AI/Tasks/BTTask_ShootPlayer.h"
