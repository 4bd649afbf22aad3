// The latent audio node and the pooled audio actor: what each factory collects, when the node is done, stop-track
// nodes, what it does without its services, an emitter's way back into its sound's pool, and a done output that a
// reused pooled emitter neither holds up nor raises again.

#include "Animation/SkeletalMeshActor.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Audio/CustomAudioComponent.h"
#include "Core/Audio/PlayAudioBlueprintAsyncAction.h"

#include "AudioTest.h"

#include <functional>

namespace
{
	using PlayAudioActionTest = FAudioTest;
}

TEST_F(PlayAudioActionTest, TheAudioActorIsASilentNeverTickingEmitter)
{
	// Read from the class defaults, so this holds for each emitter a pool spawns and needs no
	// world.
	const AAudioActor* Defaults = GetDefault<AAudioActor>();
	ASSERT_NE(Defaults->AudioComponent, nullptr);
	EXPECT_EQ(Defaults->AudioComponent->GetFName(), FName("Audio"));
	EXPECT_EQ(Defaults->GetRootComponent(), Defaults->AudioComponent);
	EXPECT_FALSE(Defaults->AudioComponent->bAutoActivate) << "a pooled emitter must not start while it is filled";
	EXPECT_FALSE(Defaults->PrimaryActorTick.bCanEverTick);
	EXPECT_FALSE(Defaults->AudioComponent->PrimaryComponentTick.bCanEverTick);

	// Filled with a sound, an emitter waits without playing.
	USoundBase* Sound = MakeSound(1.f);
	// Filling the pool spawns two emitters that already belong to the sound, yet the audio device
	// must count none as active.
	SpawnPools({{Sound, 2}});
	EXPECT_EQ(World->GetAudioDevice()->GetNumActiveSounds(), 0);
}

TEST_F(PlayAudioActionTest, AnEmitterReturnsToItsSoundsPoolWhereverItCameFrom)
{
	USoundBase* Pooled = MakeSound(0.3f);
	// The sound's own pool exists but is empty, and the general pool holds the only emitter. The
	// emitter therefore comes from one pool and can be seen to return to the other.
	SpawnPools({{Pooled, 0}}, 1);
	AAudioActor* Emitter = APoolManager::GetAudioActorFromPool(Pooled);
	ASSERT_NE(Emitter, nullptr) << "an empty sound pool falls back to the general pool";
	Emitter->AudioComponent->Play();
	TickSeconds(0.4f);
	EXPECT_TRUE(Emitter->IsHidden()) << "back in a pool when its sound ended";
	// This must come before the next check. A sound without a pool is served from the general
	// pool, so it would be handed the emitter if that had gone back there.
	EXPECT_NE(APoolManager::GetAudioActorFromPool(MakeSound(1.f)), Emitter) << "the general pool gave it up";
	EXPECT_EQ(APoolManager::GetAudioActorFromPool(Pooled), Emitter) << "its sound's pool has it now";
}

TEST_F(PlayAudioActionTest, TheNodeIsDoneOnceItsLongestSoundHasFinished)
{
	SpawnAudioManager();
	SpawnPools({});
	// The longest sound stands neither first nor last, so a node that waited for either end of the
	// list would be done too early.
	TArray<USoundBase*> Sounds{MakeSound(0.2f), nullptr, MakeSound(0.6f), MakeSound(0.4f)};
	UPlayAudioBlueprintAsyncAction* Action = UPlayAudioBlueprintAsyncAction::PlaySounds(World, Sounds, EAudioTrack::AT_SFX_1, 0.f);
	// Watched before it is activated, because a node with nothing to play raises its output inside
	// Activate.
	Listener->Watch(Action);
	Action->Activate();
	EXPECT_EQ(World->GetAudioDevice()->GetNumActiveSounds(), 3) << "a null sound is left out";
	EXPECT_EQ(Layers(EAudioTrack::AT_SFX_1).Num(), 3);
	// At 0.5 s the sounds of 0.2 s and 0.4 s have ended and the one of 0.6 s has not, so the node
	// must still wait.
	TickSeconds(0.5f);
	EXPECT_EQ(Listener->DoneCount, 0);
	TickSeconds(0.2f);
	EXPECT_EQ(Listener->DoneCount, 1);
	EXPECT_NEAR(Listener->DoneAt, 0.6, 0.02);
	// Another second, in which a second raise would show.
	TickSeconds(1.f);
	EXPECT_EQ(Listener->DoneCount, 1) << "raised once";
	EXPECT_EQ(Listener->CancelledCount, 0) << "nothing raises the cancelled output";
}

TEST_F(PlayAudioActionTest, FactoriesCollectWhatTheyAreGiven)
{
	SpawnAudioManager();
	USoundBase* Sound = MakeSound(0.3f);
	struct FCase
	{
		const char* What;
		bool bPoolManager;
		std::function<UPlayAudioBlueprintAsyncAction*()> Make;
		// Sounds that became active through Activate, and whether the done output was raised
		// before Activate returned.
		int32 Started;
		bool bDoneAtOnce;
	};
	const FCase Cases[] = {
		{"a null sound", true, [] { return UPlayAudioBlueprintAsyncAction::PlaySound(nullptr, nullptr); }, 0, true},
		{"a sound without a pool manager", false, [Sound] { return UPlayAudioBlueprintAsyncAction::PlaySound(nullptr, Sound); }, 0, true},
		{"a sound", true, [Sound] { return UPlayAudioBlueprintAsyncAction::PlaySound(nullptr, Sound); }, 1, false},
		{"a null component", true, [] { return UPlayAudioBlueprintAsyncAction::PlayAudioComponent(nullptr, nullptr); }, 0, true},
		{"components with a null among them", true,
		 [this, Sound] {
			 // Nulls on both sides of the one component: they are skipped wherever they stand.
			 TArray<UAudioComponent*> Components{nullptr, MakeComponent(Sound), nullptr};
			 return UPlayAudioBlueprintAsyncAction::PlayAudioComponents(nullptr, Components);
		 },
		 1, false},
		{"only nulls", true,
		 [] {
			 TArray<UAudioComponent*> Components{nullptr};
			 return UPlayAudioBlueprintAsyncAction::PlayAudioComponents(nullptr, Components);
		 },
		 0, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// The pool manager belongs to the case and is destroyed at its end; otherwise the case
		// without one would still find the manager of the case before. The audio manager is shared
		// by all cases.
		APoolManager* Pools = Case.bPoolManager ? SpawnPools({}) : nullptr;
		// A new listener per case, so that the count starts at 0.
		UAudioTestListener* Heard = NewObject<UAudioTestListener>(World);
		const int32 Before = World->GetAudioDevice()->GetNumActiveSounds();
		UPlayAudioBlueprintAsyncAction* Action = Case.Make();
		ASSERT_NE(Action, nullptr);
		// The factories are given no world context here, so the node falls back to the transient
		// package as its outer.
		EXPECT_EQ(Action->GetOuter(), GetTransientPackage());
		EXPECT_EQ(Action->GetRegisteredGameInstance(), nullptr) << "not kept by the game instance";
		Heard->Watch(Action);
		Action->Activate();
		EXPECT_EQ(World->GetAudioDevice()->GetNumActiveSounds() - Before, Case.Started);
		EXPECT_EQ(Heard->DoneCount, Case.bDoneAtOnce ? 1 : 0);
		// Longer than the 0.3 s sound. Nodes that started it are done now, and those done at once
		// must not be done a second time.
		TickSeconds(0.4f);
		EXPECT_EQ(Heard->DoneCount, 1);
		if (Pools)
		{
			Pools->Destroy();
		}
	}
}

TEST_F(PlayAudioActionTest, AComponentOnNoTrackFadesInAndNoTrackChanges)
{
	SpawnAudioManager();
	// 1 s long with a fade of 0.5 s: after 0.25 s the volume is halfway, and after 1.05 s in total
	// the voice has ended.
	UAudioComponent* Voice = MakeComponent(MakeSound(1.f));
	UPlayAudioBlueprintAsyncAction* Action = UPlayAudioBlueprintAsyncAction::PlayAudioComponent(World, Voice, EAudioTrack::AT_Ignore, 0.5f);
	Listener->Watch(Action);
	Action->Activate();
	EXPECT_TRUE(Voice->IsPlaying());
	TickSeconds(0.25f);
	EXPECT_NEAR(Voice->GetCurrentVolume(), 0.5f, 0.03f);
	EXPECT_EQ(AAudioManager::Instance->TrackLayers.Num(), 0);
	TickSeconds(0.8f);
	EXPECT_EQ(Listener->DoneCount, 1);
}

TEST_F(PlayAudioActionTest, WithoutAnAudioManagerTheNodeStartsNothingAndWaits)
{
	UAudioComponent* Voice = MakeComponent(MakeSound(0.2f));
	UPlayAudioBlueprintAsyncAction* Action = UPlayAudioBlueprintAsyncAction::PlayAudioComponent(World, Voice);
	Listener->Watch(Action);
	// The node did collect a component, so it is not done at once as an empty one would be. It
	// waits for an end that cannot come, since the voice was never started.
	Action->Activate();
	// Five times the length of the voice: had it played, its end would have been reported by now.
	TickSeconds(1.f);
	EXPECT_FALSE(Voice->IsPlaying());
	EXPECT_EQ(Listener->DoneCount, 0);
}

TEST_F(PlayAudioActionTest, StopTrackSoundsStopsTheTrackAndRaisesNothing)
{
	SpawnAudioManager();
	USoundBase* Loop = MakeSound(2.f, true);
	TArray<UAudioComponent*> Music{MakeComponent(Loop), MakeComponent(Loop)};
	AAudioManager::Play(Music, EAudioTrack::AT_Music_2, 0.f);
	UPlayAudioBlueprintAsyncAction* Stop = UPlayAudioBlueprintAsyncAction::StopTrackSounds(World, EAudioTrack::AT_Music_2, 0.5f);
	Listener->Watch(Stop);
	Stop->Activate();
	// No frame has run since Activate, so the fade begins inside that call.
	EXPECT_TRUE(Music[0]->IsFadingOut() && Music[1]->IsFadingOut());
	TickSeconds(0.6f);
	EXPECT_FALSE(Music[0]->IsPlaying() || Music[1]->IsPlaying());
	// The layers did end, but a node that stops a track reports neither output.
	EXPECT_EQ(Listener->DoneCount + Listener->CancelledCount, 0);
}

TEST_F(PlayAudioActionTest, ASoundWithAnAnimationStartsTheAnimationAtOnce)
{
	SpawnPools({});
	ASkeletalMeshActor* Mesh = Spawn<ASkeletalMeshActor>();
	UAudioTestAnimation* Dance = NewObject<UAudioTestAnimation>(GetTransientPackage());
	// The factory itself starts the animation. The node is deliberately not activated in this
	// test, so nothing else could have started it.
	UPlayAudioBlueprintAsyncAction* Action = UPlayAudioBlueprintAsyncAction::PlaySoundWithAnimation(World, MakeSound(1.f), Dance, Mesh);
	USkeletalMeshComponent* MeshComponent = Mesh->GetSkeletalMeshComponent();
	EXPECT_TRUE(MeshComponent->IsPlaying()) << "before the node is activated";
	EXPECT_EQ(MeshComponent->GetAnimationAsset(), Dance);
	EXPECT_FALSE(MeshComponent->IsLooping());
	ASSERT_NE(Action, nullptr);

	// Without the mesh or the animation, only the sound.
	UPlayAudioBlueprintAsyncAction::PlaySoundWithAnimation(World, MakeSound(1.f), nullptr, Mesh);
	// Neither call may fail on its missing half, and the null animation must not clear the one the
	// mesh already has.
	UPlayAudioBlueprintAsyncAction::PlaySoundWithAnimation(World, MakeSound(1.f), Dance, nullptr);
	EXPECT_EQ(MeshComponent->GetAnimationAsset(), Dance);
}

TEST_F(PlayAudioActionTest, AReusedPooledEmitterNeitherHoldsUpNorRaisesTheDoneOutput)
{
	// The node waits for a short pooled emitter and a longer plain component. The emitter ends first, goes back to
	// the general pool and is taken for a long gunshot: the node is done when the plain component ends, once.
	SpawnAudioManager();
	// A single general emitter, so the gunshot below cannot get another one.
	SpawnPools({}, 1);
	USoundBase* Short = MakeSound(0.2f);
	AAudioActor* Emitter = APoolManager::GetAudioActorFromPool(Short);
	ASSERT_NE(Emitter, nullptr);
	UAudioComponent* Plain = MakeComponent(MakeSound(0.6f));
	TArray<UAudioComponent*> Components{Emitter->AudioComponent, Plain};
	UPlayAudioBlueprintAsyncAction* Action = UPlayAudioBlueprintAsyncAction::PlayAudioComponents(World, Components, EAudioTrack::AT_Ignore, 0.f);
	Listener->Watch(Action);
	Action->Activate();
	// The emitter's 0.2 s are over and the plain component has 0.3 s left.
	TickSeconds(0.3f);
	ASSERT_TRUE(Emitter->IsHidden()) << "the short sound ended and its emitter went back";

	AEffectsTestActor* Gun = Spawn<AEffectsTestActor>();
	// Runs from 0.3 s to 2.3 s. At the check at 0.7 s the plain component has ended and the
	// gunshot has not, so a node that merely asked whether its components still play would be held
	// up by it.
	AAudioManager::PlaySound(MakeSound(2.f), Gun->Root);
	ASSERT_TRUE(Emitter->AudioComponent->IsPlaying()) << "the same emitter, reused";
	TickSeconds(0.4f);
	EXPECT_FALSE(Plain->IsPlaying());
	EXPECT_EQ(Listener->DoneCount, 1) << "done when the last of its own sounds ended";
	// Now the gunshot has ended as well. A node still listening to the emitter would hear that end
	// and be done twice.
	TickSeconds(2.f);
	EXPECT_FALSE(Emitter->AudioComponent->IsPlaying());
	EXPECT_EQ(Listener->DoneCount, 1) << "the gunshot's end is not the node's";
}
