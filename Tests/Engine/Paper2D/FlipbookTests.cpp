/*
 * Checks flipbook timing at two levels: the asset's own mapping from frames to sprites, and a
 * component's playback as a test world ticks. The two helpers build a fixed asset and a registered
 * component, so the expected positions all derive from four frames at ten a second. Playback time
 * advances with the world, which is why the tests tick it between setting a flipbook and reading
 * the position.
 */
#include "GameFramework/Actor.h"
#include "PaperFlipbook.h"
#include "PaperFlipbookComponent.h"
#include "PaperSprite.h"
#include "Support/TestWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** Four frames at 10 a second: the sprites A, B, B, C (B has a run of two). */
	UPaperFlipbook* MakeFlipbook(TArray<UPaperSprite*>& OutSprites)
	{
		UPaperFlipbook* Flipbook = NewObject<UPaperFlipbook>(GetTransientPackage(), UPaperFlipbook::StaticClass());
		Flipbook->FramesPerSecond = 10.f;
		for (const int32 Run : { 1, 2, 1 })
		{
			UPaperSprite* Sprite = NewObject<UPaperSprite>(GetTransientPackage(), UPaperSprite::StaticClass());
			OutSprites.Add(Sprite);
			Flipbook->KeyFrames.Add({ Sprite, Run });
		}
		return Flipbook;
	}

	// The component must be registered before the world can tick it; its owner is a spawned actor
	// so that it belongs to that world.
	UPaperFlipbookComponent* MakeComponent(FTestWorld& World)
	{
		AActor* Owner = World.Spawn<AActor>();
		UPaperFlipbookComponent* Component = NewObject<UPaperFlipbookComponent>(Owner, UPaperFlipbookComponent::StaticClass());
		Component->RegisterComponent();
		return Component;
	}
}

TEST(FlipbookTests, KeyFramesRunForTheirFramesAtTheRate)
{
	TArray<UPaperSprite*> Sprites;
	const UPaperFlipbook* Flipbook = MakeFlipbook(Sprites);
	EXPECT_EQ(Flipbook->GetNumFrames(), 4);
	EXPECT_FLOAT_EQ(Flipbook->GetTotalDuration(), 0.4f);
	// Sprites[1] fills frames 1 and 2 because its run is two, and frame 4, one past the end, must
	// give null.
	const UPaperSprite* Expected[] = { Sprites[0], Sprites[1], Sprites[1], Sprites[2], nullptr };
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		EXPECT_EQ(Flipbook->GetSpriteAtFrame(Frame), Expected[Frame]) << "frame " << Frame;
	}
}

TEST(FlipbookTests, PlaybackAdvancesInTheTickAndLoopsOrStopsAtTheEnd)
{
	for (const bool bLooping : { true, false })
	{
		SCOPED_TRACE(bLooping ? "looping" : "once");
		FTestWorld World;
		TArray<UPaperSprite*> Sprites;
		UPaperFlipbook* Flipbook = MakeFlipbook(Sprites);
		UPaperFlipbookComponent* Component = MakeComponent(World);
		Component->SetLooping(bLooping);
		ASSERT_TRUE(Component->SetFlipbook(Flipbook));
		EXPECT_FALSE(Component->SetFlipbook(Flipbook)) << "the flipbook shown already";

		// Half a second overshoots the 0.4 second length by 0.1: looping wraps to 0.1, which is
		// frame 1, while a single play clamps to 0.4 and stays on frame 3.
		World.TickSeconds(0.5f);
		if (bLooping)
		{
			EXPECT_NEAR(Component->GetPlaybackPosition(), 0.1f, 1e-4f);
			EXPECT_EQ(Component->GetPlaybackPositionInFrames(), 1);
			EXPECT_TRUE(Component->IsPlaying());
		}
		else
		{
			EXPECT_FLOAT_EQ(Component->GetPlaybackPosition(), 0.4f);
			EXPECT_EQ(Component->GetPlaybackPositionInFrames(), 3) << "the last frame holds";
			EXPECT_FALSE(Component->IsPlaying());
		}

		Component->PlayFromStart();
		EXPECT_EQ(Component->GetPlaybackPosition(), 0.f);
		// Nine ticks are expected to reach 0.1, so a tick is 1/90 second; had the nine after Stop
		// counted too, the position would be 0.2.
		World.Tick(9);
		Component->Stop();
		World.Tick(9);
		EXPECT_NEAR(Component->GetPlaybackPosition(), 0.1f, 1e-4f) << "a stopped flipbook holds its frame";
		EXPECT_FALSE(Component->IsPlaying());
	}
}

TEST(FlipbookTests, ANullFlipbookShowsNothingAndANewOneStartsFromItsFirstFrame)
{
	FTestWorld World;
	TArray<UPaperSprite*> Sprites;
	UPaperFlipbook* Flipbook = MakeFlipbook(Sprites);
	UPaperFlipbookComponent* Component = MakeComponent(World);
	ASSERT_TRUE(Component->SetFlipbook(Flipbook));
	// Moves playback off zero first, otherwise the zero checked after the flipbook is set again
	// would prove nothing.
	World.Tick(20);
	ASSERT_GT(Component->GetPlaybackPosition(), 0.f);

	EXPECT_TRUE(Component->SetFlipbook(nullptr));
	World.Tick(5);
	EXPECT_EQ(Component->GetFlipbook(), nullptr);
	EXPECT_EQ(Component->GetPlaybackPositionInFrames(), 0);
	EXPECT_FLOAT_EQ(Component->GetFlipbookLength(), 0.f);

	EXPECT_TRUE(Component->SetFlipbook(Flipbook));
	EXPECT_EQ(Component->GetPlaybackPosition(), 0.f);
}
