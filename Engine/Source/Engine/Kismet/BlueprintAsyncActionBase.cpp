/*
 * Tracks an action's registration as a weak pointer and a flag, which registering and
 * SetReadyToDestroy set in opposite ways; neither destroys the action.
 */
#include "Kismet/BlueprintAsyncActionBase.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"

void UBlueprintAsyncActionBase::RegisterWithGameInstance(const UObject* WorldContextObject)
{
	UWorld* World = GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::ReturnNull)
	                        : (WorldContextObject ? WorldContextObject->GetWorld() : nullptr);
	// Without a world or game instance, the earlier registration and flag stay as they were.
	if (UGameInstance* GameInstance = World ? World->GetGameInstance() : nullptr)
	{
		RegisterWithGameInstance(GameInstance);
	}
}

void UBlueprintAsyncActionBase::RegisterWithGameInstance(UGameInstance* GameInstance)
{
	if (GameInstance)
	{
		RegisteredWithGameInstance = GameInstance;
		bReadyToDestroy = false;
	}
}

void UBlueprintAsyncActionBase::SetReadyToDestroy()
{
	RegisteredWithGameInstance.Reset();
	bReadyToDestroy = true;
}
