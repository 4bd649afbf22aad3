// The drink: the holding hand's trigger drinks it only while it is tipped over with its rim at the player's camera;
// a drink plays the haptic, raises the content event and sends the drink back to its pool.

#include "Core/Placeables/Pickupables/DrinkablePickupable.h"

#include "Camera/PlayerCameraManager.h"
#include "Core/Pool/PoolManager.h"
#include "Haptics/HapticFeedbackEffect_Base.h"
#include "UObject/EventOverrides.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "Cindermarrow/Characters/HandTest.h"

namespace
{
	// Recorded events live in a global registry. Clearing them in a destructor also covers the
	// early return of a failed ASSERT, so no case counts calls left by another.
	struct FScopedRecordedEvents
	{
		~FScopedRecordedEvents() { FEventOverrides::Get().ClearRecorded(); }
	};
}

TEST(DrinkablePickupableTests, ItIsDrunkOnlyWhenHeldTippedOverAndWithin50UnitsOfTheCamera)
{
	struct FCase
	{
		const char* Name;
		bool bHeld;
		FRotator Rotation;
		float Distance;
		bool bDrunk;
	};
	// Each row that is not drunk breaks exactly one condition. A roll of 120 points the drink's up
	// axis downward (cos 120 = -0.5) and a pitch of 180 fully so, while a roll of 80 still leaves
	// it slightly upward (0.17). Distances 49 and 51 enclose the reach of 50.
	const FCase Cases[] = {
		{ "held, tipped, at the mouth", true, FRotator(0.f, 0.f, 120.f), 30.f, true },
		{ "held, upside down, just within reach", true, FRotator(180.f, 0.f, 0.f), 49.f, true },
		{ "held upright at the mouth", true, FRotator::ZeroRotator, 10.f, false },
		{ "held leaning, not yet tipped over", true, FRotator(0.f, 0.f, 80.f), 10.f, false },
		{ "held, tipped, out of reach", true, FRotator(0.f, 0.f, 120.f), 51.f, false },
		{ "tipped at the mouth but not held", false, FRotator(0.f, 0.f, 120.f), 10.f, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FScopedRecordedEvents Events;
		FHandLevel Level(HandSession({ { .Time = 0.f, .Location = FVector(20.f, 25.f, 110.f) } }));
		ASSERT_NE(Level.Right, nullptr);
		Level.SpawnPools({ { ADrinkablePickupable::StaticClass(), 1 } });
		Level.Tick(2);
		const APlayerCameraManager* Camera = Level.Player().Test().GetPlayerController()->PlayerCameraManager;
		ASSERT_NE(Camera, nullptr);
		ADrinkablePickupable* Drink = Cast<ADrinkablePickupable>(APoolManager::GetFromPool(ADrinkablePickupable::StaticClass()));
		ASSERT_NE(Drink, nullptr);
		// An effect made for this case alone, so the haptic count below can only come from this
		// drink.
		Drink->DrinkHapticFeedbackEffect = NewObject<UHapticFeedbackEffect_Base>(GetTransientPackage());
		if (Case.bHeld)
		{
			Drink->OnPickedUp(Level.Right);
		}
		// The rim sits at the mesh origin, so the drink's location is the rim's.
		Drink->SetActorLocationAndRotation(Camera->GetCameraLocation() + FVector(0.f, Case.Distance, 0.f), Case.Rotation);

		// Called straight after placing the drink, with no tick in between, so nothing can move it
		// away from the tested pose.
		Drink->OnShoot();
		EXPECT_EQ(FEventOverrides::Get().CountCalls(FName("OnDrank"), Drink), Case.bDrunk ? 1 : 0);
		EXPECT_EQ(Level.HapticPlays(Drink->DrinkHapticFeedbackEffect, EControllerHand::Right), Case.bDrunk ? 1 : 0);
		EXPECT_EQ(Drink->IsHidden(), Case.bDrunk) << "a drink goes back to its pool";
	}
}

TEST(DrinkablePickupableTests, WithoutACameraToMeasureFromNothingIsDrunk)
{
	FScopedRecordedEvents Events;
	FBareWorld Bare;
	// Held and upside down, the drink meets the other conditions, which leaves the absent camera
	// as the only reason for not being drunk.
	ADrinkablePickupable* Drink = Bare.Spawn<ADrinkablePickupable>(FVector::ZeroVector, FRotator(180.f, 0.f, 0.f));
	Drink->OnPickedUp(Bare.Spawn<ACharacterTestHand>());
	Drink->OnShoot();
	EXPECT_EQ(FEventOverrides::Get().CountCalls(FName("OnDrank"), Drink), 0);
}
