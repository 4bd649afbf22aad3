#pragma once

#include "Core/Characters/BasicEnemy.h"
#include "Core/GameFramework/SlowMotionSetting.h"
#include "RollingSkull.generated.h"

/** A skull that rolls at its target and explodes. */
UCLASS()
class CINDERMARROW_API ARollingSkull : public ABasicEnemy
{
	GENERATED_BODY()

public:
	/** Slow motion this skull starts when it rolls into a slow-motion trigger. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FSlowMotionSetting SkullSlowMotionSetting;
};
