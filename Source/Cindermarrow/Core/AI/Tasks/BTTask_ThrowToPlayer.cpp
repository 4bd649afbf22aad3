#include "Core/AI/Tasks/BTTask_ThrowToPlayer.h"

UBTTask_ThrowToPlayer::UBTTask_ThrowToPlayer()
{
}
