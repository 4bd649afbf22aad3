/*
 * Holds the program-wide script notify hook, unset until something assigns it.
 */
#include "Animation/AnimNotifyHooks.h"

TFunction<void(USkeletalMeshComponent* MeshComp, FName NotifyName)> FAnimNotifyHooks::ScriptNotify;
