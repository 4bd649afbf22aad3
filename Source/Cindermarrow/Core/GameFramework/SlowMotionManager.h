#pragma once

#include "GameFramework/Actor.h"
#include "Core/GameFramework/SlowMotionSetting.h"
#include "SlowMotionManager.generated.h"

/** Eases the world's time dilation for slow motion while keeping the player in real time. */
UCLASS()
class CINDERMARROW_API ASlowMotionManager : public AActor
{
	GENERATED_BODY()
};
