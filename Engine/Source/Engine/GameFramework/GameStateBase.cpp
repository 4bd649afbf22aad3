/*
 * Both queries read the world on demand and give false or zero when there is none.
 */
#include "GameFramework/GameStateBase.h"

#include "Engine/World.h"

bool AGameStateBase::HasBegunPlay() const
{
	const UWorld* World = GetWorld();
	return World && World->HasBegunPlay();
}

float AGameStateBase::GetServerWorldTimeSeconds() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetTimeSeconds() : 0.f;
}
