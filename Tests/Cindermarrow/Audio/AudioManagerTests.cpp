// The audio manager: playing components into tracks, fading, muting and cross-fading layers, what it does without a
// registered manager, and the one-shot sounds on pooled emitters that PlaySound, PlaySoundAtLocation and StopSound
// handle. A pooled emitter that goes back to its pool leaves the tracks it played in.

#include "Components/ChildActorComponent.h"
#include "EngineUtils.h"

#include "AudioTest.h"

#include <functional>

namespace
{
	// An emitter back in its pool is expected exactly here, a million units out on each axis. The
	// comparison has no tolerance, so this must equal the spot the pool manager parks its actors
	// at.
	const FVector Parked(1000000.f, 1000000.f, 1000000.f);

	class AudioManagerTest : public FAudioTest
	{
	protected:
		/** The audio actors of the world playing the sound. */
		TArray<AAudioActor*> Playing(const USoundBase* Sound) const
		{
			// Idle pooled emitters stay in the world and may already carry their sound, so the
			// sound alone does not tell a playing one; IsPlaying sorts them out. Emitters that are
			// child actors are found too, since the search covers the whole world.
			TArray<AAudioActor*> Result;
			for (TActorIterator<AAudioActor> It(World); It; ++It)
			{
				if (It->AudioComponent->Sound == Sound && It->AudioComponent->IsPlaying())
				{
					Result.Add(*It);
				}
			}
			return Result;
		}
	};
}

TEST_F(AudioManagerTest, PlayingIntoATrackFadesOutItsLayersAndAppendsTheNewOnes)
{
	SpawnAudioManager();
	// Far longer than the test runs, so a component that falls silent was stopped by the manager
	// and did not simply reach its end.
	USoundBase* Music = MakeSound(60.f);
	UAudioComponent* A = MakeComponent(Music);
	UAudioComponent* B = MakeComponent(Music);
	UAudioComponent* C = MakeComponent(Music);

	// The null stands in the middle to show that it shifts nothing: A becomes layer 0 and B layer
	// 1.
	TArray<UAudioComponent*> First{A, nullptr, B};
	AAudioManager::Play(First, EAudioTrack::AT_Music_1, 1.f);
	ASSERT_TRUE(A->IsPlaying() && B->IsPlaying());
	TickSeconds(0.5f);
	EXPECT_NEAR(A->GetCurrentVolume(), 0.5f, 0.02f) << "fades in from its start";
	// 1.1 s in total, past the 1 s fade, so the volume has settled and can be compared closely.
	TickSeconds(0.6f);
	EXPECT_FLOAT_EQ(A->GetCurrentVolume(), 1.f);

	TArray<UAudioComponent*> Second{C};
	// The same track again, now over 2 s. After 1 s the old layers have come down from 1 to 0.5
	// while C has climbed from 0 to 0.5, so both sides meet halfway.
	AAudioManager::Play(Second, EAudioTrack::AT_Music_1, 2.f);
	EXPECT_TRUE(A->IsFadingOut() && B->IsFadingOut()) << "what the track played fades out over the new duration";
	EXPECT_EQ(Layers(EAudioTrack::AT_Music_1), TArray<UAudioComponent*>({A, B, C})) << "layers only grow; a null entry takes none";
	TickSeconds(1.f);
	EXPECT_NEAR(A->GetCurrentVolume(), 0.5f, 0.02f);
	EXPECT_NEAR(C->GetCurrentVolume(), 0.5f, 0.02f);
	// 2.1 s in total: the fade is over, and layers faded out with their track are stopped rather
	// than left playing at volume 0.
	TickSeconds(1.1f);
	EXPECT_FALSE(A->IsPlaying() || B->IsPlaying());
	EXPECT_FLOAT_EQ(C->GetCurrentVolume(), 1.f);

	// No track: the component fades in and no track is touched.
	UAudioComponent* D = MakeComponent(Music);
	// AT_Ignore must not even get an entry of its own: the map still holds one track, the music
	// played above.
	TArray<UAudioComponent*> Untracked{D};
	AAudioManager::Play(Untracked, EAudioTrack::AT_Ignore, 0.5f);
	EXPECT_TRUE(D->IsPlaying());
	EXPECT_TRUE(C->IsPlaying()) << "other tracks play on";
	EXPECT_EQ(AAudioManager::Instance->TrackLayers.Num(), 1);
	EXPECT_EQ(AAudioManager::Instance->TrackLayers.Find(EAudioTrack::AT_Ignore), nullptr);
}

TEST_F(AudioManagerTest, TrackOperationsOnLayersAndOnWholeTracks)
{
	// What a layer is expected to be 0.6 s after the case has acted. Playing and volume are
	// checked apart because a silent layer may still be playing.
	struct FLayerState
	{
		bool bPlaying;
		float Volume;
	};
	struct FCase
	{
		const char* What;
		// Acts on two layers that are both playing at full volume, so each case starts from {true,
		// 1} twice.
		std::function<void()> Act;
		FLayerState Layer0;
		FLayerState Layer1;
	};
	// Being constexpr, it can be read in the lambdas below without a capture.
	constexpr EAudioTrack Track = EAudioTrack::AT_SFX_2;
	// In the last argument, 0 or 1 names a single layer and -1 the whole track. The difference
	// matters for fading out: a single layer goes on playing at volume 0 and can be faded in
	// again, while a whole track is stopped.
	const FCase Cases[] = {
		{"one layer faded out keeps playing silently", [] { AAudioManager::FadeOutTrack(Track, 0.5f, 0); }, {true, 0.f}, {true, 1.f}},
		{"and fading it in brings it back",
		 [this] {
			 // The 0.6 s in between let the 0.5 s fade-out finish, so the fade-in starts from a
			 // silent layer; the loop's own 0.6 s then complete it.
			 AAudioManager::FadeOutTrack(Track, 0.5f, 0);
			 TickSeconds(0.6f);
			 AAudioManager::FadeInTrack(Track, 0.5f, 0);
		 },
		 {true, 1.f}, {true, 1.f}},
		{"the whole track faded out stops", [] { AAudioManager::FadeOutTrack(Track, 0.5f, -1); }, {false, 0.f}, {false, 0.f}},
		{"and fading it in does not restart it",
		 [this] {
			 // By the time of the fade-in the components have stopped, and a fade-in only raises
			 // layers that still play.
			 AAudioManager::FadeOutTrack(Track, 0.5f, -1);
			 TickSeconds(0.6f);
			 AAudioManager::FadeInTrack(Track, 0.5f, -1);
		 },
		 {false, 0.f}, {false, 0.f}},
		{"muting one layer", [] { AAudioManager::MuteTrack(Track, 1); }, {true, 1.f}, {true, 0.f}},
		{"muting the track", [] { AAudioManager::MuteTrack(Track, -1); }, {true, 0.f}, {true, 0.f}},
		{"cross-fading from layer 0 to a muted layer 1",
		 [] {
			 // The layer to fade in comes before the layer to fade out: layer 1 rises from 0 to 1
			 // while layer 0 sinks to 0 and plays on.
			 AAudioManager::MuteTrack(Track, 1);
			 AAudioManager::CrossFadeTrackLayers(Track, 0.5f, 1, 0);
		 },
		 {true, 0.f}, {true, 1.f}},
		{"cross-fading out of every layer stops the one faded in too", [] { AAudioManager::CrossFadeTrackLayers(Track, 0.5f, 0, -1); }, {false, 0.f}, {false, 0.f}},
		{"a layer at the layer count",
		 [] {
			 // With two layers, index 2 is the first one out of range. Muting first makes a stray
			 // fade-in show as a volume of 1, and a stray fade-out of the track would show as
			 // stopped layers.
			 AAudioManager::MuteTrack(Track, -1);
			 AAudioManager::FadeInTrack(Track, 0.f, 2);
			 AAudioManager::FadeOutTrack(Track, 0.f, 2);
		 },
		 {true, 0.f}, {true, 0.f}},
		{"a layer of -2",
		 [] {
			 // Only -1 means the whole track. The layers start at full volume, so if another
			 // negative number were taken for it, they would end up muted or stopped.
			 AAudioManager::MuteTrack(Track, -2);
			 AAudioManager::FadeOutTrack(Track, 0.f, -2);
			 AAudioManager::FadeInTrack(Track, 0.f, -2);
		 },
		 {true, 1.f}, {true, 1.f}},
		{"a track that was never played",
		 [] {
			 // Neither track has an entry here. The calls must return and leave the two layers of
			 // the track under test as they were.
			 AAudioManager::MuteTrack(EAudioTrack::AT_SFX_3, -1);
			 AAudioManager::FadeOutTrack(EAudioTrack::AT_SFX_3, 0.f, -1);
			 AAudioManager::MuteTrack(EAudioTrack::AT_Ignore, -1);
		 },
		 {true, 1.f}, {true, 1.f}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Layers only ever get appended, so in a shared world the numbers 0 and 1 would still mean
		// the components of the first case. The reset also takes the manager away, which is why it
		// is spawned again for each case.
		ResetWorld();
		SpawnAudioManager();
		// Looping, so a layer found stopped was stopped by the operation and not by the end of its
		// sound.
		USoundBase* Loop = MakeSound(2.f, true);
		TArray<UAudioComponent*> Components{MakeComponent(Loop), MakeComponent(Loop)};
		// Without a fade both layers are at full volume before the case acts.
		AAudioManager::Play(Components, Track, 0.f);
		Case.Act();
		// Covers the 0.5 s fades the cases start, with a little to spare.
		TickSeconds(0.6f);
		const FLayerState* Expected[] = {&Case.Layer0, &Case.Layer1};
		for (int32 Index = 0; Index < 2; ++Index)
		{
			EXPECT_EQ(Components[Index]->IsPlaying(), Expected[Index]->bPlaying) << "layer " << Index;
			EXPECT_NEAR(Components[Index]->GetCurrentVolume(), Expected[Index]->Volume, 1e-3f) << "layer " << Index;
		}
	}
}

TEST_F(AudioManagerTest, MusicChainedOnAFinishedEventSurvivesTheStopThatEndedItsTrack)
{
	// Content starts the next piece on the same track when one ends; stopping the track at once ends the piece
	// inside the stop, and the piece it starts is a new layer that the stop leaves alone.
	SpawnAudioManager();
	USoundBase* Loop = MakeSound(2.f, true);
	// First is the piece on the track. Second belongs to no track until the listener plays it.
	UAudioComponent* First = MakeComponent(Loop);
	UAudioComponent* Second = MakeComponent(Loop);
	TArray<UAudioComponent*> Piece{First};
	AAudioManager::Play(Piece, EAudioTrack::AT_Music_3, 0.f);
	// The listener must know the next piece before the stop, because First's finished event is
	// raised inside FadeOutTrack.
	Listener->Next = Second;
	Listener->NextTrack = EAudioTrack::AT_Music_3;
	First->OnAudioFinished.AddDynamic(Listener, &UAudioTestListener::PlayNextIntoTrack);

	// A duration of 0 stops First within this call, so the track grows from one layer to two while
	// the manager is still busy stopping it. No frame runs before the checks: they see the state
	// the call itself left behind.
	AAudioManager::FadeOutTrack(EAudioTrack::AT_Music_3, 0.f, -1);
	EXPECT_FALSE(First->IsPlaying());
	EXPECT_TRUE(Second->IsPlaying());
	EXPECT_FALSE(Second->IsFadingOut());
	// The ended piece keeps layer 0 and the new one is appended as layer 1.
	EXPECT_EQ(Layers(EAudioTrack::AT_Music_3), TArray<UAudioComponent*>({First, Second}));
}

TEST_F(AudioManagerTest, WithoutARegisteredManagerTracksDoNothingAndOneShotsStillPlay)
{
	// The fixture spawns no audio manager by itself, so there is no registered one throughout this
	// test.
	USoundBase* Sound = MakeSound(5.f);
	UAudioComponent* A = MakeComponent(Sound);
	TArray<UAudioComponent*> List{A};
	AAudioManager::Play(List, EAudioTrack::AT_Music_1, 0.f);
	EXPECT_FALSE(A->IsPlaying()) << "nothing starts without the manager";
	// These have no track to work on and need only return.
	AAudioManager::FadeInTrack(EAudioTrack::AT_Music_1, 0.f, -1);
	AAudioManager::MuteTrack(EAudioTrack::AT_Music_1, -1);

	// A null on the fading-out side leaves just the fade-in, and a null on the other side just the
	// fade-out. With a duration of 0 both take effect at once.
	AAudioManager::CrossFadeSounds(nullptr, A, 0.f);
	EXPECT_TRUE(A->IsPlaying()) << "cross-fading two sounds needs no manager";
	AAudioManager::CrossFadeSounds(A, nullptr, 0.f);
	EXPECT_FALSE(A->IsPlaying());

	// One-shot sounds need only the pool manager.
	AAudioManager::PlaySound(Sound, A);
	EXPECT_TRUE(Playing(Sound).IsEmpty()) << "no pool manager, no emitter";
	// A pool manager without a single pool is enough: the sound still gets an emitter.
	SpawnPools({});
	AAudioManager::PlaySound(Sound, A);
	EXPECT_EQ(Playing(Sound).Num(), 1);
}

TEST_F(AudioManagerTest, PlaySoundAttachesAPooledEmitterThatReturnsWhenTheSoundEnds)
{
	USoundBase* Shot = MakeSound(0.5f);
	// A pool of one, so that each later play of this sound has to use the same emitter and the
	// checks can go on with the pointer taken below.
	SpawnPools({{Shot, 1}});
	AEffectsTestActor* Holder = Spawn<AEffectsTestActor>(FVector(100.f, 200.f, 300.f));

	AAudioManager::PlaySound(Shot, Holder->Root);
	TArray<AAudioActor*> Emitters = Playing(Shot);
	ASSERT_EQ(Emitters.Num(), 1);
	AAudioActor* Emitter = Emitters[0];
	EXPECT_EQ(Emitter->GetAttachParentActor(), Holder);
	EXPECT_EQ(Emitter->GetActorLocation(), FVector(100.f, 200.f, 300.f));
	EXPECT_FALSE(Emitter->IsHidden());

	// Past the 0.5 s of the sound. Nothing here returns the emitter by hand; the end of the sound
	// does.
	TickSeconds(0.6f);
	EXPECT_FALSE(Emitter->AudioComponent->IsPlaying());
	EXPECT_EQ(Emitter->GetAttachParentActor(), nullptr) << "detached on its way back";
	EXPECT_TRUE(Emitter->IsHidden());
	EXPECT_EQ(Emitter->GetActorLocation(), Parked);
	// Looking into the pool means taking the emitter out, so it is put back before the next sound
	// needs it.
	EXPECT_EQ(APoolManager::GetAudioActorFromPool(Shot), Emitter) << "back in its sound's pool";
	APoolManager::ReturnAudioActorToPool(Emitter);

	// At a location: placed and turned, not attached.
	const FRotator Turned(0.f, 90.f, 0.f);
	AAudioManager::PlaySoundAtLocation(Shot, FVector(-50.f, 0.f, 10.f), Turned);
	ASSERT_EQ(Playing(Shot).Num(), 1);
	EXPECT_EQ(Emitter->GetActorLocation(), FVector(-50.f, 0.f, 10.f));
	EXPECT_TRUE(Emitter->GetActorRotation().Equals(Turned));
	EXPECT_EQ(Emitter->GetAttachParentActor(), nullptr);

	// Nothing to attach to, or nothing to play: no emitter is taken.
	const int32 Plays = Recorder().Count(EAudioRecordKind::Play);
	AAudioManager::PlaySound(Shot, nullptr);
	AAudioManager::PlaySound(nullptr, Holder->Root);
	AAudioManager::PlaySoundAtLocation(nullptr, FVector::ZeroVector, FRotator::ZeroRotator);
	EXPECT_EQ(Recorder().Count(EAudioRecordKind::Play), Plays);
}

TEST_F(AudioManagerTest, StopSoundStopsOnlyChildActorEmittersOfThatSound)
{
	USoundBase* Sound = MakeSound(10.f);
	USoundBase* Other = MakeSound(10.f);
	SpawnPools({});
	AEffectsTestActor* Holder = Spawn<AEffectsTestActor>();
	// Makes an emitter the way a child actor component does. The class has to be set before
	// RegisterComponent, which spawns the child; only then is there an actor to give the sound to.
	auto AddChildEmitter = [Holder](USoundBase* ChildSound) {
		UChildActorComponent* Child = NewObject<UChildActorComponent>(Holder);
		Child->SetChildActorClass(AAudioActor::StaticClass());
		Child->SetupAttachment(Holder->Root);
		Child->RegisterComponent();
		AAudioActor* Emitter = Cast<AAudioActor>(Child->GetChildActor());
		Emitter->AudioComponent->Sound = ChildSound;
		Emitter->AudioComponent->Play();
		return Emitter;
	};
	AAudioActor* ChildOfSound = AddChildEmitter(Sound);
	AAudioActor* ChildOfOther = AddChildEmitter(Other);
	// A third emitter on the same holder, but attached by PlaySound. It shares its sound with the
	// first child, so only the way it hangs on the holder tells them apart.
	AAudioManager::PlaySound(Sound, Holder->Root);
	ASSERT_EQ(Playing(Sound).Num(), 2);

	AAudioManager::StopSound(Sound, Holder);
	EXPECT_FALSE(ChildOfSound->AudioComponent->IsPlaying());
	EXPECT_TRUE(ChildOfOther->AudioComponent->IsPlaying()) << "another sound plays on";
	ASSERT_EQ(Playing(Sound).Num(), 1) << "the attached emitter of PlaySound is not a child actor";
	EXPECT_EQ(Playing(Sound)[0]->GetAttachParentActor(), Holder);
	// Either argument may be null; the calls need only return.
	AAudioManager::StopSound(nullptr, Holder);
	AAudioManager::StopSound(Sound, nullptr);
}

TEST_F(AudioManagerTest, AnEmitterBackInItsPoolLeavesTheTracksItPlayedIn)
{
	// The music track's first layer is a pooled emitter whose sound ends; the emitter goes back to the general pool
	// and is taken again for a gunshot. Fading or muting the music must not reach the gunshot.
	SpawnAudioManager();
	// The jingle ends within the 0.3 s below while the song plays on, so the track loses its first
	// layer and keeps its second.
	USoundBase* Jingle = MakeSound(0.2f);
	USoundBase* Music = MakeSound(60.f);
	USoundBase* Gunshot = MakeSound(5.f);
	// One general emitter and no pool for any sound, so the gunshot has to reuse the emitter the
	// jingle gave back.
	SpawnPools({}, 1);
	AAudioActor* Emitter = APoolManager::GetAudioActorFromPool(Jingle);
	ASSERT_NE(Emitter, nullptr);
	UAudioComponent* Song = MakeComponent(Music);
	// The emitter's component becomes layer 0 and the song layer 1.
	TArray<UAudioComponent*> Components{Emitter->AudioComponent, Song};
	AAudioManager::Play(Components, EAudioTrack::AT_Music_1, 0.f);
	TickSeconds(0.3f);
	ASSERT_TRUE(Emitter->IsHidden()) << "the jingle ended and its emitter went back";

	AEffectsTestActor* Gun = Spawn<AEffectsTestActor>();
	AAudioManager::PlaySound(Gunshot, Gun->Root);
	ASSERT_TRUE(Emitter->AudioComponent->IsPlaying()) << "the same emitter, reused";
	// The slot is emptied rather than removed. Callers address layers by number, so removing it
	// would turn the song from layer 1 into layer 0.
	EXPECT_EQ(Layers(EAudioTrack::AT_Music_1), TArray<UAudioComponent*>({nullptr, Song})) << "its layer is empty and keeps its number";

	// First the emptied layer alone, then the whole track, then a stop at once. The gunshot must
	// stay at full volume through all three, while the stopped song proves that the calls did
	// reach the track.
	AAudioManager::MuteTrack(EAudioTrack::AT_Music_1, 0);
	AAudioManager::MuteTrack(EAudioTrack::AT_Music_1, -1);
	AAudioManager::FadeOutTrack(EAudioTrack::AT_Music_1, 0.f, -1);
	EXPECT_TRUE(Emitter->AudioComponent->IsPlaying());
	EXPECT_FLOAT_EQ(Emitter->AudioComponent->GetCurrentVolume(), 1.f);
	EXPECT_FALSE(Song->IsPlaying());
}
