/*
 * Checks how an audio component plays, fades, ends and is recorded, counted in frames of 1/90 s.
 * The fixture spawns an actor, gives its component a sound and has the shared Listener watch it;
 * the tests then start playback, tick the world and read the results from the component, from
 * Listener->Heard and from the audio device's recorder. Each end adds two entries to Heard, one
 * from the dynamic event and one from the native one. Heard keeps growing until it is emptied, so
 * tests with several playbacks clear it or count the total.
 */
#include "Components/AudioComponent.h"

#include "AudioDevice.h"
#include "Engine/Engine/EffectsTest.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"

namespace
{
	class AudioComponentTest : public FEffectsTest
	{
	protected:
		// Only the length and the looping flag matter here; the sound carries no audio data set by
		// the test.
		USoundBase* MakeSound(float Duration, bool bLooping = false) const
		{
			USoundBase* Sound = NewObject<USoundBase>(GetTransientPackage());
			Sound->Duration = Duration;
			Sound->bLooping = bLooping;
			return Sound;
		}

		/** An audio component of a new actor at the location, with the sound, not playing, its events watched. */
		UAudioComponent* MakeComponent(USoundBase* Sound, const FVector& Location = FVector::ZeroVector)
		{
			// The actor is spawned before the sound is assigned, so auto-activation finds nothing
			// to play and the component stays silent until the test starts it.
			AEffectsTestActor* Actor = Test->Spawn<AEffectsTestActor>(AEffectsTestActor::StaticClass(), Location);
			UAudioComponent* Audio = Actor->Audio;
			Audio->Sound = Sound;
			Listener->Watch(Audio);
			return Audio;
		}

		// The recorder belongs to the world's audio device and is not tied to one component, so
		// tests pick out their own records with RecordsOf.
		FAudioRecorder& Recorder() const { return Test->GetWorld()->GetAudioDevice()->GetRecorder(); }

		// Ticks until playback is over and returns the number of frames that took. A looping sound
		// would not end this wait by itself.
		int32 FramesUntilSilent(const UAudioComponent* Audio) const
		{
			return FramesWhile([Audio] { return Audio->IsPlaying(); });
		}
	};
}

TEST_F(AudioComponentTest, PlaybackRunsOnRealTimeAndEndsAtTheEndOfTheFrame)
{
	struct FCase
	{
		const char* What;
		float Duration;
		float StartTime;
		float Dilation;
		int32 Frames;
	};
	// Frames is the remaining length times 90, rounded up: 0.5 s gives 45, and 0.5 - 0.25 = 0.25 s
	// gives 22.5 and so 23. Dilation does not enter into it. Nothing left to play still takes one
	// frame, because the end waits for the end of that frame.
	const FCase Cases[] = {
		{"half a second at 90 fps", 0.5f, 0.f, 1.f, 45},
		{"slow motion does not stretch it", 0.5f, 0.f, 0.25f, 45},
		{"fast motion does not shorten it", 0.5f, 0.f, 4.f, 45},
		{"a start time skips into the sound", 0.5f, 0.25f, 1.f, 23},
		{"a silent sound ends at the next end of frame", 0.f, 0.f, 1.f, 1},
		{"starting past the end ends at once", 0.5f, 2.f, 1.f, 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UGameplayStatics::SetGlobalTimeDilation(Test->GetWorld(), Case.Dilation);
		UAudioComponent* Audio = MakeComponent(MakeSound(Case.Duration));
		Audio->Play(Case.StartTime);
		// Holds even for the sound of no length: Play itself does not raise the end.
		ASSERT_TRUE(Audio->IsPlaying());
		EXPECT_EQ(FramesUntilSilent(Audio), Case.Frames);
		EXPECT_EQ(Listener->Heard.Num(), 2) << "the finished events, once";
		// The listener is shared by all cases, so its entries must go before the next count of
		// two.
		Listener->Heard.Empty();
	}

	// The end comes in the end-of-frame phase: physics in the last frame still hears it.
	UGameplayStatics::SetGlobalTimeDilation(Test->GetWorld(), 1.f);
	UAudioComponent* Audio = MakeComponent(MakeSound(0.1f));
	Audio->Play();
	TArray<uint8> PlayingDuringPhysics;
	// The hook captures locals by reference, so it is removed below before they go out of scope.
	// It runs once a frame, and 0.1 s makes 9 frames and thus 9 entries.
	const int32 Hook = Test->GetWorld()->AddPhaseHook(EWorldPhase::Physics, [&](float) { PlayingDuringPhysics.Add(Audio->IsPlaying() ? 1 : 0); });
	EXPECT_EQ(FramesUntilSilent(Audio), 9);
	Test->GetWorld()->RemovePhaseHook(Hook);
	ASSERT_EQ(PlayingDuringPhysics.Num(), 9);
	EXPECT_EQ(PlayingDuringPhysics.Last(), 1) << "the last frame's physics ran before the end";

	UAudioComponent* Loop = MakeComponent(MakeSound(0.2f, true));
	Loop->Play();
	Test->TickSeconds(3.f);
	EXPECT_TRUE(Loop->IsPlaying()) << "a looping sound never ends by itself";
	// The playback time runs on across loops: after 15 passes of 0.2 s it is 3 s, not the position
	// within the current pass.
	EXPECT_NEAR(Loop->GetPlaybackTime(), 3.f, 0.02f);
}

TEST_F(AudioComponentTest, EveryEndRaisesTheFinishedEventsOnceInOrder)
{
	struct FCase
	{
		const char* What;
		TFunction<void(UAudioComponent*)> End;
		int32 FramesAfter;
		EAudioFinishReason Reason;
	};
	// FramesAfter is how long the end may take once End has been called. The 1 s sound needs 90
	// frames, one of which has already run, and a fade of 0.2 s needs 18. Zero means that the
	// events must have been raised before the call returned.
	const FCase Cases[] = {
		{"natural end", [](UAudioComponent*) {}, 90, EAudioFinishReason::Ended},
		{"Stop while playing", [](UAudioComponent* Audio) { Audio->Stop(); }, 0, EAudioFinishReason::Stopped},
		{"FadeOut's end", [](UAudioComponent* Audio) { Audio->FadeOut(0.2f, 0.f); }, 18, EAudioFinishReason::FadedOut},
		{"FadeOut of no duration", [](UAudioComponent* Audio) { Audio->FadeOut(0.f, 0.f); }, 0, EAudioFinishReason::FadedOut},
		{"its owner destroyed", [](UAudioComponent* Audio) { Audio->GetOwner()->Destroy(); }, 0, EAudioFinishReason::Stopped},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		Listener->Heard.Empty();
		UAudioComponent* Audio = MakeComponent(MakeSound(1.f));
		Audio->bAutoDestroy = true;
		Audio->Play();
		Test->Tick();
		Case.End(Audio);
		Test->Tick(Case.FramesAfter);
		// The dynamic handler notes the component's state as it runs: no longer playing but still
		// valid, so handlers can use it before auto-destroy takes effect.
		const TArray<FString> Expected = { TEXT("audio playing=0 valid=1"), TEXT("native Audio") };
		EXPECT_EQ(Listener->Heard, Expected) << "IsPlaying is false first, the dynamic event comes before the native one";
		EXPECT_FALSE(IsValid(Audio)) << "auto-destroy comes last";

		// Nothing more can end what has ended.
		Audio->Stop();
		Audio->FadeOut(0.f, 0.f);
		// 100 frames outlast the whole 90-frame sound, so an end still pending from the first
		// playback would show up as extra entries.
		Test->Tick(100);
		EXPECT_EQ(Listener->Heard.Num(), 2);
		const TArray<FAudioRecord> Records = Recorder().RecordsOf(Audio);
		ASSERT_FALSE(Records.IsEmpty());
		EXPECT_EQ(Recorder().EndTimesOf(Audio).Num(), 1);
		// FindByPredicate returns a pointer into Records, or null if nothing matches, so Records
		// has to outlive End.
		const FAudioRecord* End = Records.FindByPredicate([](const FAudioRecord& Record) { return Record.Kind == EAudioRecordKind::Finished; });
		ASSERT_NE(End, nullptr);
		EXPECT_EQ(End->Reason, Case.Reason);
	}

	// A restart ends nothing, so a pooled emitter never returns itself while it plays.
	Listener->Heard.Empty();
	UAudioComponent* Audio = MakeComponent(MakeSound(0.5f));
	Audio->Play();
	Test->Tick(30);
	Audio->Play();
	Audio->FadeIn(0.1f);
	EXPECT_TRUE(Listener->Heard.IsEmpty());
	// Without the restart only 15 of the 45 frames would be left after the first 30.
	EXPECT_EQ(FramesUntilSilent(Audio), 45) << "the restart plays the whole sound again";
	EXPECT_EQ(Listener->Heard.Num(), 2);
	// Counts the sounds of the whole device, so it also covers the components of the cases above.
	EXPECT_EQ(Test->GetWorld()->GetAudioDevice()->GetNumActiveSounds(), 0);
}

TEST_F(AudioComponentTest, FinishedHandlersMayPlayAgainAndUnbind)
{
	UAudioComponent* Audio = MakeComponent(MakeSound(0.1f));
	Audio->bAutoDestroy = true;
	// Makes the listener start the component again from inside its finished handler, once.
	Listener->ReplaysLeft = 1;

	// Native bindings run last bound first; this one removes itself and the binding bound before it.
	TArray<FString> Native;
	FDelegateHandle Earlier = Audio->OnAudioFinishedNative.AddLambda([&](UAudioComponent*) { Native.Add(TEXT("earlier")); });
	// Declared before the lambda that captures it by reference: AddLambda returns the handle only
	// after the lambda exists, and the lambda reads it when it runs, by which time it is set.
	FDelegateHandle Later;
	Later = Audio->OnAudioFinishedNative.AddLambda([&](UAudioComponent* Component) {
		Native.Add(TEXT("later"));
		Component->OnAudioFinishedNative.Remove(Later);
		Component->OnAudioFinishedNative.Remove(Earlier);
	});

	Audio->Play();
	// 9 frames are exactly the 0.1 s sound. The replay begins within the first end, so another 9
	// frames finish it.
	Test->Tick(9);
	const TArray<FString> FirstEnd = { TEXT("audio playing=0 valid=1"), TEXT("native Audio") };
	EXPECT_EQ(Listener->Heard, FirstEnd);
	EXPECT_EQ(Native, TArray<FString>({ TEXT("later") })) << "the removed earlier binding is skipped";
	EXPECT_TRUE(Audio->IsPlaying()) << "the handler played again";
	EXPECT_TRUE(IsValid(Audio)) << "a component playing again is not auto-destroyed";

	Test->Tick(9);
	EXPECT_EQ(Listener->Heard.Num(), 4) << "the second playback ended too";
	EXPECT_EQ(Native.Num(), 1) << "both native lambdas are gone";
	// No replay is left this time, so auto-destroy goes ahead.
	EXPECT_FALSE(IsValid(Audio));
}

TEST_F(AudioComponentTest, FadesAndAdjustmentsRampOnRealTime)
{
	UGameplayStatics::SetGlobalTimeDilation(Test->GetWorld(), 0.5f);
	UAudioComponent* Audio = MakeComponent(MakeSound(100.f));
	Audio->SetVolumeMultiplier(0.5f);
	Audio->FadeIn(1.f, 0.8f);
	EXPECT_FLOAT_EQ(Audio->GetCurrentVolume(), 0.f) << "a fade-in starts from silence";
	Test->Tick(45);
	// 45 frames are half of the 1 s fade, which is at 0.4 of its 0.8, times the multiplier 0.5. On
	// dilated time the fade would have reached only 0.2.
	EXPECT_NEAR(Audio->GetCurrentVolume(), 0.5f * 0.4f, 1e-4f);
	Test->Tick(90);
	EXPECT_NEAR(Audio->GetCurrentVolume(), 0.5f * 0.8f, 1e-4f) << "held at the fade's level";

	// An adjustment multiplies the fade and keeps playing, even down to silence.
	Audio->AdjustVolume(0.5f, 0.5f);
	Test->Tick(45);
	EXPECT_NEAR(Audio->GetCurrentVolume(), 0.5f * 0.8f * 0.5f, 1e-4f);
	Audio->AdjustVolume(0.f, 0.f);
	EXPECT_FLOAT_EQ(Audio->GetCurrentVolume(), 0.f) << "(0, 0) silences at once";
	Test->Tick(90);
	EXPECT_TRUE(Audio->IsPlaying());
	Audio->AdjustVolume(0.f, 1.f);
	// Back to 0.5 * 0.8: silencing by adjustment lost neither the multiplier nor the fade level.
	EXPECT_NEAR(Audio->GetCurrentVolume(), 0.4f, 1e-4f);

	// An adjustment during a fade-out does not call the stop off.
	Audio->FadeOut(0.5f, 0.f);
	// The adjustment is already 1, so this leaves the volume alone and tests only that the pending
	// stop survives.
	Audio->AdjustVolume(0.5f, 1.f);
	Test->Tick(22);
	EXPECT_TRUE(Audio->IsFadingOut());
	// After 22 of the 45 fade frames, 23/45 of the level 0.4 is left, about 0.204. The stop then
	// comes 23 frames later.
	EXPECT_NEAR(Audio->GetCurrentVolume(), 0.5f * 0.8f * (23.f / 45.f), 0.01f);
	EXPECT_EQ(FramesUntilSilent(Audio), 23);

	// A stopped component ignores adjustments, and a new playback starts unadjusted at full fade.
	Audio->AdjustVolume(0.f, 0.1f);
	Audio->FadeOut(1.f, 0.f);
	EXPECT_FALSE(Audio->IsPlaying());
	Audio->AdjustVolume(0.f, 0.f);
	Audio->Play();
	Audio->SetVolumeMultiplier(1.f);
	// With the multiplier at 1, the volume is the fade times the adjustment, so 1 shows that both
	// were reset by Play.
	EXPECT_FLOAT_EQ(Audio->GetCurrentVolume(), 1.f);
	Audio->FadeIn(0.f, 0.3f);
	EXPECT_FLOAT_EQ(Audio->GetCurrentVolume(), 0.3f) << "a fade-in of no duration is at its level at once";

	const TArray<FAudioRecord> Records = Recorder().RecordsOf(Audio);
	int32 Ignored = 0;
	for (const FAudioRecord& Record : Records)
	{
		Ignored += Record.bIgnored ? 1 : 0;
	}
	// The three are the two AdjustVolume calls and the FadeOut made between the end of the fade
	// and the next Play.
	EXPECT_EQ(Ignored, 3) << "the calls on the stopped component are recorded as ignored";
}

TEST_F(AudioComponentTest, AutoActivationPlaysAtComponentInitialisationUnlessSwitchedOff)
{
	USoundBase* Sound = MakeSound(1.f);
	for (const bool bAutoActivate : { true, false })
	{
		SCOPED_TRACE(bAutoActivate ? "auto-activating" : "switched off");
		// Deferred spawning leaves a gap before the components initialise. Sound and bAutoActivate
		// must be set in it, since FinishSpawning is where auto-activation reads them.
		AEffectsTestActor* Actor = Test->GetWorld()->SpawnActorDeferred<AEffectsTestActor>(AEffectsTestActor::StaticClass(), FTransform::Identity);
		ASSERT_NE(Actor, nullptr);
		EXPECT_TRUE(Actor->Audio->bAutoActivate) << "audio components auto-activate by default";
		Actor->Audio->Sound = Sound;
		Actor->Audio->bAutoActivate = bAutoActivate;
		Actor->FinishSpawning(FTransform::Identity);
		EXPECT_EQ(Actor->Audio->IsPlaying(), bAutoActivate);
		EXPECT_EQ(Actor->Audio->IsActive(), bAutoActivate) << "an audio component is active while it plays";
	}
	// Without a sound nothing plays, whatever the switch says.
	AEffectsTestActor* Silent = Test->Spawn<AEffectsTestActor>();
	EXPECT_FALSE(Silent->Audio->IsPlaying());
}

TEST_F(AudioComponentTest, TheRecorderKeepsSoundCallsVolumeLocationAndEndTimes)
{
	USoundBase* First = MakeSound(0.2f);
	USoundBase* Second = MakeSound(0.3f);
	UAudioComponent* Audio = MakeComponent(First, FVector(100.f, 200.f, 300.f));
	TArray<EAudioRecordKind> Heard;
	Recorder().OnRecord.AddLambda([&](const FAudioRecord& Record) { Heard.Add(Record.Kind); });
	const double Start = Test->GetWorld()->GetRealTimeSeconds();

	// No fade time, level 0.5, starting 0.05 s into the sound. This makes a single FadeIn record,
	// with no Play record beside it.
	Audio->FadeIn(0.f, 0.5f, 0.05f);
	Test->Tick(5);
	Audio->SetSound(Second);
	Test->Tick(100);

	const TArray<FAudioRecord> Records = Recorder().RecordsOf(Audio);
	ASSERT_EQ(Records.Num(), 4);
	EXPECT_EQ(Records[0].Kind, EAudioRecordKind::FadeIn);
	EXPECT_EQ(Records[0].Sound.Get(), First);
	EXPECT_FLOAT_EQ(Records[0].StartTime, 0.05f);
	EXPECT_FLOAT_EQ(Records[0].Volume, 0.5f);
	EXPECT_TRUE(Records[0].Location.Equals(FVector(100.f, 200.f, 300.f)));
	EXPECT_EQ(Records[1].Kind, EAudioRecordKind::SetSound);
	EXPECT_EQ(Records[1].Sound.Get(), Second);
	EXPECT_EQ(Records[2].Kind, EAudioRecordKind::Play) << "a new sound restarts the playback";
	EXPECT_EQ(Records[3].Kind, EAudioRecordKind::Finished);
	EXPECT_EQ(Records[3].Sound.Get(), Second);
	EXPECT_NEAR(Records[3].PlaybackTime, 0.3f, 1e-3f);
	// 0.3 s from the restart is 27 frames. Together with the 5 frames before SetSound, the end
	// comes 32 frames after Start.
	EXPECT_EQ(Records[3].Frame, Records[2].Frame + 27);
	EXPECT_NEAR(Records[3].RealTime - Start, 32.f / 90.f, 1e-4);
	EXPECT_EQ(Heard.Num(), 4) << "listeners hear of every record";
	EXPECT_EQ(Listener->Heard.Num(), 2) << "the new sound ended once, the first was not finished";
}
