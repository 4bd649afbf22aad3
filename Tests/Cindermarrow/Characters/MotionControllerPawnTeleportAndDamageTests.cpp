// The player pawn in play: its input bindings, which stick drives the teleport arc, a teleport from the release
// to the fade back in (the head lands over the marker), and which hits cost health with which effects, up to death.

#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "CindermarrowGameModeBase.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Components/TextRenderComponent.h"
#include "Core/Components/ShootingComponent.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/Damage/EnemyPunchDamageType.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Damage/PunchDamageType.h"
#include "Core/Damage/StunDamageType.h"
#include "Core/Placeables/Weapons/Revolver.h"
#include "Core/GameFramework/ParticleManager.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Haptics/HapticFeedbackEffect_Base.h"
#include "HMDTestTypes.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleRecorder.h"
#include "Particles/ParticleSystemComponent.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "WeaponTestTypes.h"

#include "PlayerTest.h"

namespace
{
	// Not zero, so the check of CurrentFloorZ after a teleport cannot pass on a height that was
	// left at 0.
	constexpr float FloorTop = -20.f;
	/** The marker lies where an arc held 150 above the floor and pitched 30 degrees up lands. */
	const FVector MarkerLocation(900.f, 0.f, FloorTop);

	/** The project's teleport axes on the thumbsticks, for the players created while it lives. */
	FScopedInputMappings TeleportAxes()
	{
		// The mappings end with the returned object, so a caller has to keep it in a variable
		// declared before its level. Calling this without storing the result would drop the axes
		// at the end of that statement. The empty first list means that no action keys are mapped.
		return FScopedInputMappings({}, {
			{ "TeleportLeft_Y", "MotionController_Left_Thumbstick_Y", 1.f },
			{ "TeleportLeft_X", "MotionController_Left_Thumbstick_X", 1.f },
			{ "TeleportRight_Y", "MotionController_Right_Thumbstick_Y", 1.f },
			{ "TeleportRight_X", "MotionController_Right_Thumbstick_X", 1.f },
		});
	}

	/** The player with test hands and a teleport arc, both hands held 150 above the floor pointing 30 up. */
	AMotionControllerPawn* SpawnTeleportingPawn(FPlayerLevel& Level, float FadeOutDuration = 0.1f, UClass* RevolverClass = nullptr)
	{
		// The classes go in through the callback because the hands already exist when SpawnPawn
		// returns. The hands' poses can only be set afterwards, on the spawned hands.
		AMotionControllerPawn* Pawn = Level.SpawnPawn([FadeOutDuration, RevolverClass](AMotionControllerPawn& P) {
			P.MotionControllerClass = ACharacterTestHand::StaticClass();
			P.TeleportProjectilePathClass = AMotionControllerProjectilePath::StaticClass();
			P.FadeOutDuration = FadeOutDuration;
			P.RevolverClass = RevolverClass;
		});
		for (AUserMotionController* Hand : { Pawn->LeftController, Pawn->RightController })
		{
			// Both hands get the same pose, so the arc lands at the same place whichever stick
			// drives it.
			Hand->GetRootComponent()->SetRelativeLocationAndRotation(FVector(0.f, 0.f, 150.f), FRotator(30.f, 0.f, 0.f));
		}
		return Pawn;
	}

	int32 CountFades(const APlayerCameraManager* CameraManager, float FromAlpha, float ToAlpha)
	{
		int32 Count = 0;
		for (const FCameraFadeCall& Call : CameraManager->GetFadeCalls())
		{
			// Comparing the alphas exactly works because callers ask for 0 and 1, which a float
			// holds without rounding. A fade that starts from any other alpha, such as a partial
			// flash, is not counted.
			Count += Call.Kind == FCameraFadeCall::EKind::StartCameraFade && Call.FromAlpha == FromAlpha && Call.ToAlpha == ToAlpha ? 1 : 0;
		}
		return Count;
	}

	/** Ticks until the condition holds or the frames run out; whether it held. */
	template <typename FCondition>
	bool TickUntil(FPlayerLevel& Level, int32 MaxFrames, FCondition&& Condition)
	{
		// The condition is tested before each tick, so one that already holds costs no frame. It
		// is asked once more on return, so a condition that comes true on the very last frame
		// still counts as held. It must therefore be cheap and free of side effects.
		for (int32 Frame = 0; Frame < MaxFrames && !Condition(); ++Frame)
		{
			Level.Tick();
		}
		return Condition();
	}
}

TEST(MotionControllerPawnTeleportAndDamageTests, PossessionBindsTheSixActionsPressThenReleaseAndTheFourTeleportAxes)
{
	FPlayerLevel Level;
	AMotionControllerPawn* Pawn = Level.SpawnPawnAt();
	ASSERT_NE(Pawn->InputComponent, nullptr);
	const char* Actions[] = { "GrabLeft", "GrabRight", "ThrowLeft", "ThrowRight", "ShootRight", "ShootLeft" };
	const auto& Bindings = Pawn->InputComponent->GetActionBindingList();
	// The count is asserted first, because the loop below indexes the list up to 11.
	ASSERT_EQ(Bindings.Num(), 12);
	for (int32 Index = 0; Index < 12; ++Index)
	{
		// Two bindings in a row share a name: indices 4 and 5 both give Actions[2], ThrowLeft,
		// first pressed and then released. The order is part of the expectation, including
		// ShootRight ahead of ShootLeft.
		EXPECT_EQ(Bindings[Index]->GetActionName(), FName(Actions[Index / 2])) << Index;
		EXPECT_EQ(Bindings[Index]->KeyEvent, Index % 2 == 0 ? IE_Pressed : IE_Released) << Index;
	}
	const char* Axes[] = { "TeleportLeft_Y", "TeleportLeft_X", "TeleportRight_Y", "TeleportRight_X" };
	const auto& AxisBindings = Pawn->InputComponent->GetAxisBindingList();
	ASSERT_EQ(AxisBindings.Num(), 4);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(AxisBindings[Index]->AxisName, FName(Axes[Index]));
	}
}

TEST(MotionControllerPawnTeleportAndDamageTests, TheRightStickWinsAndAStickDrivesTheArcOnlyPastTheSquaredThreshold)
{
	struct FCase
	{
		const char* Name;
		float RightY;
		float LeftY;
		float LeftX;
		bool bActive;
		bool bRightHand;
	};
	// The length of the stick's deflection is compared squared with 0.7. A stick at 0.9 gives 0.81
	// and passes, 0.8 gives 0.64 and fails, and the diagonal gives 0.36 + 0.36 = 0.72 and passes
	// although neither axis would alone. In the first case the left stick is pushed further than
	// the right one, 0.95 against 0.9, and the right one still wins.
	const FCase Cases[] = {
		{ "both sticks deflected", 0.9f, 0.f, 0.95f, true, true },
		{ "left stick at 0.9", 0.f, 0.9f, 0.f, true, false },
		{ "left stick at 0.8 squares below 0.7", 0.f, 0.8f, 0.f, false, false },
		{ "left stick diagonal at 0.6, 0.6", 0.f, 0.6f, -0.6f, true, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FScopedInputMappings Mappings = TeleportAxes();
		FInputSession Session = HeadSession(ConnectedHeadset());
		Session.Axes.Add({ .Time = 0.f, .Key = "MotionController_Right_Thumbstick_Y", .Value = Case.RightY });
		Session.Axes.Add({ .Time = 0.f, .Key = "MotionController_Left_Thumbstick_Y", .Value = Case.LeftY });
		Session.Axes.Add({ .Time = 0.f, .Key = "MotionController_Left_Thumbstick_X", .Value = Case.LeftX });
		FPlayerLevel Level(Session);
		AMotionControllerPawn* Pawn = SpawnTeleportingPawn(Level);
		// The axis values are set from time 0, so a few frames are enough for them to reach the
		// pawn and for the arc to react.
		Level.Tick(3);
		const AMotionControllerProjectilePath* Arc = Pawn->TeleportProjectilePath;
		ASSERT_NE(Arc, nullptr);
		EXPECT_EQ(Arc->bIsActive, Case.bActive);
		if (Case.bActive)
		{
			// The hand is compared only for an active arc; an inactive one makes no promise about
			// which hand it holds.
			EXPECT_EQ(Arc->UserMotionController, Case.bRightHand ? Pawn->RightController : Pawn->LeftController);
		}
	}
}

TEST(MotionControllerPawnTeleportAndDamageTests, AReleaseOverTheMarkerFadesOutMovesTheHeadOverItFacingTheArrowAndFadesBackIn)
{
	// The head stands a metre in front of the play-space centre, turned 90 degrees right: the pawn must turn back
	// by the head's yaw and move so that the head, not the centre, stands over the marker.
	FScopedInputMappings Mappings = TeleportAxes();
	FInputSession Session = HeadSession(ConnectedHeadset(), FVector(100.f, 0.f, 170.f), FRotator(0.f, 90.f, 0.f));
	// The stick is pushed at 0.05 s and let go at 0.6 s. The push raises the arc, and the return
	// to 0 is the release that starts the teleport, so the time between them has to be long enough
	// for the arc to find the marker.
	Session.Axes.Add({ .Time = 0.05f, .Key = "MotionController_Right_Thumbstick_Y", .Value = 0.95f });
	Session.Axes.Add({ .Time = 0.6f, .Key = "MotionController_Right_Thumbstick_Y", .Value = 0.f });
	FPlayerLevel Level(Session);
	UWorld* World = Level.World();
	SpawnStaticFloor(World, FloorTop);
	ATeleportRotationActor* Marker = PlaceTeleportMarker(World, MarkerLocation, 90.f);
	UPickupTestListener* Arrivals = NewObject<UPickupTestListener>(World);
	// OnGrab serves here only as a counter: Grabs goes up by one for each time the marker
	// announces an arrival.
	Marker->PlayerTeleportedEvent.AddDynamic(Arrivals, &UPickupTestListener::OnGrab);
	UParticleSystem* OriginEffect = NewObject<UParticleSystem>(GetTransientPackage());
	UParticleSystem* TrailEffect = NewObject<UParticleSystem>(GetTransientPackage());
	const FTransform ManagerTransform;
	// The table is filled between the deferred spawn and FinishSpawning, so both effects are known
	// by name when the manager begins play.
	AParticleManager* Particles = World->SpawnActorDeferred<AParticleManager>(AParticleManager::StaticClass(), ManagerTransform);
	Particles->ParticleTable.Add(FString("TeleportOrigin"), OriginEffect);
	Particles->ParticleTable.Add(FString("TeleportTrail"), TrailEffect);
	Particles->FinishSpawning(ManagerTransform);
	AMotionControllerPawn* Pawn = SpawnTeleportingPawn(Level);
	APlayerCameraManager* CameraManager = UGameplayStatics::GetPlayerCameraManager(World, 0);
	ASSERT_NE(CameraManager, nullptr);

	// The 80 frames have to outlast the 0.6 s that pass before the stick is let go.
	ASSERT_TRUE(TickUntil(Level, 80, [&] { return Pawn->bIsTeleporting; })) << "the release starts the teleport";
	// Taken as a copy, since later fades are added to the same list and could move its elements.
	const FCameraFadeCall FadeOut = CameraManager->GetFadeCalls().Last();
	EXPECT_FLOAT_EQ(FadeOut.FromAlpha, 0.f);
	EXPECT_FLOAT_EQ(FadeOut.ToAlpha, 1.f);
	EXPECT_FLOAT_EQ(FadeOut.Duration, Pawn->FadeOutDuration);
	EXPECT_TRUE(FadeOut.bHoldWhenFinished) << "the screen stays dark until the move";
	EXPECT_NEAR(Pawn->GetActorLocation().X, 0.f, 0.01f) << "not moved while fading out";

	// The pawn has not moved yet, so this is the place where the origin effect and the start of
	// the trail are expected.
	const FVector Origin = Pawn->GetActorLocation();

	// A second release during the fade changes nothing.
	Pawn->TeleportProjectilePath->ProjectilePathEvent.Broadcast();
	// The single arrival, the single fade out and the ten trail effects checked below show that
	// the extra broadcast started no second teleport.
	ASSERT_TRUE(TickUntil(Level, 30, [&] { return !Pawn->bIsTeleporting; }));
	const FVector Target = Pawn->GetActorLocation();
	// A few more frames give a late second teleport the chance to show up before anything is
	// counted.
	Level.Tick(5);

	// One effect where the player stood, ten raised along the way, none at the destination.
	TArray<FVector> Trail;
	int32 Origins = 0;
	for (const FParticleRecord& Record : World->GetParticleRecorder()->GetRecords())
	{
		// The recorder holds other kinds of records too. Counting activations alone keeps one
		// effect from being counted more than once.
		if (Record.Kind != EParticleRecordKind::Activated)
		{
			continue;
		}
		Origins += Record.Template.Get() == OriginEffect && Record.Transform.GetLocation().Equals(Origin, 0.01f) ? 1 : 0;
		if (Record.Template.Get() == TrailEffect)
		{
			Trail.Add(Record.Transform.GetLocation());
		}
	}
	EXPECT_EQ(Origins, 1);
	ASSERT_EQ(Trail.Num(), 10);
	for (int32 Step = 0; Step < 10; ++Step)
	{
		// Step n lies n tenths of the way along and 50 up. The pawn goes from X 0 to X 800, so
		// step 3 is at X 240 and step 9 at X 720, which leaves the destination itself without an
		// effect.
		EXPECT_TRUE(Trail[Step].Equals(Origin + (Target - Origin) * (0.1f * Step) + FVector(0.f, 0.f, 50.f), 0.01f)) << Step << ": " << *Trail[Step].ToString();
	}

	const FVector Head = Pawn->Camera->GetComponentLocation();
	// The head is 100 ahead of the pawn once the pawn's yaw is 0, so the pawn itself has to stop
	// at X 800 for the head to be over the marker at X 900. Height is left out of the distance.
	EXPECT_NEAR(FVector::Dist2D(Head, MarkerLocation), 0.f, 0.5f) << "head at " << *Head.ToString();
	// The marker's arrow points to 90 and the head is already turned 90 within the play space, so
	// the pawn's yaw is 90 - 90 = 0 and the camera's is 0 + 90 = 90. Normalizing makes a yaw of
	// 360 count as 0.
	EXPECT_NEAR(FRotator::NormalizeAxis(Pawn->GetActorRotation().Yaw), 0.f, 0.1f) << "the head's own yaw is taken back";
	EXPECT_NEAR(FRotator::NormalizeAxis(Pawn->Camera->GetComponentRotation().Yaw - 90.f), 0.f, 0.1f) << "so the head faces the arrow";
	EXPECT_FLOAT_EQ(Pawn->CurrentFloorZ, FloorTop);
	EXPECT_EQ(Arrivals->Grabs, 1) << "the marker heard the arrival";
	EXPECT_FALSE(Marker->PlayerTeleportedEvent.IsBound()) << "and forgot its listeners";
	EXPECT_EQ(CountFades(CameraManager, 0.f, 1.f), 1);
	EXPECT_EQ(CountFades(CameraManager, 1.f, 0.f), 1);
	const FCameraFadeCall FadeIn = CameraManager->GetFadeCalls().Last();
	EXPECT_FLOAT_EQ(FadeIn.Duration, Pawn->FadeInDuration);
	EXPECT_FALSE(FadeIn.bHoldWhenFinished);
}

TEST(MotionControllerPawnTeleportAndDamageTests, ATeleportWithoutAFadeOutTimeStillArrives)
{
	// Unreal's SetTimer clears a timer with a time of zero or less instead of firing it. An
	// arrival that relied on such a timer alone would never come, and the player would stay in the
	// dark with bIsTeleporting set.
	for (const float FadeOut : { 0.f, -1.f })
	{
		SCOPED_TRACE(FadeOut);
		FScopedInputMappings Mappings = TeleportAxes();
		FInputSession Session = HeadSession(ConnectedHeadset());
		Session.Axes.Add({ .Time = 0.05f, .Key = "MotionController_Right_Thumbstick_Y", .Value = 0.95f });
		Session.Axes.Add({ .Time = 0.6f, .Key = "MotionController_Right_Thumbstick_Y", .Value = 0.f });
		FPlayerLevel Level(Session);
		SpawnStaticFloor(Level.World(), FloorTop);
		PlaceTeleportMarker(Level.World(), MarkerLocation, 0.f);
		AMotionControllerPawn* Pawn = SpawnTeleportingPawn(Level, FadeOut);
		ASSERT_TRUE(TickUntil(Level, 80, [&] { return Pawn->bIsTeleporting; }));
		// With no fade to wait for, the arrival has to follow within two frames of the start.
		Level.Tick(2);
		EXPECT_FALSE(Pawn->bIsTeleporting);
		EXPECT_NEAR(FVector::Dist2D(Pawn->Camera->GetComponentLocation(), MarkerLocation), 0.f, 0.5f);
	}
}

TEST(MotionControllerPawnTeleportAndDamageTests, ATeleportSnapsTheHolsteredRevolverIntoItsHolsterButLeavesTheHeldOne)
{
	FScopedInputMappings Mappings = TeleportAxes();
	FInputSession Session = HeadSession(ConnectedHeadset());
	Session.Axes.Add({ .Time = 0.05f, .Key = "MotionController_Right_Thumbstick_Y", .Value = 0.95f });
	Session.Axes.Add({ .Time = 0.6f, .Key = "MotionController_Right_Thumbstick_Y", .Value = 0.f });
	FPlayerLevel Level(Session, FName("Town")); // a start that comes with revolvers
	SpawnStaticFloor(Level.World(), FloorTop);
	PlaceTeleportMarker(Level.World(), MarkerLocation, 0.f);
	AMotionControllerPawn* Pawn = SpawnTeleportingPawn(Level, 0.1f, ARevolver::StaticClass());
	ARevolver* Holstered = Pawn->LeftRevolver;
	ARevolver* Held = Pawn->RightRevolver;
	ASSERT_NE(Holstered, nullptr);
	ASSERT_NE(Held, nullptr);
	// This stands in for a real grab and needs both halves: the hand has to know what it holds,
	// and the revolver has to be told that it was picked up. The revolver from the right holster
	// goes to the left hand, so side alone does not decide which one is snapped back.
	Pawn->LeftController->AttachedObject = Held;
	Held->OnPickedUp(Pawn->LeftController);
	// Both revolvers start empty, which makes a reload visible: a full one was put back in its
	// holster, and one still at 0 was left alone.
	Holstered->ShootingComponent->ShotsLeft = 0;
	Held->ShootingComponent->ShotsLeft = 0;

	ASSERT_TRUE(TickUntil(Level, 80, [&] { return Pawn->bIsTeleporting; }));
	ASSERT_TRUE(TickUntil(Level, 30, [&] { return !Pawn->bIsTeleporting; }));
	EXPECT_EQ(Holstered->ShootingComponent->ShotsLeft, Holstered->ShootingComponent->NumberOfShots) << "reloaded in its holster";
	// The holster is read after the move, so the revolver must have come along to the new place
	// and not gone back to where the holster used to be.
	EXPECT_TRUE(Holstered->GetActorLocation().Equals(Pawn->LeftRevolverHolder->GetComponentLocation(), 1.f))
		<< "at " << *Holstered->GetActorLocation().ToString() << ", holster at " << *Pawn->LeftRevolverHolder->GetComponentLocation().ToString();
	EXPECT_EQ(Held->ShootingComponent->ShotsLeft, 0) << "the revolver in the hand stays there, unloaded";
}

TEST(MotionControllerPawnTeleportAndDamageTests, OnlyBulletsEnemyPunchesAndHalvedExplosionsCostHealthFlashAndPulse)
{
	struct FCase
	{
		const char* Name;
		UClass* DamageType;
		float Cost;
	};
	// Each case applies 40. The explosion costs 40 / 2 = 20, which leaves a health of 80, the text
	// "80" and a bracelet ratio of 0.8.
	const FCase Cases[] = {
		{ "bullet", UBulletDamageType::StaticClass(), 40.f },
		{ "enemy punch", UEnemyPunchDamageType::StaticClass(), 40.f },
		{ "explosion, halved", UExplosionDamageType::StaticClass(), 20.f },
		{ "the player's own punch", UPunchDamageType::StaticClass(), 0.f },
		{ "stun", UStunDamageType::StaticClass(), 0.f },
		{ "no type", nullptr, 0.f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each case gets a level of its own, so health starts at 100 and no haptic call from an
		// earlier case is in the list.
		FPlayerLevel Level(HeadSession(ConnectedHeadset()));
		UHapticFeedbackEffect_Base* Pulse = NewObject<UHapticFeedbackEffect_Base>(GetTransientPackage(), UHapticFeedbackEffect_Base::StaticClass());
		AMotionControllerPawn* Pawn = Level.SpawnPawn([Pulse](AMotionControllerPawn& P) {
			P.MotionControllerClass = ACharacterTestHand::StaticClass();
			P.BraceletClass = AHealthBracelet::StaticClass();
			P.OnDamagedHapticEffect = Pulse;
		});
		// The instance is put in by hand so that the bracelet has something to write the ratio to,
		// whatever material its mesh has.
		Pawn->HealthBracelet->DynamicBraceletMaterial = UMaterialInstanceDynamic::Create(NewObject<UMaterial>(GetTransientPackage()), Pawn->HealthBracelet);
		APlayerController* Player = Level.Test().GetPlayerController();
		// Fades may have been recorded before the hit, so only those added after this point are
		// held against it.
		const int32 FadesBefore = Player->PlayerCameraManager->GetFadeCalls().Num();

		const float Charged = UGameplayStatics::ApplyDamage(Pawn, 40.f, nullptr, nullptr, Case.DamageType);
		const bool bHurt = Case.Cost > 0.f;
		// An ignored hit still returns the engine's 40, so a result above zero does not prove that
		// health was lost.
		EXPECT_FLOAT_EQ(Charged, bHurt ? Case.Cost : 40.f) << "the charge, or the engine's amount";
		EXPECT_FLOAT_EQ(Pawn->HealthComponent->Health, 100.f - Case.Cost);
		EXPECT_EQ(Pawn->LifeIndicatorText->Text.ToString(), FString::FromInt(FMath::TruncToInt(100.f - Case.Cost)));
		if (bHurt)
		{
			EXPECT_FLOAT_EQ(Pawn->HealthBracelet->DynamicBraceletMaterial->K2_GetScalarParameterValue(FName("LifePercent")), (100.f - Case.Cost) / 100.f);
		}
		const TArray<FCameraFadeCall>& Fades = Player->PlayerCameraManager->GetFadeCalls();
		ASSERT_EQ(Fades.Num(), FadesBefore + (bHurt ? 1 : 0));
		if (bHurt)
		{
			// The flash starts at its full strength and fades to clear, the other way round from a
			// teleport's fade out.
			EXPECT_FLOAT_EQ(Fades.Last().FromAlpha, Pawn->DamageEffectAlpha);
			EXPECT_FLOAT_EQ(Fades.Last().ToAlpha, 0.f);
			EXPECT_FLOAT_EQ(Fades.Last().Duration, Pawn->DamageEffectTime);
			// The fade call holds a linear colour and the pawn's setting is in bytes, so it is
			// converted back with the sRGB curve before comparing.
			EXPECT_EQ(Fades.Last().Color.ToFColor(true), Pawn->DamageEffectColor);
		}
		const TArray<FHapticFeedbackCall>& Pulses = Player->GetHapticCalls();
		// Asserted before the elements are read: a costly hit pulses each hand once, an ignored
		// one neither.
		ASSERT_EQ(Pulses.Num(), bHurt ? 2 : 0);
		if (bHurt)
		{
			EXPECT_EQ(Pulses[0].Hand, EControllerHand::Right) << "right hand first";
			EXPECT_EQ(Pulses[1].Hand, EControllerHand::Left);
			EXPECT_EQ(Pulses[0].Effect, Pulse);
		}
	}
}

TEST(MotionControllerPawnTeleportAndDamageTests, TheHitParticleTurnsTowardTheCauserAndKeepsTheLastDirectionWithoutOne)
{
	FPlayerLevel Level(HeadSession(ConnectedHeadset()));
	UParticleSystem* Effect = NewObject<UParticleSystem>(GetTransientPackage());
	AMotionControllerPawn* Pawn = Level.SpawnPawn([Effect](AMotionControllerPawn& P) { P.DamageEffect = Effect; });
	Level.Tick();
	// Counts the effects attached to the capsule. Children of other classes fail the cast and add
	// 0.
	auto HitParticles = [&] {
		int32 Count = 0;
		for (const USceneComponent* Child : Pawn->PlayerCapsule->GetAttachChildren())
		{
			const UParticleSystemComponent* Particles = Cast<UParticleSystemComponent>(Child);
			Count += Particles && Particles->Template == Effect ? 1 : 0;
		}
		return Count;
	};
	enum class ECauser
	{
		None,
		Actor,
		Bullet
	};
	struct FCase
	{
		const char* Name;
		ECauser Causer;
		FVector Offset;
		// The expected roll in degrees: 0 for a hit from the right, -90 from ahead and 90 from
		// behind.
		float Direction;
	};
	// The capsule faces +X; the roll is measured from the body's right. A bullet counts by where it came from, not
	// where it is: this one lies ahead but flies toward -Y, so it came from the right.
	const FCase Cases[] = {
		{ "from the right", ECauser::Actor, FVector(0.f, 300.f, 0.f), 0.f },
		{ "from ahead", ECauser::Actor, FVector(300.f, 0.f, 0.f), -90.f },
		{ "no causer keeps the last", ECauser::None, FVector::ZeroVector, -90.f },
		{ "from behind", ECauser::Actor, FVector(-300.f, 0.f, 0.f), 90.f },
		{ "a bullet from the right", ECauser::Bullet, FVector(300.f, 0.f, 0.f), 0.f },
	};
	int32 Hits = 0;
	// The cases share one pawn and depend on their order. The one without a causer expects the -90
	// left by the hit from ahead; placed after the first case it would have to expect 0.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AActor* Causer = nullptr;
		const FVector Location = Pawn->PlayerCapsule->GetComponentLocation() + Case.Offset;
		if (Case.Causer == ECauser::Actor)
		{
			Causer = Level.World()->SpawnActor(ACollisionBoxActor::StaticClass(), &Location);
		}
		else if (Case.Causer == ECauser::Bullet)
		{
			AWeaponTestBullet* Bullet = Level.World()->SpawnActor<AWeaponTestBullet>(AWeaponTestBullet::StaticClass(), Location, FRotator::ZeroRotator);
			// Flying toward -Y means it came from +Y, the right, which gives 0. Its position ahead
			// of the pawn would give -90, so the two readings cannot be confused.
			Bullet->ProjectileMovementComponent->Velocity = FVector(0.f, -1000.f, 0.f);
			Causer = Bullet;
		}
		// One point of damage a hit keeps the pawn far from death: five hits leave 95.
		UGameplayStatics::ApplyDamage(Pawn, 1.f, nullptr, Causer, UBulletDamageType::StaticClass());
		// The difference is normalized, so 270 and -90 count as the same direction.
		EXPECT_NEAR(FRotator::NormalizeAxis(Pawn->DamageEffectDirection - Case.Direction), 0.f, 0.1f) << Pawn->DamageEffectDirection;
		// The count is cumulative: the particles of earlier hits are still attached, and each hit
		// has to add its own rather than reuse one.
		EXPECT_EQ(HitParticles(), ++Hits) << "a particle for every hit";
	}
}

TEST(MotionControllerPawnTeleportAndDamageTests, ZeroHealthRaisesThePlayerDeathOnceWhenAllowedAndThenForgetsItsListeners)
{
	for (const bool bAllowDeath : { false, true })
	{
		SCOPED_TRACE(bAllowDeath ? "death allowed" : "death not allowed");
		FPlayerLevel Level(HeadSession(ConnectedHeadset()), FName("Graveyard"), UCindermarrowGameInstance::StaticClass(), ACindermarrowGameModeBase::StaticClass());
		AMotionControllerPawn* Pawn = Level.SpawnPawn([bAllowDeath](AMotionControllerPawn& P) { P.bAllowTobrelioDeath = bAllowDeath; });
		ACindermarrowGameModeBase* GameMode = Level.Test().GetGameMode<ACindermarrowGameModeBase>();
		ASSERT_NE(GameMode, nullptr);
		UPickupTestListener* Mourners = NewObject<UPickupTestListener>(Level.World());
		// Two functions of one object are two separate bindings. Both have to be called by the one
		// broadcast, even though the event drops its listeners afterwards.
		GameMode->OnPlayerDeath.AddDynamic(Mourners, &UPickupTestListener::OnGrab);
		GameMode->OnPlayerDeath.AddDynamic(Mourners, &UPickupTestListener::OnRelease);

		// Health goes from 100 to 40 here. The second hit would take it to -20 and stops at 0, and
		// the third lands on a player already at 0, where it must not announce the death again.
		UGameplayStatics::ApplyDamage(Pawn, 60.f, nullptr, nullptr, UBulletDamageType::StaticClass());
		EXPECT_EQ(Mourners->Grabs, 0) << "still alive";
		UGameplayStatics::ApplyDamage(Pawn, 60.f, nullptr, nullptr, UBulletDamageType::StaticClass());
		UGameplayStatics::ApplyDamage(Pawn, 60.f, nullptr, nullptr, UBulletDamageType::StaticClass());
		EXPECT_FLOAT_EQ(Pawn->HealthComponent->Health, 0.f);
		EXPECT_EQ(Mourners->Grabs, bAllowDeath ? 1 : 0) << "once per listener";
		EXPECT_EQ(Mourners->Releases, bAllowDeath ? 1 : 0);
		// The listeners are dropped only as part of a raised death. When death is not allowed they
		// stay bound, although health is 0.
		EXPECT_EQ(GameMode->OnPlayerDeath.IsBound(), !bAllowDeath);
	}
}
