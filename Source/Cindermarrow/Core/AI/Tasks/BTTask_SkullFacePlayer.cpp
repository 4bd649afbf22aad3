#include "Core/AI/Tasks/BTTask_SkullFacePlayer.h"

UBTTask_SkullFacePlayer::UBTTask_SkullFacePlayer()
{
}
