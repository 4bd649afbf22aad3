// The altar object: circling its starting point and turning in place per tick, the marker effect that follows the
// hands' selection, and the shrinking after the pick-up that announces the pick once per trip out of the pool.

#include "Core/Placeables/Pickupables/AltarObject.h"

#include "Components/PointLightComponent.h"
#include "DamageTestTypes.h"
#include "Particles/ParticleRecorder.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Placeables/Scenery/ScriptingActorEnablerComponent.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "Cindermarrow/GameFramework/Spawning/SpawningTest.h"
#include "CharacterTestTypes.h"

namespace
{
	// Builds on the spawning tests' world and pools, adding the two things these tests share: a
	// spawn that can be configured before begin play, and a count of effect bursts read back from
	// the world's particle recorder.
	class AltarObjectTest : public FSpawningTest
	{
	protected:
		/** An altar object at the location, shown from begin play, set up by Configure before it begins play. */
		template <typename FConfigure>
		AAltarObject* SpawnAltarObject(const FVector& Location, FConfigure&& Configure) const
		{
			// The spawn is deferred because begin play runs inside FinishSpawning, so whatever the
			// altar object reads there must be set between the two calls. Both calls get the same
			// transform, which keeps the starting point that the object circles at Location.
			const FTransform Transform(FRotator::ZeroRotator, Location);
			AAltarObject* Object = World->SpawnActorDeferred<AAltarObject>(AAltarObject::StaticClass(), Transform);
			Object->ScriptingActorEnabler->bDisabledByDefault = false;
			Configure(*Object);
			Object->FinishSpawning(Transform);
			return Object;
		}

		// Counts over everything the recorder holds and never resets it, so a test compares
		// running totals: 1 after the first pick, 2 after the second.
		int32 Spawned(const UParticleSystem* Effect) const
		{
			int32 Count = 0;
			for (const FParticleRecord& Record : World->GetParticleRecorder()->GetRecords())
			{
				// Only activations of this very template count, so other record kinds and the
				// marker's own effect leave the number alone.
				Count += Record.Kind == EParticleRecordKind::Activated && Record.Template.Get() == Effect ? 1 : 0;
			}
			return Count;
		}
	};
}

// Checks the class default object, so no world is ticked and no begin play has run. The pointers
// are asserted first because the lines after them dereference them.
TEST_F(AltarObjectTest, ItsComponentsAreThoseContentExpects)
{
	const AAltarObject* Object = GetDefault<AAltarObject>();
	ASSERT_NE(Object->PSCMarkerObject, nullptr);
	EXPECT_EQ(Object->PSCMarkerObject->GetFName(), FName("Particle Marker"));
	EXPECT_FALSE(Object->PSCMarkerObject->bAutoActivate);
	// Absolute scale keeps the marker's size independent of the actor's, which matters for an
	// actor that shrinks after its pick-up.
	EXPECT_TRUE(Object->PSCMarkerObject->bAbsoluteScale);
	ASSERT_NE(Object->PointLightComponent, nullptr);
	EXPECT_FLOAT_EQ(Object->PointLightComponent->Intensity, 4500.f);
	EXPECT_FLOAT_EQ(Object->PointLightComponent->AttenuationRadius, 40.f);
	ASSERT_NE(Object->ScriptingActorEnabler, nullptr);
	EXPECT_EQ(Object->ScriptingActorEnabler->GetAttachParent(), Object->GetRootComponent());
}

// The angle grows by RFP_speed each tick, and a step past a full turn restarts it at 1 or -1
// rather than subtracting 360.
TEST_F(AltarObjectTest, TheCirclingAngleWrapsPast360To1AndPastMinus360ToMinus1)
{
	struct FCase
	{
		float Speed;
		int32 Ticks;
		float ExpectedAngle;
	};
	// Speed 7 is the row that tells the restart from a subtraction: 51 ticks give 357, and the
	// next step to 364 must become 1, where subtracting would give 4. At speed 1 both give 1 on
	// tick 361. The 360-tick row shows that 360 itself does not wrap yet.
	const FCase Cases[] = {
		{ 1.f, 90, 90.f },
		{ 1.f, 360, 360.f },
		{ 1.f, 361, 1.f },
		{ 1.f, 362, 2.f },
		{ -1.f, 361, -1.f },
		{ 7.f, 52, 1.f },
	};
	const FVector Centre(0.f, 0.f, 100.f);
	// The radius is perpendicular to the axis, so the object runs a full circle of 100 units. At
	// 90 degrees the offset is (0, 100, 0), which puts it at (0, 100, 100).
	const FVector Radius(100.f, 0.f, 0.f);
	const FVector Axis(0.f, 0.f, 1.f);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(::testing::Message() << "speed " << Case.Speed << ", " << Case.Ticks << " ticks");
		AAltarObject* Object = SpawnAltarObject(Centre, [&](AAltarObject& O)
		{
			O.bRotatorFromPoint = true;
			O.bSimpleRotate = false;
			O.RFP_speed = Case.Speed;
			O.RFP_radius = Radius;
			O.RFP_axis = Axis;
		});
		Tick(Case.Ticks);
		EXPECT_TRUE(Object->GetActorLocation().Equals(Centre + Radius.RotateAngleAxis(Case.ExpectedAngle, Axis), 0.01f)) << *Object->GetActorLocation().ToString();
		// Each case needs a new object, because the angle builds up from tick to tick and would
		// carry over into the next row.
		Object->Destroy();
	}
}

// With default settings the object rolls one degree per tick, so 30 ticks make 30 degrees. The
// step is per tick, not scaled by elapsed time.
TEST_F(AltarObjectTest, ARestingObjectTurnsByItsRotationEveryTickWhateverTheFrameTime)
{
	AAltarObject* Object = SpawnAltarObject(FVector::ZeroVector, [](AAltarObject&) {});
	Tick(30);
	EXPECT_NEAR(Object->GetActorRotation().Roll, 30.f, 0.01f);
	EXPECT_TRUE(Object->GetActorLocation().IsNearlyZero()) << "it does not circle by default";
	EXPECT_TRUE(Object->GetActorScale3D().Equals(FVector::OneVector)) << "nor shrink";
}

TEST_F(AltarObjectTest, TheMarkerEffectRunsFromBeginPlayStopsWhileSelectedAndRestartsOnDeselection)
{
	// The template goes in through Configure because the marker is expected to be running as soon
	// as the spawn returns. The component does not activate by itself, so begin play has to start
	// it.
	AAltarObject* Object = SpawnAltarObject(FVector::ZeroVector, [](AAltarObject& O) { O.PSCMarkerObject->Template = NewObject<UParticleSystem>(GetTransientPackage()); });
	EXPECT_TRUE(Object->PSCMarkerObject->IsActive());
	Object->OnSelected(EControllerHand::Left);
	EXPECT_TRUE(Object->IsSelectedByHand(EControllerHand::Left)) << "the base selection still happens";
	EXPECT_FALSE(Object->PSCMarkerObject->IsActive());
	Object->OnDeselected(EControllerHand::Left);
	EXPECT_FALSE(Object->IsSelected());
	EXPECT_TRUE(Object->PSCMarkerObject->IsActive());
}

// The pick-up switches both motions off and the shrinking on. Each tick then multiplies the scale
// by 0.8 until the length of the scale vector is down to 0.2, when the burst and the event are
// raised together.
TEST_F(AltarObjectTest, APickedUpObjectStopsShrinksAndAnnouncesThePickOnceWhenItsScaleReachesALengthOf02)
{
	// A pool of one guarantees that the second trip hands out the same object, with its listener
	// and its effect still set.
	SpawnPools({ { AAltarObject::StaticClass(), 1 } });
	AAltarObject* Object = Cast<AAltarObject>(APoolManager::GetFromPool(AAltarObject::StaticClass()));
	ASSERT_NE(Object, nullptr);
	Object->bRotatorFromPoint = true;
	// A radius other than zero makes the later check for standing still meaningful: an object that
	// went on circling would leave the place where it was held.
	Object->RFP_radius = FVector(50.f, 0.f, 0.f);
	Object->RFP_axis = FVector(0.f, 0.f, 1.f);
	UParticleSystem* Burst = NewObject<UParticleSystem>(GetTransientPackage());
	Object->ParticlePicked = Burst;
	UDamageTestListener* Listener = NewObject<UDamageTestListener>(GetTransientPackage());
	Object->ObjectPicked.AddDynamic(Listener, &UDamageTestListener::RecordEvent);

	Object->OnPickedUp(Spawn<ACharacterTestHand>());
	EXPECT_TRUE(Object->bScaleToZero);
	EXPECT_FALSE(Object->bRotatorFromPoint);
	EXPECT_FALSE(Object->bSimpleRotate);
	const FVector HeldAt = Object->GetActorLocation();
	const FRotator HeldTurn = Object->GetActorRotation();

	// sqrt(3) * 0.8^n first reaches 0.2 at n = 10.
	Tick(9);
	// After nine ticks each axis is at about 0.134 and the length at about 0.232, still above 0.2.
	// The tenth brings the length to about 0.186. Measured on a single axis, the limit would
	// already have been passed at tick 8.
	EXPECT_EQ(Listener->EventCount, 0);
	EXPECT_TRUE(Object->GetActorScale3D().Equals(FVector(FMath::Pow(0.8f, 9.f)), 1.e-4f));
	Tick();
	EXPECT_EQ(Listener->EventCount, 1);
	EXPECT_EQ(Spawned(Burst), 1);
	Tick(20);
	EXPECT_EQ(Listener->EventCount, 1) << "once";
	EXPECT_EQ(Spawned(Burst), 1);
	// Thirty ticks have run by now, so the scale should be near 0.8^30, a fifth below the bound.
	EXPECT_LT(Object->GetActorScale3D().X, FMath::Pow(0.8f, 29.f)) << "it keeps shrinking";
	EXPECT_TRUE(Object->GetActorLocation().Equals(HeldAt, 0.01f)) << "held still";
	EXPECT_TRUE(Object->GetActorRotation().Equals(HeldTurn, 0.01f));
	EXPECT_EQ(Object->ParticlePicked, Burst) << "the effect stays set for the next trip";

	// Out of the pool again, the next pick is announced again.
	APoolManager::ReturnToPool(Object);
	ASSERT_EQ(APoolManager::GetFromPool(AAltarObject::StaticClass()), Object);
	// Starting from full scale gives the second trip the same ten ticks to the announcement as the
	// first.
	Object->SetActorScale3D(FVector::OneVector);
	Object->OnPickedUp(Spawn<ACharacterTestHand>());
	Tick(10);
	EXPECT_EQ(Listener->EventCount, 2);
	EXPECT_EQ(Spawned(Burst), 2);
}

TEST_F(AltarObjectTest, WithoutAnEffectThePickIsStillAnnouncedOnce)
{
	AAltarObject* Object = SpawnAltarObject(FVector::ZeroVector, [](AAltarObject&) {});
	UDamageTestListener* Listener = NewObject<UDamageTestListener>(GetTransientPackage());
	Object->ObjectPicked.AddDynamic(Listener, &UDamageTestListener::RecordEvent);
	Object->OnPickedUp(Spawn<ACharacterTestHand>());
	// Four times the ticks the shrinking needs, so an announcement repeated on later ticks would
	// show in the count.
	Tick(40);
	EXPECT_EQ(Listener->EventCount, 1);
}
