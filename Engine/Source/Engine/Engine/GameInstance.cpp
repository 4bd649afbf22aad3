/*
 * Passes start-up and shut-down on to the content events and finds the first player controller
 * through the current world.
 */
#include "Engine/GameInstance.h"

#include "Engine/World.h"

void UGameInstance::Init()
{
	ReceiveInit();
}

void UGameInstance::Shutdown()
{
	ReceiveShutdown();
}

APlayerController* UGameInstance::GetFirstLocalPlayerController() const
{
	return World ? World->GetFirstPlayerController() : nullptr;
}
