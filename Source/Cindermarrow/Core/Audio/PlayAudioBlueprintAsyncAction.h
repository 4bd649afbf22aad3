#pragma once

#include "Kismet/BlueprintAsyncActionBase.h"
#include "Core/Audio/AudioTrack.h"
#include "Delegates/DelegateCombinations.h"
#include "PlayAudioBlueprintAsyncAction.generated.h"

/** Raised when the node's sounds have finished or were cancelled. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(DonePlayingOutputPin);

/** Latent node that plays audio components into a track and reports when they are done. */
UCLASS()
class CINDERMARROW_API UPlayAudioBlueprintAsyncAction : public UBlueprintAsyncActionBase
{
	GENERATED_BODY()
};
