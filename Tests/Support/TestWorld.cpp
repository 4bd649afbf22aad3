/*
 * Runs a game engine for the length of a test, then restores the previous global one. The getters
 * ask the engine on each call, so they follow level changes, and game mode, controller and pawn
 * come back null without a world.
 */
#include "TestWorld.h"

#include "Engine/Engine.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"

#include <cmath>

FTestWorld::FTestWorld(const FTestWorldOptions& Options)
	: PreviousEngine(GEngine)
{
	// The seed and classes are set before Init and LoadMap so that both run with them.
	Engine = UGameEngine::Create();
	Engine->Seed = Options.Seed;
	Engine->GameInstanceClass = Options.GameInstanceClass;
	Engine->DefaultGameModeClass = Options.GameModeClass;
	Engine->Init();
	Engine->LoadMap(Options.Map, Error);
}

FTestWorld::~FTestWorld()
{
	Engine->Shutdown();
	Engine->MarkPendingKill();
	GEngine = PreviousEngine;
}

UWorld* FTestWorld::GetWorld() const
{
	return Engine->GetGameWorld();
}

UGameInstance* FTestWorld::GetGameInstance() const
{
	return Engine->GetGameInstance();
}

AGameModeBase* FTestWorld::GetGameMode() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetAuthGameMode() : nullptr;
}

APlayerController* FTestWorld::GetPlayerController() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetFirstPlayerController() : nullptr;
}

APawn* FTestWorld::GetPawn() const
{
	const APlayerController* Controller = GetPlayerController();
	return Controller ? Controller->GetPawn() : nullptr;
}

void FTestWorld::Tick(int32 Frames)
{
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		Engine->Tick(FrameSeconds);
	}
}

void FTestWorld::TickSeconds(float Seconds)
{
	Tick(FramesFor(Seconds));
}

// At 90 frames a second, 0.1 s gives ceil(8.999) = 9 frames and 0.105 s gives ceil(9.449) = 10;
// zero seconds gives none.
int32 FTestWorld::FramesFor(float Seconds)
{
	// A hair under a whole frame still needs that frame; float noise above a whole count does not add one.
	return static_cast<int32>(std::ceil(Seconds / FrameSeconds - 1e-3f));
}
