/*
 * Supports the audio and enabler tests with a listener that counts a latent node's two outcomes
 * and can start another sound from inside an event, and with two enabler owners that differ in
 * whether they can tick.
 */
#include "AudioTestTypes.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Audio/PlayAudioBlueprintAsyncAction.h"
#include "Engine/World.h"
#include "Placeables/Scenery/ScriptingActorEnablerComponent.h"

void UAudioTestListener::Watch(UPlayAudioBlueprintAsyncAction* Action)
{
	Action->DonePlayingOutputPin.AddDynamic(this, &UAudioTestListener::HandleDone);
	Action->CancelledPlayingOutputPin.AddDynamic(this, &UAudioTestListener::HandleCancelled);
}

void UAudioTestListener::HandleDone()
{
	++DoneCount;
	const UWorld* World = GetWorld();
	// Without a world the time becomes -1, the same as before any done output, so DoneCount is
	// what tells the two apart.
	DoneAt = World ? World->GetRealTimeSeconds() : -1.0;
}

void UAudioTestListener::HandleCancelled()
{
	++CancelledCount;
}

void UAudioTestListener::PlayNextIntoTrack()
{
	TArray<UAudioComponent*> Components{Next};
	AAudioManager::Play(Components, NextTrack, 0.f);
}

AEnablerTestActor::AEnablerTestActor()
{
	PrimaryActorTick.bCanEverTick = true;
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	ScriptingActorEnabler = CreateDefaultSubobject<UScriptingActorEnablerComponent>(TEXT("ScriptingActorEnabler"));
	ScriptingActorEnabler->SetupAttachment(Root);
	ScriptingActorEnabler->SetRelativeLocation(FVector(0.f, 0.f, 50.f));
}

AEnablerTestStillActor::AEnablerTestStillActor()
{
	// Overrides the true set by the base constructor, which runs first; the root and enabler it
	// created remain.
	PrimaryActorTick.bCanEverTick = false;
}
