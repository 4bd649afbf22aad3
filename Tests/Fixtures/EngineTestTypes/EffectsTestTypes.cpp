/*
 * Turns finished events of audio and particle components into strings that a test compares in
 * order. Watch binds the two audio handlers and remembers the component; the particle handler is
 * not bound by it. The replay and restart counters let a handler start its component again from
 * inside the event.
 */
#include "EffectsTestTypes.h"

#include "Components/AudioComponent.h"
#include "Components/SceneComponent.h"
#include "Particles/ParticleSystemComponent.h"

AEffectsTestActor::AEffectsTestActor()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	Audio = CreateDefaultSubobject<UAudioComponent>(TEXT("Audio"));
	Audio->SetupAttachment(Root);
	Effect = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("Effect"));
	Effect->SetupAttachment(Root);
}

void UEffectsTestListener::Watch(UAudioComponent* Component)
{
	Audio = Component;
	Component->OnAudioFinished.AddDynamic(this, &UEffectsTestListener::HandleAudioFinished);
	Component->OnAudioFinishedNative.AddUObject(this, &UEffectsTestListener::HandleAudioFinishedNative);
}

void UEffectsTestListener::HandleAudioFinished()
{
	Heard.Add(FString::Printf(TEXT("audio playing=%d valid=%d"), Audio && Audio->IsPlaying() ? 1 : 0, IsValid(Audio) ? 1 : 0));
	// The count drops before Play, so a finish raised from within Play already sees the lower
	// value. With ReplaysLeft at 2, three finishes give two replays.
	if (Audio && ReplaysLeft > 0)
	{
		--ReplaysLeft;
		Audio->Play();
	}
}

void UEffectsTestListener::HandleAudioFinishedNative(UAudioComponent* Component)
{
	Heard.Add(TEXT("native ") + (Component ? Component->GetName() : FString(TEXT("null"))));
}

void UEffectsTestListener::HandleSystemFinished(UParticleSystemComponent* PSystem)
{
	// A null system is written as "system null active=0 valid=0".
	Heard.Add(FString::Printf(TEXT("system %s active=%d valid=%d"), PSystem ? *PSystem->GetName() : TEXT("null"), PSystem && PSystem->IsActive() ? 1 : 0, IsValid(PSystem) ? 1 : 0));
	if (PSystem && SystemRestartsLeft > 0)
	{
		--SystemRestartsLeft;
		PSystem->ActivateSystem();
	}
}
