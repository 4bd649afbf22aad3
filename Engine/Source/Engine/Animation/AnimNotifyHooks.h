#pragma once

// Where notifies that name no function go. Content scripting installs the hook at start-up to fire the owner's
// {"Notify": name} triggers; without it such notifies do nothing.

#include "CoreMinimal.h"

class USkeletalMeshComponent;

struct ENGINE_API FAnimNotifyHooks
{
	/** Called as playback passes a named notify of the mesh's sequence. */
	static TFunction<void(USkeletalMeshComponent* MeshComp, FName NotifyName)> ScriptNotify;
};
