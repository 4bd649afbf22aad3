#include "AudioDevice.h"

#include "Components/AudioComponent.h"
#include "Engine/World.h"

FAudioDevice::FAudioDevice(UWorld* InWorld)
	: World(InWorld)
{
	check(World);
	EndOfFrameHook = World->AddPhaseHook(EWorldPhase::EndOfFrame, [this](float) { Update(); });
}

FAudioDevice::~FAudioDevice()
{
	if (World && EndOfFrameHook != 0)
	{
		World->RemovePhaseHook(EndOfFrameHook);
	}
}

double FAudioDevice::GetAudioClock() const
{
	return World->GetRealTimeSeconds();
}

int32 FAudioDevice::GetNumActiveSounds() const
{
	int32 Count = 0;
	for (const UAudioComponent* Component : ActiveComponents)
	{
		Count += Component ? 1 : 0;
	}
	return Count;
}

void FAudioDevice::Update()
{
	const double Clock = GetAudioClock();
	// Components that start playing during the update (finished handlers may play) are checked from the next frame.
	const int32 Count = ActiveComponents.Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		UAudioComponent* Component = ActiveComponents[Index];
		if (!Component)
		{
			continue;
		}
		if (!IsValid(Component))
		{
			// Marked pending kill without leaving its world first: it simply goes quiet.
			ActiveComponents[Index] = nullptr;
			continue;
		}
		Component->UpdatePlayback(Clock);
	}
	ActiveComponents.RemoveAll([](const UAudioComponent* Component) { return Component == nullptr; });
}

void FAudioDevice::AddActiveComponent(UAudioComponent* Component)
{
	ActiveComponents.Add(Component);
}

void FAudioDevice::RemoveActiveComponent(UAudioComponent* Component)
{
	const int32 Index = ActiveComponents.Find(Component);
	if (Index != INDEX_NONE)
	{
		ActiveComponents[Index] = nullptr;
	}
}
