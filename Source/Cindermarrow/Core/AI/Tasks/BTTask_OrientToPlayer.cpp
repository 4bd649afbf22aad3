#include "Core/AI/Tasks/BTTask_OrientToPlayer.h"

UBTTask_OrientToPlayer::UBTTask_OrientToPlayer()
{
}
