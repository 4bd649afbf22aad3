// What the level's objects tell the run's timeline of a fight: the altar's damage and its destruction (once), a spawn
// point starting an instruction, a spawner list starting and seeing its actors gone, the gate opening, the drop
// target falling and bursting, throwables exploding, a bait landing.

#include "Components/StaticMeshComponent.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/Damage/EnemyPunchDamageType.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/Damage/PunchDamageType.h"
#include "Core/GameFramework/Spawning/SpawnManagerList.h"
#include "Core/GameFramework/Spawning/SpawnPoint.h"
#include "Core/Placeables/Trovak.h"
#include "Engine/HitResult.h"
#include "Kismet/GameplayStatics.h"
#include "Particles/ParticleSystem.h"
#include "Placeables/Scenery/FinalDefenseAltar.h"
#include "Placeables/Scenery/Gate.h"
#include "Placeables/Scenery/ScriptingActorEnablerComponent.h"
#include "Placeables/Throwables/ThrowableBait.h"
#include "Placeables/Throwables/ThrowableGrenade.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "Cindermarrow/Characters/HandTest.h"
#include "Cindermarrow/GameFramework/Spawning/SpawningTest.h"
#include "PoolTestTypes.h"
#include "WeaponTestTypes.h"

#include <functional>

namespace
{
	// Each test runs a step inside Heard, which listens to the world's gameplay events only for as
	// long as the step lasts, and compares the lines it caught with the exact list expected. A
	// step that needs time to pass must tick by itself. The first test walks single objects
	// through their events in a fixed order, because the altar and the drop target carry their
	// state from one case to the next. The second follows a whole wave, from the start of its
	// spawners to the return of its last actor, and draws its actors from the pool filled in
	// SetUp.
	class GameplayLinesTest : public FSpawningTest
	{
	protected:
		void SetUp() override
		{
			FSpawningTest::SetUp();
			SpawnPools({{Plain, 4}});
		}

		/** The lines the world's timeline hears while the step runs. */
		TArray<FString> Heard(const std::function<void()>& Step) const
		{
			TArray<FString> Lines;
			const FDelegateHandle Listening = World->OnGameplayEvent.AddLambda([&Lines](const FString& Line) { Lines.Add(Line); });
			Step();
			// The lambda writes to the local Lines by reference, so it must be gone before this
			// function returns; a later event would otherwise write to a dead array.
			World->OnGameplayEvent.Remove(Listening);
			return Lines;
		}

		static FString Joined(const TArray<FString>& Lines)
		{
			// Used for failure messages only. Every line is followed by the separator, the last
			// one too, and no lines give an empty text.
			FString Text;
			for (const FString& Line : Lines)
			{
				Text += Line + TEXT(" | ");
			}
			return Text;
		}

		UClass* const Plain = APoolTestPlainRootActor::StaticClass();
	};
}

TEST_F(GameplayLinesTest, TheLevelsObjectsTellTheirPartOfTheFight)
{
	const FTransform Origin;
	AFinalDefenseAltar* Altar = World->SpawnActorDeferred<AFinalDefenseAltar>(AFinalDefenseAltar::StaticClass(), Origin);
	// Set between the deferred spawn and FinishSpawning, so that the altar begins play with a full
	// life of 100, on which the numbers in the cases rest.
	Altar->HealthComponent->MaxHealth = 100.f;
	Altar->FinishSpawning(Origin);
	AActor* Enemy = Spawn<AActor>(FVector(200.f, 0.f, 0.f));
	AGate* Gate = Spawn<AGate>();
	AThrowableGrenade* Grenade = Spawn<AThrowableGrenade>(FVector(0.f, 2000.f, 0.f));
	AThrowableBait* Bait = Spawn<AThrowableBait>(FVector(0.f, -2000.f, 0.f));
	Bait->BaitTime = 4.f;
	ATrovak* Target = SpawnSpawner<ATrovak>(FVector(0.f, 0.f, 3000.f), [](ATrovak& Configured) {
		Configured.ScriptingActorEnabler->bDisabledByDefault = false;
		Configured.Body->SetStaticMesh(HandTestBallMesh(20.f));
		// Without gravity the body stays where it is when its rope is cut, so the burst comes from
		// the last hit and not from a fall.
		Configured.Body->SetEnableGravity(false);
		Configured.AirExplosion = NewObject<UParticleSystem>(GetTransientPackage());
		Configured.GroundExplosion = NewObject<UParticleSystem>(GetTransientPackage());
	});
	AWeaponTestBullet* Bullet = Spawn<AWeaponTestBullet>(FVector(0.f, 0.f, 2900.f));
	const FString A = Altar->GetName();
	const FString E = Enemy->GetName();
	const FString B = Bullet->GetName();
	const FString T = Target->GetName();

	struct FCase
	{
		const char* What;
		std::function<void()> Step;
		TArray<FString> Expected;
	};
	// The order matters, as the altar's life runs through the first five cases: 100 - 60 = 40, the
	// player's punch leaves it, half of 60 leaves 10, and 25 takes it to 0, not below. The line
	// names the full 25 although only 10 were left. The player's punch has the same causer as the
	// enemy's, so the damage type alone decides. An empty list means that nothing at all may be
	// said.
	const TArray<FCase> Cases = {
		{ "an enemy's punch on the altar", [&] { UGameplayStatics::ApplyDamage(Altar, 60.f, nullptr, Enemy, UEnemyPunchDamageType::StaticClass()); },
			{ A + TEXT(" takes 60 from ") + E + TEXT(", life 40/100") } },
		{ "a player's punch does not hurt the altar", [&] { UGameplayStatics::ApplyDamage(Altar, 60.f, nullptr, Enemy, UPunchDamageType::StaticClass()); }, {} },
		{ "half of an explosion, from no one", [&] { UGameplayStatics::ApplyDamage(Altar, 60.f, nullptr, nullptr, UExplosionDamageType::StaticClass()); },
			{ A + TEXT(" takes 30, life 10/100") } },
		{ "the hit that ends the altar", [&] { UGameplayStatics::ApplyDamage(Altar, 25.f, nullptr, Enemy, UBulletDamageType::StaticClass()); },
			{ A + TEXT(" takes 25 from ") + E + TEXT(", life 0/100"), A + TEXT(" is destroyed") } },
		{ "a hit on the destroyed altar destroys it no more", [&] { UGameplayStatics::ApplyDamage(Altar, 5.f, nullptr, Enemy, UBulletDamageType::StaticClass()); },
			{ A + TEXT(" takes 5 from ") + E + TEXT(", life 0/100") } },
		{ "the gate", [&] { Gate->OpenGate(); }, { Gate->GetName() + TEXT(" opens") } },
		{ "a bullet on the drop target's anchor",
			[&] {
				FHitResult Hit;
				// The hit names the holder, not the body, which makes this a cut rope and not
				// ordinary damage. The bullet is passed as the damage causer and so appears in the
				// line.
				Hit.Component = Target->Holder;
				Hit.Location = Target->Holder->GetComponentLocation();
				UGameplayStatics::ApplyPointDamage(Target, 10.f, FVector(1.f, 0.f, 0.f), Hit, nullptr, Bullet, nullptr);
			},
			{ T + TEXT(" drops: ") + B + TEXT(" cut its rope") } },
		{ "the drop target's last hit", [&] { UGameplayStatics::ApplyDamage(Target, 1000.f, nullptr, nullptr, UPunchDamageType::StaticClass()); },
			{ T + TEXT(" bursts on the ground") } },
		{ "a grenade, once", [&] { Grenade->Explode(); Grenade->Explode(); }, { Grenade->GetName() + TEXT(" explodes") } },
		{ "a bait", [&] { Bait->Explode(); }, { Bait->GetName() + TEXT(" lands, luring enemies for 4 s") } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		const TArray<FString> Lines = Heard(Case.Step);
		// The whole lists are compared, so a surplus line or a wrong order fails as well as a
		// missing one.
		EXPECT_EQ(Lines, Case.Expected) << *Joined(Lines);
	}
}

TEST_F(GameplayLinesTest, AWaveTellsItsStartAndTheEndOfItsActors)
{
	ASpawnPoint* Point = SpawnSpawner<ASpawnPoint>(FVector::ZeroVector, [this](ASpawnPoint& Configured) {
		// Two instructions of the same class, 2 and 1 actors, make three in all, which the pool of
		// four can supply.
		Configured.Instructions = {Instruction(Plain, 2), Instruction(Plain, 1)};
	});
	const FTransform Origin;
	ASpawnManagerList* List = World->SpawnActorDeferred<ASpawnManagerList>(ASpawnManagerList::StaticClass(), Origin);
	// The list gets its spawners before FinishSpawning, so they are known when it begins play.
	List->Spawners = {Point};
	List->FinishSpawning(Origin);
	const FString Started = Point->GetName() + TEXT(" starts: ");

	const TArray<FString> Start = Heard([&] {
		List->StartAllSpawnersInList();
		// The instructions start as time passes, so the step ticks while the lines are still being
		// heard.
		TickFor(0.2);
	});
	// The list counts its spawners, here 1, while the point tells a line for each instruction with
	// that instruction's number of actors.
	EXPECT_EQ(Start, (TArray<FString>{ List->GetName() + TEXT(": starts 1 spawners"), Started + TEXT("2 ") + Plain->GetName(), Started + TEXT("1 ") + Plain->GetName() }))
		<< *Joined(Start);

	// All three must be out before the end is tested; with fewer, the loop below would not stand
	// for the whole wave.
	ASSERT_EQ(Listener->Spawned.Num(), 3);
	const TArray<FString> End = Heard([&] {
		for (AActor* Spawned : Listener->Spawned)
		{
			// Going back to the pool counts as destroyed for the list. The closing line may come
			// only once, though three actors are returned.
			APoolManager::ReturnToPool(Spawned);
		}
	});
	EXPECT_EQ(End, TArray<FString>{ List->GetName() + TEXT(": all spawned actors destroyed") }) << *Joined(End);
}
