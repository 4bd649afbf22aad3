/*
 * Checks when a particle component starts, finishes and disappears, how its parameters read back,
 * and where spawned effects end up. The tests build throwaway templates, play them in the
 * fixture's world and, where timing matters, step it frame by frame at 90 frames per second.
 * Results are read from the component itself, from the strings a shared listener collects on
 * finished events, and from the world's particle recorder. Listener and recorder accumulate within
 * a test, so later counts include earlier effects unless the listener is emptied.
 */
#include "Particles/ParticleSystemComponent.h"

#include "Engine/Engine/EffectsTest.h"
#include "Engine/World.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"
#include "Particles/ParticleRecorder.h"
#include "Particles/ParticleSystem.h"

namespace
{
	class ParticleSystemTest : public FEffectsTest
	{
	protected:
		UParticleSystem* MakeTemplate(float Lifetime, bool bLooping = false) const
		{
			UParticleSystem* Template = NewObject<UParticleSystem>(GetTransientPackage());
			Template->Lifetime = Lifetime;
			Template->bLooping = bLooping;
			return Template;
		}

		/** A component owned by the world, set up and started the way the game's particle manager does it. */
		UParticleSystemComponent* SpawnInWorld(UParticleSystem* Template, bool bAutoDestroy)
		{
			UWorld* World = Test->GetWorld();
			UParticleSystemComponent* Component = NewObject<UParticleSystemComponent>(World);
			Component->bAutoDestroy = bAutoDestroy;
			// Auto-activation is off so that registering does not start the effect; the explicit
			// ActivateSystem call is the one start. The handler can be bound after it because
			// completion comes with an update: even a zero lifetime takes one frame.
			Component->bAutoActivate = false;
			Component->SetTemplate(Template);
			Component->RegisterComponentWithWorld(World);
			Component->ActivateSystem(true);
			Component->OnSystemFinished.AddDynamic(Listener, &UEffectsTestListener::HandleSystemFinished);
			return Component;
		}

		int32 FramesUntilDone(const UParticleSystemComponent* Component) const
		{
			return FramesWhile([Component] { return Component->IsRunning(); });
		}

		FParticleRecorder& Recorder() const { return *Test->GetWorld()->GetParticleRecorder(); }
	};
}

TEST_F(ParticleSystemTest, AnEffectCompletesAtItsLifetimeOnDilatedTime)
{
	struct FCase
	{
		const char* What;
		float Lifetime;
		float GlobalDilation;
		float OwnerDilation;
		bool bAutoDestroy;
		// Lifetime · 90 / (global · owner dilation): 1 s at owner dilation 2 gives 45, at global
		// dilation 0.5 it gives 180. A zero lifetime still needs one update, hence 1 and not 0.
		int32 Frames;
	};
	const FCase Cases[] = {
		{"one second at 90 fps", 1.f, 1.f, 1.f, true, 90},
		{"slow motion stretches it", 1.f, 0.5f, 1.f, true, 180},
		{"its owner's dilation applies", 1.f, 1.f, 2.f, false, 45},
		{"no lifetime completes at the first update", 0.f, 1.f, 1.f, false, 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		Listener->Heard.Empty();
		UGameplayStatics::SetGlobalTimeDilation(Test->GetWorld(), Case.GlobalDilation);
		AEffectsTestActor* Owner = Test->Spawn<AEffectsTestActor>();
		Owner->CustomTimeDilation = Case.OwnerDilation;
		UParticleSystemComponent* Effect = Owner->Effect;
		// Flag and handler have to be in place before SetTemplate, because on this registered
		// component SetTemplate itself starts the effect.
		Effect->bAutoDestroy = Case.bAutoDestroy;
		Effect->OnSystemFinished.AddDynamic(Listener, &UEffectsTestListener::HandleSystemFinished);
		Effect->SetTemplate(MakeTemplate(Case.Lifetime));
		ASSERT_TRUE(Effect->IsActive()) << "a registered component that auto-activates starts its new template";

		EXPECT_EQ(FramesUntilDone(Effect), Case.Frames);
		// The string fixes the order at completion: the component is already inactive when the
		// handler runs but still valid, so destruction follows the event.
		const TArray<FString> Expected = { TEXT("system Effect active=0 valid=1") };
		EXPECT_EQ(Listener->Heard, Expected) << "finished once, inactive, before an auto-destroy";
		EXPECT_EQ(IsValid(Effect), !Case.bAutoDestroy) << "auto-destroy components go, the others stay";
		EXPECT_FALSE(Effect->IsActive());
		Test->Tick(100);
		EXPECT_EQ(Listener->Heard.Num(), 1);
	}

	// A world-owned, auto-destroying effect as the game spawns them.
	UGameplayStatics::SetGlobalTimeDilation(Test->GetWorld(), 1.f);
	Listener->Heard.Empty();
	UParticleSystemComponent* Loose = SpawnInWorld(MakeTemplate(0.5f), true);
	EXPECT_EQ(Loose->GetOwner(), nullptr);
	EXPECT_EQ(FramesUntilDone(Loose), 45);
	EXPECT_FALSE(IsValid(Loose));
	EXPECT_EQ(Listener->Heard.Num(), 1);
}

TEST_F(ParticleSystemTest, ADeactivatedEffectCompletesAtItsNextUpdate)
{
	// Lifetime 0 ends a one-shot effect at its first update; with looping on it must not end the
	// effect at all.
	UParticleSystemComponent* Loop = SpawnInWorld(MakeTemplate(0.f, true), true);
	Test->TickSeconds(5.f);
	EXPECT_TRUE(Loop->IsActive()) << "a looping effect runs until deactivated";
	EXPECT_NEAR(Loop->GetAge(), 5.f, 0.02f);

	Loop->Deactivate();
	EXPECT_FALSE(Loop->IsActive()) << "inactive at once";
	EXPECT_TRUE(Listener->Heard.IsEmpty()) << "but not finished yet";
	Test->Tick();
	EXPECT_EQ(Listener->Heard.Num(), 1);
	EXPECT_FALSE(IsValid(Loop));

	// Started again before that update, it runs on without a finished event; a reset keeps it running from age 0.
	UParticleSystemComponent* Again = SpawnInWorld(MakeTemplate(0.f, true), false);
	Test->Tick(10);
	// Deactivating leaves the completion pending until the next update, and activating within the
	// same frame cancels it, so the count stays at the one event from Loop. Of the 20 frames
	// stepped, the 10 after the reset count: an age of 10/90 = 0.111 s, not 0.222 s.
	Again->DeactivateSystem();
	Again->Activate(true);
	Again->ResetParticles();
	Test->Tick(10);
	EXPECT_TRUE(Again->IsActive());
	EXPECT_EQ(Listener->Heard.Num(), 1);
	EXPECT_NEAR(Again->GetAge(), 10.f / 90.f, 1e-4f);

	// A finished handler may start the effect again: it then stays.
	UParticleSystemComponent* Restarted = SpawnInWorld(MakeTemplate(0.1f), true);
	// The handler uses up this one restart at the first completion, 0.1 s or 9 frames in.
	// Auto-destroy therefore has to go by the state after the event, not before it. The second
	// completion finds no restart left, and the component goes.
	Listener->SystemRestartsLeft = 1;
	Test->Tick(9);
	EXPECT_EQ(Listener->Heard.Num(), 2);
	EXPECT_TRUE(IsValid(Restarted) && Restarted->IsActive());
	Test->Tick(9);
	EXPECT_FALSE(IsValid(Restarted));

	const FParticleRecorder& Records = Recorder();
	// Loop finished once and Restarted twice, while Again did not finish. The two deactivations
	// are the explicit calls on Loop and Again, so running out of lifetime is not recorded as one.
	EXPECT_EQ(Records.Count(EParticleRecordKind::Finished), 3);
	EXPECT_EQ(Records.Count(EParticleRecordKind::Deactivated), 2);
}

TEST_F(ParticleSystemTest, ParametersReadBackWithTheTemplatesDefaults)
{
	UParticleSystem* Template = MakeTemplate(1.f);
	Template->FloatParameters.Add(FName("Validity"), 0.25f);
	Template->VectorParameters.Add(FName("Tint"), FVector(1.f, 0.f, 0.f));
	AActor* Target = Test->Spawn<AActor>();
	UParticleSystemComponent* Effect = SpawnInWorld(Template, false);

	float Float = -1.f;
	FVector Vector;
	AActor* Actor = nullptr;
	EXPECT_TRUE(Effect->GetFloatParameter(FName("Validity"), Float));
	EXPECT_FLOAT_EQ(Float, 0.25f) << "the template's default";
	EXPECT_FALSE(Effect->GetFloatParameter(FName("Unknown"), Float));

	// Instance values win over the template's: Validity now reads 1 instead of 0.25.
	Effect->SetFloatParameter(FName("Validity"), 1.f);
	Effect->SetVectorParameter(FName("Tint"), FVector(0.f, 1.f, 0.f));
	Effect->SetActorParameter(FName("Beam"), Target);
	Effect->SetFloatParameter(NAME_None, 3.f);
	EXPECT_TRUE(Effect->GetFloatParameter(FName("Validity"), Float));
	EXPECT_FLOAT_EQ(Float, 1.f);
	EXPECT_TRUE(Effect->GetVectorParameter(FName("Tint"), Vector));
	EXPECT_TRUE(Vector.Equals(FVector(0.f, 1.f, 0.f)));
	EXPECT_FALSE(Effect->GetVectorParameter(FName("Validity"), Vector)) << "a name is per kind";
	EXPECT_TRUE(Effect->GetActorParameter(FName("Beam"), Actor));
	EXPECT_EQ(Actor, Target);
	EXPECT_EQ(Effect->InstanceParameters.Num(), 3) << "None is ignored";

	Target->Destroy();
	// True means that the parameter is set, not that its actor still exists, so callers have to
	// check the pointer as well.
	EXPECT_TRUE(Effect->GetActorParameter(FName("Beam"), Actor));
	EXPECT_EQ(Actor, nullptr) << "a destroyed actor reads back as null";
}

TEST_F(ParticleSystemTest, SpawnEmitterAttachedTakesItsValuesByTheLocationRule)
{
	// Position, yaw and scale differ from identity so that the rules can be told apart. The offset
	// (10, 0, 0) is doubled to 20 by the scale and turned onto +Y by the 90° yaw, which gives
	// (100, 20, 0). The scale 1.5 becomes 3 where the parent's is multiplied in.
	AEffectsTestActor* Parent = Test->Spawn<AEffectsTestActor>(AEffectsTestActor::StaticClass(), FVector(100.f, 0.f, 0.f), FRotator(0.f, 90.f, 0.f));
	Parent->Root->SetWorldScale3D(FVector(2.f));
	UParticleSystem* Template = MakeTemplate(1.f);
	const FVector Offset(10.f, 0.f, 0.f);
	const FVector Scale(1.5f);

	struct FCase
	{
		const char* What;
		EAttachLocation::Type Rule;
		FVector WorldLocation;
		FVector WorldScale;
	};
	const FCase Cases[] = {
		{"relative offset", EAttachLocation::KeepRelativeOffset, FVector(100.f, 20.f, 0.f), FVector(3.f)},
		{"snapped, world scale kept", EAttachLocation::SnapToTarget, FVector(100.f, 20.f, 0.f), FVector(1.5f)},
		{"snapped including scale", EAttachLocation::SnapToTargetIncludingScale, FVector(100.f, 20.f, 0.f), FVector(3.f)},
		{"world position", EAttachLocation::KeepWorldPosition, FVector(10.f, 0.f, 0.f), FVector(1.5f)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UParticleSystemComponent* Effect = UGameplayStatics::SpawnEmitterAttached(Template, Parent->Root, NAME_None, Offset, FRotator::ZeroRotator, Scale, Case.Rule, false);
		ASSERT_NE(Effect, nullptr);
		EXPECT_EQ(Effect->GetOwner(), Parent);
		EXPECT_EQ(Effect->GetAttachParent(), Parent->Root);
		EXPECT_TRUE(Effect->IsActive());
		EXPECT_FALSE(Effect->bAutoDestroy);
		EXPECT_TRUE(Effect->GetComponentLocation().Equals(Case.WorldLocation, 1e-3f)) << *Effect->GetComponentLocation().ToString();
		EXPECT_TRUE(Effect->GetComponentScale().Equals(Case.WorldScale, 1e-4f)) << *Effect->GetComponentScale().ToString();

		// Exactly one record, already at the final place: the component has to be positioned
		// before it is activated, or the record would hold another transform.
		const TArray<FParticleRecord> Records = Recorder().RecordsOf(Effect);
		ASSERT_EQ(Records.Num(), 1);
		EXPECT_EQ(Records[0].Kind, EParticleRecordKind::Activated);
		EXPECT_EQ(Records[0].Template.Get(), Template);
		EXPECT_TRUE(Records[0].Transform.GetLocation().Equals(Case.WorldLocation, 1e-3f)) << "recorded where it was spawned";
	}

	EXPECT_EQ(UGameplayStatics::SpawnEmitterAttached(nullptr, Parent->Root), nullptr);
	EXPECT_EQ(UGameplayStatics::SpawnEmitterAttached(Template, nullptr), nullptr);

	// At a location: owned by the world settings, absolute, so it stays put when nothing moves it.
	UParticleSystemComponent* Free = UGameplayStatics::SpawnEmitterAtLocation(Parent, Template, FVector(5.f, 6.f, 7.f), FRotator(0.f, 45.f, 0.f));
	ASSERT_NE(Free, nullptr);
	EXPECT_EQ(Free->GetOwner(), Test->GetWorld()->GetWorldSettings());
	EXPECT_TRUE(Free->bAbsoluteLocation && Free->bAbsoluteRotation && Free->bAbsoluteScale);
	EXPECT_TRUE(Free->bAutoDestroy);
	EXPECT_TRUE(Free->GetComponentLocation().Equals(FVector(5.f, 6.f, 7.f)));
	EXPECT_TRUE(Free->IsActive());
	EXPECT_EQ(UGameplayStatics::SpawnEmitterAtLocation(Parent, nullptr, FVector::ZeroVector), nullptr);
	EXPECT_EQ(FramesUntilDone(Free), 90);
	EXPECT_FALSE(IsValid(Free));
}
