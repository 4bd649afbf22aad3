#include "Core/AI/Tasks/BTTask_ShootPlayer.h"

UBTTask_ShootPlayer::UBTTask_ShootPlayer()
{
}
