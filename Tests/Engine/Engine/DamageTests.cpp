// Damage through the engine's entry points: what ApplyDamage and ApplyPointDamage pass on, what the actor and pawn
// bases let through, how radial damage falls off with the distance to the victim's nearest hit, and the
// notifications raised for each.

#include "Kismet/GameplayStatics.h"

#include "Components/BoxComponent.h"
#include "DamageTestTypes.h"
#include "Engine/CollisionProfile.h"
#include "Engine/DamageEvents.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Support/TestWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	// Victims report to Listener, which keeps their notifications in Records in the order they
	// arrive. A test that causes damage several times empties Records in between, because the
	// checks index into it or take the first match.
	class DamageTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FTestWorldOptions Options;
			// A game mode is required for the pawn test: a pawn refuses all damage while the world
			// has no authority game mode.
			Options.GameModeClass = AGameModeBase::StaticClass();
			Options.GameInstanceClass = UGameInstance::StaticClass();
			Test = MakeUnique<FTestWorld>(Options);
			// This stops the setup before the listener is created, since the listener takes the
			// world as its outer.
			ASSERT_TRUE(Test->IsReady()) << *Test->GetError();
			Listener = NewObject<UDamageTestListener>(Test->GetWorld());
		}

		// Watching is what makes a victim's notifications appear in Records. An actor spawned
		// directly through Test leaves no record unless it is passed to Watch as well.
		ADamageTestActor* SpawnVictim(const FVector& Location = FVector::ZeroVector)
		{
			ADamageTestActor* Victim = Test->Spawn<ADamageTestActor>(ADamageTestActor::StaticClass(), Location);
			Listener->Watch(Victim);
			return Victim;
		}

		/** A radial event with hits at the points. */
		static FRadialDamageEvent RadialEvent(const FRadialDamageParams& Params, const FVector& Origin, const std::vector<FVector>& ImpactPoints)
		{
			// The hits keep the order in which the points are given, and they name no actor or
			// component. Order matters to GetBestHitInfo, which takes the first, but not to the
			// falloff, which takes the nearest.
			FRadialDamageEvent Event;
			Event.Params = Params;
			Event.Origin = Origin;
			for (const FVector& Point : ImpactPoints)
			{
				FHitResult Hit;
				Hit.bBlockingHit = true;
				Hit.ImpactPoint = Point;
				Hit.Location = Point;
				Event.ComponentHits.Add(Hit);
			}
			return Event;
		}

		/** A static wall that blocks every channel, centred at the location. */
		AActor* SpawnWall(const FVector& Location, const FVector& HalfSize)
		{
			AActor* Wall = Test->Spawn<AActor>(AActor::StaticClass(), Location);
			UBoxComponent* Box = NewObject<UBoxComponent>(Wall);
			Box->SetBoxExtent(HalfSize, false);
			Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
			Wall->SetRootComponent(Box);
			Box->RegisterComponent();
			// A plain actor has no root component when it spawns, so there is nothing to hold the
			// location passed to Spawn. It is set again here, once the box is the root; otherwise
			// the wall would not stand where the test wants it.
			Box->SetWorldLocation(Location);
			return Wall;
		}

		/** The damage the victim's radial notification reported, or -1 when it got none. */
		float RadialDamageOf(const AActor* Victim) const
		{
			// The first match is returned, so after a second blast the earlier figure would come
			// back unless Records was emptied first.
			for (const FDamageTestRecord& Record : Listener->OfKind(FName("Radial")))
			{
				if (Record.DamagedActor == Victim)
				{
					return Record.Damage;
				}
			}
			return -1.f;
		}

		TUniquePtr<FTestWorld> Test;
		UDamageTestListener* Listener = nullptr;
	};
}

TEST_F(DamageTest, ApplyDamageDoesNothingForANullVictimOrNoDamage)
{
	ADamageTestActor* Victim = SpawnVictim();
	const FHitResult Hit;
	EXPECT_EQ(UGameplayStatics::ApplyDamage(nullptr, 10.f, nullptr, nullptr, nullptr), 0.f);
	EXPECT_EQ(UGameplayStatics::ApplyPointDamage(nullptr, 10.f, FVector(1.f, 0.f, 0.f), Hit, nullptr, nullptr, nullptr), 0.f);
	EXPECT_EQ(UGameplayStatics::ApplyDamage(Victim, 0.f, nullptr, nullptr, nullptr), 0.f);
	EXPECT_EQ(UGameplayStatics::ApplyPointDamage(Victim, 0.f, FVector(1.f, 0.f, 0.f), Hit, nullptr, nullptr, nullptr), 0.f);
	// One check at the end covers the four calls: refused damage must return 0 and must not notify
	// the victim either.
	EXPECT_TRUE(Listener->Records.IsEmpty());
}

TEST_F(DamageTest, ApplyDamageReachesTheVictimWithItsTypeInstigatorAndCauser)
{
	ADamageTestActor* Victim = SpawnVictim();
	AActor* Causer = Test->Spawn<AActor>();
	AController* Instigator = Test->GetPlayerController();
	ASSERT_NE(Instigator, nullptr);

	struct FCase
	{
		float Amount;
		UClass* Type;
		const UDamageType* ExpectedType;
	};
	// A null type must arrive as the default object of UDamageType. The notification hands over a
	// class's default object, not a new instance, so the types can be compared by pointer.
	const FCase Cases[] = {
		{25.f, nullptr, GetDefault<UDamageType>()},
		{25.f, UDamageTestDamageType::StaticClass(), GetDefault<UDamageTestDamageType>()},
		// A negative amount heals; it is still damage that did not come to 0.
		{-5.f, UDamageTestDamageType::StaticClass(), GetDefault<UDamageTestDamageType>()},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Amount);
		// Emptying here keeps the count of one and the index 0 below tied to the current case.
		Listener->Records.Empty();
		EXPECT_EQ(UGameplayStatics::ApplyDamage(Victim, Case.Amount, Instigator, Causer, Case.Type), Case.Amount);
		ASSERT_EQ(Listener->Records.Num(), 1) << "generic damage raises only the any-damage notification";
		const FDamageTestRecord& Record = Listener->Records[0];
		EXPECT_EQ(Record.Kind, FName("Any"));
		EXPECT_EQ(Record.DamagedActor, Victim);
		EXPECT_EQ(Record.Damage, Case.Amount);
		EXPECT_EQ(Record.DamageType, Case.ExpectedType);
		EXPECT_EQ(Record.InstigatedBy, Instigator);
		EXPECT_EQ(Record.DamageCauser, Causer);
	}

	// Only pawns and blasts honour bCanBeDamaged; the actor base takes what it is given.
	Victim->bCanBeDamaged = false;
	// The pawn test makes the same change to bCanBeDamaged and gets 0, whereas this actor still
	// returns the full 7.
	EXPECT_EQ(UGameplayStatics::ApplyDamage(Victim, 7.f, nullptr, nullptr, nullptr), 7.f);
}

TEST_F(DamageTest, PointDamageCarriesTheHitAndDirectionAndIsNotifiedBeforeAnyDamage)
{
	ADamageTestActor* Victim = SpawnVictim();
	FHitResult Hit;
	Hit.bBlockingHit = true;
	// The impact point and the location differ in X, 10 against 11, so the later check on
	// HitLocation shows which of the two the notification carries.
	Hit.ImpactPoint = FVector(10.f, 20.f, 30.f);
	Hit.Location = FVector(11.f, 20.f, 30.f);
	Hit.Component = Victim->Sphere;
	Hit.Actor = Victim;
	Hit.BoneName = FName("head");
	const FVector Direction(0.f, 1.f, 0.f);

	EXPECT_EQ(UGameplayStatics::ApplyPointDamage(Victim, 12.f, Direction, Hit, nullptr, nullptr, UDamageTestDamageType::StaticClass()), 12.f);
	// One point hit raises two notifications, the specific one first. The count is asserted
	// because both entries are read by index.
	ASSERT_EQ(Listener->Records.Num(), 2);
	const FDamageTestRecord& Point = Listener->Records[0];
	EXPECT_EQ(Point.Kind, FName("Point"));
	EXPECT_EQ(Listener->Records[1].Kind, FName("Any"));
	EXPECT_EQ(Point.Damage, 12.f);
	EXPECT_EQ(Point.HitLocation, Hit.ImpactPoint);
	EXPECT_EQ(Point.HitComponent, Victim->Sphere);
	EXPECT_EQ(Point.BoneName, FName("head"));
	EXPECT_EQ(Point.ShotFromDirection, Direction);
	EXPECT_EQ(Point.DamageType, GetDefault<UDamageTestDamageType>());
	EXPECT_EQ(Listener->Records[1].DamageType, GetDefault<UDamageTestDamageType>());
}

TEST_F(DamageTest, EventKindsAnswerForThemselvesAndTheGenericKind)
{
	const FDamageEvent Generic;
	const FPointDamageEvent Point;
	const FRadialDamageEvent Radial;
	const FDamageEvent* Events[] = {&Generic, &Point, &Radial};
	const int32 Ids[] = {FDamageEvent::ClassID, FPointDamageEvent::ClassID, FRadialDamageEvent::ClassID};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_EQ(Events[Index]->GetTypeID(), Ids[Index]);
		for (int32 Other = 0; Other < 3; ++Other)
		{
			// Ids runs parallel to Events, with the generic kind at index 0. The point event, for
			// example, answers yes to ids 0 and 1 and no to 2, so code that asks before casting
			// never takes a point event for a radial one.
			EXPECT_EQ(Events[Index]->IsOfType(Ids[Other]), Other == Index || Other == 0) << Index << " of " << Other;
		}
	}
	EXPECT_EQ(Generic.GetDamageTypeDefault(), GetDefault<UDamageType>()) << "an unset type reads as UDamageType";
}

TEST_F(DamageTest, BestHitInfoFollowsTheEventKind)
{
	ADamageTestActor* Victim = SpawnVictim(FVector(100.f, 0.f, 0.f));
	AActor* Instigator = Test->Spawn<ADamageTestActor>(ADamageTestActor::StaticClass(), FVector(0.f, 0.f, 0.f));
	FHitResult Hit;
	FVector Direction;

	// A generic event carries no hit, so one is made up from the two actors. From the instigator
	// at the origin to the victim at X = 100 the normalised direction is (1, 0, 0).
	FDamageEvent().GetBestHitInfo(Victim, Instigator, Hit, Direction);
	EXPECT_EQ(Direction, FVector(1.f, 0.f, 0.f));
	EXPECT_EQ(Hit.GetActor(), Victim);
	EXPECT_EQ(Hit.GetComponent(), Victim->Sphere) << "the victim's root primitive";
	EXPECT_EQ(Hit.ImpactPoint, FVector(100.f, 0.f, 0.f));
	// Hit and Direction are reused from the call above, so a zero direction here also proves that
	// the old value was overwritten.
	FDamageEvent().GetBestHitInfo(Victim, nullptr, Hit, Direction);
	EXPECT_EQ(Direction, FVector::ZeroVector) << "no instigator, no direction";

	FHitResult PointHit;
	PointHit.ImpactPoint = FVector(1.f, 2.f, 3.f);
	// A point event returns its own stored hit and shot direction. The instigator would have given
	// a direction along X, so the result shows that the actors' positions are not used.
	FPointDamageEvent(5.f, PointHit, FVector(0.f, 0.f, -1.f), nullptr).GetBestHitInfo(Victim, Instigator, Hit, Direction);
	EXPECT_EQ(Hit.ImpactPoint, PointHit.ImpactPoint);
	EXPECT_EQ(Direction, FVector(0.f, 0.f, -1.f));

	// The farther point comes first on purpose. Both lie in the same direction from the origin, so
	// only the impact point can tell which hit was chosen.
	const FRadialDamageEvent Radial = RadialEvent(FRadialDamageParams(10.f, 500.f), FVector(0.f, 0.f, 0.f), {FVector(0.f, 300.f, 0.f), FVector(0.f, 50.f, 0.f)});
	Radial.GetBestHitInfo(Victim, Instigator, Hit, Direction);
	EXPECT_EQ(Hit.ImpactPoint, FVector(0.f, 300.f, 0.f)) << "the first hit, not the nearest";
	EXPECT_EQ(Direction, FVector(0.f, 1.f, 0.f)) << "away from the origin";
}

TEST_F(DamageTest, RadialDamageFallsOffWithTheDistanceToTheNearestHit)
{
	ADamageTestActor* Victim = SpawnVictim();
	struct FCase
	{
		const char* What;
		float Minimum;
		float Inner;
		float Outer;
		float Falloff;
		std::vector<FVector> Hits;
		float Expected;
	};
	// Base 100 from the origin; distances along X.
	const FCase Cases[] = {
		{"inside the inner radius", 0.f, 100.f, 500.f, 1.f, {FVector(50.f, 0.f, 0.f)}, 100.f},
		{"halfway, linear", 0.f, 100.f, 500.f, 1.f, {FVector(300.f, 0.f, 0.f)}, 50.f},
		{"halfway, squared", 0.f, 100.f, 500.f, 2.f, {FVector(300.f, 0.f, 0.f)}, 25.f},
		{"halfway, linear, with a minimum", 20.f, 100.f, 500.f, 1.f, {FVector(300.f, 0.f, 0.f)}, 60.f},
		{"at the outer radius only the minimum", 20.f, 100.f, 500.f, 1.f, {FVector(500.f, 0.f, 0.f)}, 20.f},
		{"the nearest of several hits counts", 0.f, 0.f, 400.f, 1.f, {FVector(300.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f)}, 75.f},
		{"no hits: out of reach", 20.f, 0.f, 400.f, 1.f, {}, 20.f},
		{"no falloff exponent: full damage inside the outer radius", 0.f, 100.f, 500.f, 0.f, {FVector(450.f, 0.f, 0.f)}, 100.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		Listener->Records.Empty();
		const FRadialDamageEvent Event = RadialEvent(FRadialDamageParams(100.f, Case.Minimum, Case.Inner, Case.Outer, Case.Falloff), FVector::ZeroVector, Case.Hits);
		// The event goes straight to TakeDamage, so the distances come from the hits listed in the
		// case and not from where the victim stands.
		const float Taken = Victim->TakeDamage(100.f, Event, nullptr, nullptr);
		EXPECT_NEAR(Taken, Case.Expected, 1e-3f);
		ASSERT_EQ(Listener->Records.Num(), 2);
		EXPECT_EQ(Listener->Records[0].Kind, FName("Radial"));
		EXPECT_EQ(Listener->Records[1].Kind, FName("Any"));
		// Listeners are told the amount after falloff, the same figure that TakeDamage returns,
		// not the base of 100.
		EXPECT_EQ(Listener->Records[0].Damage, Taken);
		EXPECT_EQ(Listener->Records[0].Origin, FVector::ZeroVector);
	}

	// A blast that comes to nothing raises nothing.
	Listener->Records.Empty();
	// The hit lies exactly on the outer radius and the minimum is 0, so the scaled damage is 0.
	// With the minimum of 20 in the table the same situation still did damage.
	const FRadialDamageEvent OutOfReach = RadialEvent(FRadialDamageParams(100.f, 0.f, 0.f, 400.f, 1.f), FVector::ZeroVector, {FVector(400.f, 0.f, 0.f)});
	EXPECT_EQ(Victim->TakeDamage(100.f, OutOfReach, nullptr, nullptr), 0.f);
	EXPECT_TRUE(Listener->Records.IsEmpty());
}

TEST_F(DamageTest, APawnTakesNoDamageWhenItCannotOrTheWorldHasNoAuthorityGameMode)
{
	APawn* Pawn = Test->Spawn<APawn>();
	ASSERT_NE(Pawn, nullptr);
	Listener->Watch(Pawn);
	UWorld* World = Test->GetWorld();
	// The pointer is kept so that the world can be given its game mode back after the refusal is
	// checked.
	AGameModeBase* GameMode = World->GetAuthGameMode();
	ASSERT_NE(GameMode, nullptr);

	EXPECT_EQ(UGameplayStatics::ApplyDamage(Pawn, 30.f, nullptr, nullptr, nullptr), 30.f);
	EXPECT_EQ(Listener->Records.Num(), 1);
	const FDamageEvent Event;
	// TakeDamage is called directly because ApplyDamage already stops at an amount of 0 and the
	// pawn's own check would not be reached.
	EXPECT_EQ(Pawn->TakeDamage(0.f, Event, nullptr, nullptr), 0.f);

	Pawn->bCanBeDamaged = false;
	EXPECT_EQ(Pawn->TakeDamage(30.f, Event, nullptr, nullptr), 0.f);
	// The flag is restored before the game mode is removed, so that each refusal has a single
	// cause.
	Pawn->bCanBeDamaged = true;

	World->AuthorityGameMode = nullptr;
	EXPECT_EQ(Pawn->TakeDamage(30.f, Event, nullptr, nullptr), 0.f);
	World->AuthorityGameMode = GameMode;

	EXPECT_EQ(Listener->Records.Num(), 1) << "refused damage raises nothing";
}

TEST_F(DamageTest, ABlastDamagesEachActorInReachOnceByItsNearestComponent)
{
	ADamageTestActor* Near = SpawnVictim(FVector(50.f, 0.f, 0.f));
	ADamageTestActor* Middle = SpawnVictim(FVector(0.f, 300.f, 0.f));
	// At 700 from the origin, this victim's sphere stays outside the blast radius of 500.
	ADamageTestActor* Far = SpawnVictim(FVector(0.f, -700.f, 0.f));
	// A second sphere on the middle victim, nearer the origin: still one TakeDamage, the nearer hit first.
	USphereComponent* Second = NewObject<USphereComponent>(Middle);
	Second->InitSphereRadius(20.f);
	Second->SetupAttachment(Middle->Sphere);
	Second->RegisterComponent();
	// The position is given in world space, as the sphere is attached to one at Y = 300. It ends
	// up 200 from the origin, 100 nearer than its parent.
	Second->SetWorldLocation(FVector(0.f, 200.f, 0.f));

	const TArray<AActor*> NoIgnore;
	EXPECT_TRUE(UGameplayStatics::ApplyRadialDamageWithFalloff(Test->GetWorld(), 100.f, 10.f, FVector::ZeroVector, 100.f, 500.f, 1.f, UDamageTestDamageType::StaticClass(), NoIgnore));

	EXPECT_NEAR(RadialDamageOf(Near), 100.f, 1e-3f) << "inside the inner radius";
	// The nearer sphere gives 10 + 90 * 0.75 = 77.5. Measured to the root at 300 it would have
	// been 55, so the figure shows which component counted.
	EXPECT_NEAR(RadialDamageOf(Middle), 10.f + 90.f * (1.f - 100.f / 400.f), 1e-3f) << "by its nearer sphere, at 200";
	EXPECT_EQ(Middle->TakeDamageCount, 1);
	ASSERT_EQ(Middle->LastComponentHits.Num(), 2);
	EXPECT_EQ(Middle->LastComponentHits[0].GetComponent(), Second);
	EXPECT_EQ(Middle->LastComponentHits[1].GetComponent(), Middle->Sphere);
	EXPECT_EQ(Middle->LastComponentHits[1].ImpactPoint, FVector(0.f, 300.f, 0.f)) << "nothing blocked the line: a hit at the component";
	EXPECT_EQ(Far->TakeDamageCount, 0) << "out of reach";
	// Near and Middle raise one each. A third would mean that the two spheres of Middle were
	// damaged separately or that Far was reached.
	EXPECT_EQ(Listener->OfKind(FName("Any")).Num(), 2);
	for (const FDamageTestRecord& Record : Listener->Records)
	{
		EXPECT_EQ(Record.DamageType, GetDefault<UDamageTestDamageType>());
	}

	// Nothing in reach: nothing damaged.
	EXPECT_FALSE(UGameplayStatics::ApplyRadialDamageWithFalloff(Test->GetWorld(), 100.f, 10.f, FVector(0.f, 5000.f, 0.f), 100.f, 500.f, 1.f, nullptr, NoIgnore));
}

TEST_F(DamageTest, ABlastSparesTheIgnoredTheCauserTheUndamageableAndTheShielded)
{
	// The victims stand in different directions from the origin and all within the radius of 500,
	// so none is spared by distance and none stands in front of another.
	ADamageTestActor* Open = SpawnVictim(FVector(200.f, 0.f, 0.f));
	ADamageTestActor* Ignored = SpawnVictim(FVector(0.f, 0.f, -200.f));
	ADamageTestActor* Causer = SpawnVictim(FVector(0.f, 200.f, 0.f));
	ADamageTestActor* Undamageable = SpawnVictim(FVector(0.f, -200.f, 0.f));
	Undamageable->bCanBeDamaged = false;
	ADamageTestActor* Shielded = SpawnVictim(FVector(0.f, 0.f, 300.f));
	// The wall spans z = 140 to 160, between the origin and the victim at z = 300, and is not on
	// the ignore list.
	SpawnWall(FVector(0.f, 0.f, 150.f), FVector(200.f, 200.f, 10.f));
	// A wall on the ignore list does not shield.
	ADamageTestActor* BehindIgnoredWall = SpawnVictim(FVector(-200.f, 0.f, 0.f));
	AActor* IgnoredWall = SpawnWall(FVector(-100.f, 0.f, 0.f), FVector(10.f, 150.f, 150.f));

	const TArray<AActor*> Ignore = {Ignored, IgnoredWall};
	// Full damage is requested so that distance plays no part: whoever is reached takes 100 and
	// whoever is spared takes nothing.
	EXPECT_TRUE(UGameplayStatics::ApplyRadialDamage(Test->GetWorld(), 100.f, FVector::ZeroVector, 500.f, nullptr, Ignore, Causer, nullptr, true, ECC_Visibility));
	EXPECT_EQ(RadialDamageOf(Open), 100.f) << "full damage throughout";
	EXPECT_EQ(RadialDamageOf(BehindIgnoredWall), 100.f);
	EXPECT_EQ(Ignored->TakeDamageCount, 0);
	EXPECT_EQ(Causer->TakeDamageCount, 0);
	EXPECT_EQ(Undamageable->TakeDamageCount, 0);
	EXPECT_EQ(Shielded->TakeDamageCount, 0) << "the wall blocks the prevention channel";

	// Without full damage it falls linearly from the origin to the radius.
	Listener->Records.Empty();
	UGameplayStatics::ApplyRadialDamage(Test->GetWorld(), 100.f, FVector::ZeroVector, 500.f, nullptr, Ignore, Causer);
	// With no inner radius and no minimum, a victim at 200 of 500 takes 100 * (1 - 0.4) = 60.
	EXPECT_NEAR(RadialDamageOf(Open), 60.f, 1e-3f);

	// A victim that blocks the line itself is hit where the line meets it.
	Open->Sphere->SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName);
	Listener->Records.Empty();
	UGameplayStatics::ApplyRadialDamage(Test->GetWorld(), 100.f, FVector::ZeroVector, 500.f, nullptr, Ignore, Causer);
	ASSERT_EQ(Open->LastComponentHits.Num(), 1);
	// The line from the origin now stops at the surface of the sphere, at X = 150, not at its
	// centre at 200. The shorter distance raises the damage to 100 * (1 - 0.3) = 70.
	EXPECT_TRUE(Open->LastComponentHits[0].ImpactPoint.Equals(FVector(150.f, 0.f, 0.f), 0.5f));
	EXPECT_NEAR(RadialDamageOf(Open), 70.f, 0.2f);
}
