/*
 * Keeps a playback time in seconds that the tick moves forward, and works out the frame from it on
 * request. Swapping the flipbook rewinds that time but leaves the playing state alone.
 */
#include "PaperFlipbookComponent.h"

#include "Math/UnrealMathUtility.h"
#include "PaperFlipbook.h"

UPaperFlipbookComponent::UPaperFlipbookComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

bool UPaperFlipbookComponent::SetFlipbook(UPaperFlipbook* NewFlipbook)
{
	if (NewFlipbook == SourceFlipbook)
	{
		return false;
	}
	SourceFlipbook = NewFlipbook;
	AccumulatedTime = 0.f;
	return true;
}

void UPaperFlipbookComponent::Play()
{
	bPlaying = true;
}

void UPaperFlipbookComponent::PlayFromStart()
{
	AccumulatedTime = 0.f;
	bPlaying = true;
}

void UPaperFlipbookComponent::Stop()
{
	bPlaying = false;
}

int32 UPaperFlipbookComponent::GetPlaybackPositionInFrames() const
{
	if (!SourceFlipbook)
	{
		return 0;
	}
	const int32 LastFrame = FMath::Max(SourceFlipbook->GetNumFrames() - 1, 0);
	// The clamp matters at the end of a play: 30 frames at 15 fps stop at 2 s, which gives 30,
	// held to frame 29.
	return FMath::Clamp(FMath::FloorToInt(AccumulatedTime * SourceFlipbook->FramesPerSecond), 0, LastFrame);
}

float UPaperFlipbookComponent::GetFlipbookLength() const
{
	return SourceFlipbook ? SourceFlipbook->GetTotalDuration() : 0.f;
}

void UPaperFlipbookComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bPlaying || !SourceFlipbook)
	{
		return;
	}
	const float Length = SourceFlipbook->GetTotalDuration();
	AccumulatedTime += DeltaTime;
	// Handled first, as Fmod needs a nonzero length.
	if (Length <= 0.f)
	{
		AccumulatedTime = 0.f;
	}
	else if (bLooping)
	{
		// Keeps the overshoot: 2.1 s into a 2 s loop continues at 0.1 s.
		AccumulatedTime = FMath::Fmod(AccumulatedTime, Length);
	}
	else if (AccumulatedTime >= Length)
	{
		AccumulatedTime = Length;
		bPlaying = false;
	}
}
