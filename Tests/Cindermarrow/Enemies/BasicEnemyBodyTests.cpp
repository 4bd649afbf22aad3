// The enemy's body: the named components content sets values on and where they hang, the class defaults, the random
// outfit and that it is kept between lives, the trail, the capsule's hits handed to content, and facing the target.

#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Damage/HealthComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Materials/Material.h"
#include "Math/RandomSource.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "UObject/EventOverrides.h"

#include "EnemyTest.h"

namespace
{
	// Checks the enemy's body without a fight: a test spawns an enemy or takes one from a pool,
	// gives it meshes, materials or a target, calls into it and reads the components back. Outfit
	// tests replace the world's random source with a scripted one, so the pushed values must match
	// the draws RandomizeOutfit makes, in the order material, ornament, hat. BodyMesh and PropMesh
	// build assets with materials of their own, which tell an override from a default. Pool tests
	// configure idle enemies before taking one, because leaving the pool starts a new life with
	// those settings.
	class BasicEnemyBodyTest : public FEnemyTest
	{
	protected:
		/** The draw of the scripted generator that gives FRand() == Value (rounded down to a step of 1/32767). */
		static int32 Draw(float Value) { return static_cast<int32>(Value * CM_RAND_MAX); }
		/** The draw that makes a random index below Count come out as Index. */
		static int32 IndexDraw(int32 Index, int32 Count) { return (Index * CM_RAND_MAX + Count - 1) / Count; }

		/** A skeletal mesh with two material slots and the given sockets on its one bone. */
		static USkeletalMesh* BodyMesh(std::initializer_list<const TCHAR*> Sockets)
		{
			USkeletalMesh* Mesh = NewObject<USkeletalMesh>(GetTransientPackage());
			// Sockets refer to a bone by name, so the mesh needs this one for them to attach to.
			Mesh->Bones.Add(FMeshBoneInfo{ TEXT("root"), INDEX_NONE, FTransform() });
			for (const TCHAR* Socket : Sockets)
			{
				FSkeletalMeshSocket Entry;
				Entry.SocketName = Socket;
				Entry.BoneName = TEXT("root");
				Mesh->Sockets.Add(Entry);
			}
			// Two slots, so a test can tell a material applied to the whole body from one applied
			// to the first slot alone.
			Mesh->MaterialSlotNames = { TEXT("Skin"), TEXT("Clothes") };
			Mesh->SlotMaterials = { NewObject<UMaterial>(), NewObject<UMaterial>() };
			return Mesh;
		}

		/** A static mesh with one material slot of its own. */
		static UStaticMesh* PropMesh()
		{
			UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
			Mesh->MaterialSlotNames = { TEXT("Main") };
			// A fresh material per mesh makes the mesh's own look recognisable by pointer.
			Mesh->SlotMaterials = { NewObject<UMaterial>() };
			return Mesh;
		}

		/** The actor's component of that name, or null. */
		static UActorComponent* FindComponent(AActor* Actor, const TCHAR* Name)
		{
			for (UActorComponent* Component : Actor->GetOwnedComponents())
			{
				if (Component->GetFName() == FName(Name))
				{
					return Component;
				}
			}
			return nullptr;
		}
	};
}

// Checks the layout on the class default object, then that a spawned enemy has a component of the
// same name and class. Content stores its values under these names, so renaming a component would
// lose them.
TEST_F(BasicEnemyBodyTest, TheNamedComponentsHangWhereContentExpectsThem)
{
	// The class default object holds what the constructor set; every enemy copies it.
	AEnemyTestEnemy* Defaults = GetMutableDefault<AEnemyTestEnemy>();
	AEnemyTestEnemy* Enemy = Spawn<AEnemyTestEnemy>();
	ASSERT_NE(Enemy, nullptr);
	// Parents are compared by pointer, so they must come from the default object as well: its
	// parts hang on its own mesh and capsule, not on those of the spawned enemy.
	USceneComponent* Mesh = Defaults->GetMesh();
	USceneComponent* Capsule = Defaults->GetCapsuleComponent();
	const struct
	{
		const TCHAR* Name;
		UClass* Class;
		USceneComponent* Parent; // null: not a scene component
		const TCHAR* Socket;
		const TCHAR* Profile; // null: a component without collision settings
	} Cases[] = {
		{TEXT("FaceOrnamentMesh"), UStaticMeshComponent::StaticClass(), Mesh, TEXT("SOCKET_face_ornament"), TEXT("CharacterMesh")},
		{TEXT("HatMesh"), UStaticMeshComponent::StaticClass(), Mesh, TEXT("SOCKET_hat"), TEXT("CharacterMesh")},
		{TEXT("WeaponMesh"), UStaticMeshComponent::StaticClass(), Mesh, TEXT("SOCKET_weapon"), TEXT("CharacterMesh")},
		{TEXT("Headshot"), USphereComponent::StaticClass(), Mesh, TEXT("head"), TEXT("Enemy")},
		{TEXT("RPunch"), USphereComponent::StaticClass(), Mesh, TEXT("SOCKET_punch_right"), TEXT("EnemyPunch")},
		{TEXT("LPunch"), USphereComponent::StaticClass(), Mesh, TEXT("SOCKET_punch_left"), TEXT("EnemyPunch")},
		{TEXT("Particle Tail"), UParticleSystemComponent::StaticClass(), Capsule, TEXT(""), nullptr},
		{TEXT("StunSpawnPoint"), USceneComponent::StaticClass(), Mesh, TEXT(""), nullptr},
		{TEXT("Health"), UHealthComponent::StaticClass(), nullptr, TEXT(""), nullptr},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(FString(Case.Name).ToStdString());
		UActorComponent* Component = FindComponent(Defaults, Case.Name);
		ASSERT_NE(Component, nullptr);
		EXPECT_EQ(Component->GetClass(), Case.Class);
		ASSERT_NE(FindComponent(Enemy, Case.Name), nullptr);
		EXPECT_EQ(FindComponent(Enemy, Case.Name)->GetClass(), Case.Class);
		if (const USceneComponent* Scene = Cast<USceneComponent>(Component))
		{
			EXPECT_EQ(Scene->GetAttachParent(), Case.Parent);
			EXPECT_EQ(Scene->GetAttachSocketName(), FName(Case.Socket));
		}
		// The cast is used unchecked, so a row may name a profile only for a primitive component.
		if (Case.Profile)
		{
			EXPECT_EQ(Cast<UPrimitiveComponent>(Component)->GetCollisionProfileName(), FName(Case.Profile));
		}
	}
	// The properties must point at this enemy's own copies, not at the default object's.
	EXPECT_EQ(Enemy->HealthComponent, FindComponent(Enemy, TEXT("Health")));
	EXPECT_EQ(Enemy->PSTrail, FindComponent(Enemy, TEXT("Particle Tail")));
	// The trail must not start with the spawn; it waits until the enemy is told to run it.
	EXPECT_FALSE(Enemy->PSTrail->bAutoActivate);
	EXPECT_TRUE(Enemy->PSTrail->bAbsoluteScale);
	EXPECT_FALSE(Enemy->PSTrail->IsActive());

	EXPECT_FALSE(Enemy->PrimaryActorTick.bCanEverTick) << "enemies never tick";
	EXPECT_TRUE(Enemy->ActorHasTag(TEXT("Enemy")));
	EXPECT_EQ(Enemy->AutoPossessAI, EAutoPossessAI::Disabled);
	EXPECT_EQ(Enemy->GetController(), nullptr) << "only leaving a pool gives an enemy its controller";
	EXPECT_EQ(Enemy->GetCapsuleComponent()->GetCollisionProfileName(), FName(TEXT("Enemy")));
	EXPECT_TRUE(Enemy->GetCapsuleComponent()->BodyInstance.bNotifyRigidBodyCollision);
	EXPECT_TRUE(Enemy->GetMesh()->bCastCapsuleIndirectShadow);
}

// Each draw is worked out from the number of choices. Three ornaments make four, as choice 0 means
// none: IndexDraw(1, 4) is (32767 + 3) / 4 = 8192, which gives choice 1 and so ornament 0.
// Draw(0.7f) is 22936, or about 0.69997, and still gives a hat.
TEST_F(BasicEnemyBodyTest, TheOutfitIsDrawnAsContentConfiguresIt)
{
	struct FCase
	{
		const char* Name;
		int32 NumMaterials;
		int32 NumOrnaments;
		bool bSockets;
		bool bReplaceOrnamentMaterial;
		// Values in the order they are consumed. No material draw is made without alternative
		// materials and no hat draw without the hat's socket, but the ornament draw is made even
		// when its socket is missing.
		TArray<int32> Draws;
		int32 Material;  // the body material chosen; INDEX_NONE: none, the meshes keep their own
		// Index into FaceOrnamentMeshes, one below the drawn choice.
		int32 Ornament;  // INDEX_NONE: hidden
		bool bHat;
	};
	const FCase Cases[] = {
		{"no choices: no material, the ornament 'none', a hat", 0, 0, true, false, {0, Draw(0.5f)}, INDEX_NONE, INDEX_NONE, true},
		{"the second of two materials, everywhere", 2, 1, true, true, {IndexDraw(1, 2), IndexDraw(1, 2), 0}, 1, 0, true},
		{"the first ornament, a hat just below 0.7", 0, 3, true, false, {IndexDraw(1, 4), Draw(0.7f)}, INDEX_NONE, 0, true},
		{"the last ornament, no hat just above 0.7", 1, 3, true, false, {0, CM_RAND_MAX, Draw(0.71f)}, 0, 2, false},
		{"'none' among three ornaments", 0, 3, true, false, {IndexDraw(0, 4), Draw(1.f)}, INDEX_NONE, INDEX_NONE, false},
		{"no sockets: no ornament and no hat draw", 1, 3, false, false, {0, IndexDraw(2, 4)}, 0, INDEX_NONE, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new world per case, so no earlier enemy or setting carries over.
		ResetWorld();
		AEnemyTestEnemy* Enemy = Spawn<AEnemyTestEnemy>();
		ASSERT_NE(Enemy, nullptr);
		USkeletalMesh* Body = Case.bSockets ? BodyMesh({ TEXT("SOCKET_face_ornament"), TEXT("SOCKET_hat") }) : BodyMesh({});
		Enemy->GetMesh()->SetSkeletalMesh(Body);
		Enemy->HatMesh->SetStaticMesh(PropMesh());
		for (int32 Index = 0; Index < Case.NumMaterials; ++Index)
		{
			Enemy->AlternativeMaterials.Add(NewObject<UMaterial>());
		}
		for (int32 Index = 0; Index < Case.NumOrnaments; ++Index)
		{
			Enemy->FaceOrnamentMeshes.Add(PropMesh());
		}
		Enemy->bReplaceFaceOrnamentMaterial = Case.bReplaceOrnamentMaterial;
		// Only a replaced material changes the ornament's override.
		UMaterial* Before = NewObject<UMaterial>();
		// This marker stays visible unless the outfit replaces it, which is how the check below
		// tells the two settings apart.
		Enemy->FaceOrnamentMesh->SetMaterial(0, Before);

		FScriptedRandom Scripted;
		for (const int32 Value : Case.Draws)
		{
			Scripted.Push(Value);
		}
		// Installed just around the call, so draws made while spawning do not use up the script.
		// It is removed before Scripted goes out of scope, or the world would keep a dangling
		// pointer.
		World->SetRandomSource(&Scripted);
		Enemy->RandomizeOutfit();
		World->SetRandomSource(nullptr);
		// The count reveals an extra or a skipped draw even where the outfit happens to look
		// right.
		EXPECT_EQ(Scripted.GetDrawCount(), Case.Draws.Num()) << "one draw each, in order";

		UMaterialInterface* Material = Case.Material == INDEX_NONE ? nullptr : Enemy->AlternativeMaterials[Case.Material];
		for (int32 Slot = 0; Slot < 2; ++Slot)
		{
			EXPECT_EQ(Enemy->GetMesh()->GetMaterial(Slot), Material ? Material : Body->SlotMaterials[Slot]);
		}
		UStaticMeshComponent* Ornament = Enemy->FaceOrnamentMesh;
		EXPECT_EQ(Ornament->bHiddenInGame, Case.Ornament == INDEX_NONE);
		if (Case.Ornament != INDEX_NONE)
		{
			EXPECT_EQ(Ornament->GetStaticMesh(), Enemy->FaceOrnamentMeshes[Case.Ornament]);
			EXPECT_EQ(Ornament->GetMaterial(0), Case.bReplaceOrnamentMaterial ? Material : Before);
		}
		UStaticMeshComponent* Hat = Enemy->HatMesh;
		EXPECT_EQ(Hat->bHiddenInGame, !Case.bHat);
		// Hiding alone would not be enough: a hidden hat that kept its collision could still catch
		// shots, and a hit on the hat costs no health.
		EXPECT_EQ(Hat->BodyInstance.GetCollisionEnabled(), Case.bHat ? ECollisionEnabled::QueryAndPhysics : ECollisionEnabled::NoCollision);
		if (Case.bHat)
		{
			EXPECT_EQ(Hat->GetMaterial(0), Material ? Material : Hat->GetStaticMesh()->SlotMaterials[0]);
		}
	}
}

// With no alternative materials there is nothing to replace the ornament's material with. The
// override set beforehand must then be cleared, so that the mesh's own material shows and not the
// leftover one.
TEST_F(BasicEnemyBodyTest, ReplacingTheOrnamentMaterialWithoutABodyMaterialShowsTheOrnamentsOwn)
{
	AEnemyTestEnemy* Enemy = Spawn<AEnemyTestEnemy>();
	ASSERT_NE(Enemy, nullptr);
	UStaticMesh* Ornament = PropMesh();
	Enemy->GetMesh()->SetSkeletalMesh(BodyMesh({ TEXT("SOCKET_face_ornament") }));
	Enemy->FaceOrnamentMeshes = { Ornament };
	Enemy->bReplaceFaceOrnamentMaterial = true;
	Enemy->FaceOrnamentMesh->SetMaterial(0, NewObject<UMaterial>());
	FScriptedRandom Scripted;
	// The single draw: one ornament plus none makes two choices, and the largest value picks the
	// last. There is no material to draw for and no hat socket.
	Scripted.Push(CM_RAND_MAX);
	World->SetRandomSource(&Scripted);
	Enemy->RandomizeOutfit();
	World->SetRandomSource(nullptr);
	ASSERT_EQ(Enemy->FaceOrnamentMesh->GetStaticMesh(), Ornament);
	EXPECT_EQ(Enemy->FaceOrnamentMesh->GetMaterial(0), Ornament->SlotMaterials[0]);
}

// Dresses a pooled enemy once and takes it out twice. The scripted source stays installed
// throughout, so a redraw would both raise the draw count and change the outfit.
TEST_F(BasicEnemyBodyTest, AnEnemyKeepsItsOutfitForEveryLife)
{
	SpawnPool(AEnemyTestEnemy::StaticClass());
	const TArray<UStaticMesh*> Ornaments = { PropMesh(), PropMesh(), PropMesh() };
	FScriptedRandom Scripted;
	World->SetRandomSource(&Scripted);
	AEnemyTestEnemy* Enemy = ForEachEnemy([&](AEnemyTestEnemy& Idle) {
		Idle.GetMesh()->SetSkeletalMesh(BodyMesh({ TEXT("SOCKET_face_ornament"), TEXT("SOCKET_hat") }));
		Idle.FaceOrnamentMeshes = Ornaments;
		Idle.MinRandomWarcryFrequency = -1.f; // no war cry, so no draw of its own
		// (2 * 32767 + 3) / 4 = 16384 gives choice 2 of 4, which is ornament 1 because choice 0 is
		// none. The 0 that follows gives the hat.
		Scripted.Push(IndexDraw(2, 4));
		Scripted.Push(0);
		Idle.RandomizeOutfit();
	})[0];
	ASSERT_EQ(Enemy->FaceOrnamentMesh->GetStaticMesh(), Ornaments[1]);
	ASSERT_FALSE(Enemy->HatMesh->bHiddenInGame);

	// Draws that would undress it, if anything drew them.
	Scripted.Push(0);
	// Choice 0 would hide the ornament and the largest value would take the hat off. Both stay
	// unread as long as nothing draws.
	Scripted.Push(CM_RAND_MAX);
	const int64 Drawn = Scripted.GetDrawCount();
	for (int32 Life = 0; Life < 2; ++Life)
	{
		// The same enemy must come back each time, or the outfit checked below would not have been
		// through both lives.
		ASSERT_EQ(Take(), Enemy);
		APoolManager::ReturnToPool(Enemy);
	}
	EXPECT_EQ(Scripted.GetDrawCount(), Drawn);
	EXPECT_EQ(Enemy->FaceOrnamentMesh->GetStaticMesh(), Ornaments[1]);
	EXPECT_FALSE(Enemy->FaceOrnamentMesh->bHiddenInGame);
	EXPECT_FALSE(Enemy->HatMesh->bHiddenInGame);
	// The source lives on this stack frame, so the world has to let go of it before the test
	// returns.
	World->SetRandomSource(nullptr);
}

// Follows one trail through start, restart, delayed stops, the end of a stun and the return to the
// pool. A delay counts from its own call, not from the latest start of the trail.
TEST_F(BasicEnemyBodyTest, TheTrailRunsWhileTheEnemyIsInUseAndStopsNowOrLater)
{
	UParticleSystem* Trail = NewObject<UParticleSystem>();
	// A looping effect does not finish by itself, so an inactive trail below means that something
	// stopped it.
	Trail->bLooping = true;
	SpawnPool(AEnemyTestEnemy::StaticClass());
	ForEachEnemy([&](AEnemyTestEnemy& Idle) {
		Idle.MyBT = Tree;
		Idle.PSTrail->SetTemplate(Trail);
		Idle.bStartTrailEnable = true;
	});
	AEnemyTestEnemy* Enemy = Take();
	ASSERT_NE(Enemy, nullptr);
	UParticleSystemComponent* PSTrail = Enemy->PSTrail;
	EXPECT_TRUE(PSTrail->IsActive()) << "bStartTrailEnable starts it with each life";
	TickFor(0.5);
	// The age shows that the effect has been running since the enemy was taken; the margin below
	// 0.5 leaves room for frame steps.
	EXPECT_GT(PSTrail->GetAge(), 0.4f);

	// Restarting: from nothing, facing along the enemy.
	PSTrail->SetRelativeRotation(FRotator(0.f, 90.f, 0.f));
	Enemy->ActivateTrail();
	EXPECT_TRUE(PSTrail->IsActive());
	EXPECT_FLOAT_EQ(PSTrail->GetAge(), 0.f);
	EXPECT_TRUE(PSTrail->RelativeRotation.IsNearlyZero());

	// Every delayed stop runs on its own.
	Enemy->DeactivateTrail(0.5f);
	// This call does not replace the one before it. The first stop is due after 0.5 s and the
	// second after 1.0 s, so the trail restarted at 0.6 s is found stopped again at 1.1 s.
	Enemy->DeactivateTrail(1.0f);
	TickFor(0.6);
	EXPECT_FALSE(PSTrail->IsActive());
	Enemy->ActivateTrail();
	TickFor(0.5);
	EXPECT_FALSE(PSTrail->IsActive()) << "the second stop came a second after it was asked for";

	// The end of a stun brings back the normal state, and the trail with it.
	Enemy->EnemyState = EEnemyStateEnum::EnemyState_Stunned;
	// State and key are set by hand, without a stun hit, to show that ReturnToNormalState resets
	// both of them.
	BlackboardOf(Enemy)->SetValueAsEnum(TEXT("EnemyState"), 1);
	Enemy->ReturnToNormalState();
	EXPECT_EQ(Enemy->EnemyState, EEnemyStateEnum::EnemyState_Normal);
	EXPECT_EQ(BlackboardOf(Enemy)->GetValueAsEnum(TEXT("EnemyState")), 0);
	EXPECT_TRUE(PSTrail->IsActive());

	// A delay of 0 stops the trail within the call, without waiting for a tick.
	Enemy->DeactivateTrail(0.f);
	EXPECT_FALSE(PSTrail->IsActive()) << "at once";
	Enemy->ActivateTrail();
	APoolManager::ReturnToPool(Enemy);
	EXPECT_FALSE(PSTrail->IsActive()) << "entering the pool stops it";
}

// The capsule's delegates are broadcast directly, so no physics or movement is needed and the
// values passed on can be checked exactly.
TEST_F(BasicEnemyBodyTest, TheCapsulesHitsAndOverlapsReachHitActorAndContent)
{
	AEnemyTestEnemy* Enemy = Spawn<AEnemyTestEnemy>();
	ASSERT_NE(Enemy, nullptr);
	AActor* Other = Spawn<ATargetPoint>();
	UCapsuleComponent* Capsule = Enemy->GetCapsuleComponent();
	// The call recorder is a shared instance, so earlier calls are dropped before counting.
	FEventOverrides::Get().ClearRecorded();

	FHitResult Hit;
	Hit.ImpactNormal = FVector(0.f, 0.f, 1.f);
	Capsule->OnComponentHit.Broadcast(Capsule, Other, nullptr, FVector(1.f, 2.f, 3.f), Hit);
	EXPECT_EQ(Enemy->HitCalls, 1);
	EXPECT_EQ(Enemy->LastHitComponent, Capsule);
	EXPECT_EQ(Enemy->LastOtherActor, Other);
	EXPECT_EQ(Enemy->LastNormalImpulse, FVector(1.f, 2.f, 3.f));

	// An overlap carries no impulse, so one is made from the sweep result: the impact normal (0,
	// 0, 1) becomes (0, 0, -1). Both events end in the same handler, hence the second call.
	Capsule->OnComponentBeginOverlap.Broadcast(Capsule, Other, nullptr, 0, true, Hit);
	EXPECT_EQ(Enemy->HitCalls, 2);
	EXPECT_EQ(Enemy->LastNormalImpulse, FVector(0.f, 0.f, -1.f)) << "an overlap pushes against its impact normal";
	EXPECT_EQ(FEventOverrides::Get().CountCalls(TEXT("ReceiveOnHit"), Enemy), 2) << "the base hands both to content";
}

// The flag picks one of two effects: true updates AimDirection and turns the enemy, false stores
// its current location in TargetLocation and leaves the rotation alone.
TEST_F(BasicEnemyBodyTest, OrientToPlayerFacesTheTargetOnTheFloorPlaneOrRemembersWhereTheEnemyStands)
{
	AEnemyTestEnemy* Enemy = Spawn<AEnemyTestEnemy>(FVector(100.f, 100.f, 0.f));
	ASSERT_NE(Enemy, nullptr);
	// Seen from the enemy, the target is at (0, 200, 500). Dropping the height leaves (0, 200, 0),
	// so the aim is (0, 1, 0) with yaw 90 and no pitch.
	ATargetPoint* Target = Spawn<ATargetPoint>(FVector(100.f, 300.f, 500.f));

	Enemy->OrientToPlayer(true);
	EXPECT_EQ(Enemy->GetActorRotation(), FRotator::ZeroRotator) << "nothing without a target";

	Enemy->SetTargetReference(Target);
	Enemy->OrientToPlayer(true);
	EXPECT_TRUE(Enemy->AimDirection.Equals(FVector(0.f, 1.f, 0.f), 1e-5f));
	EXPECT_NEAR(Enemy->GetActorRotation().Yaw, 90.f, 1e-3f);
	EXPECT_NEAR(Enemy->GetActorRotation().Pitch, 0.f, 1e-3f);

	// Straight above: no horizontal direction, so the last one stays.
	Target->SetActorLocation(FVector(100.f, 100.f, 500.f));
	// The offset is now (0, 0, 500), which is zero once flattened and cannot be normalised, so
	// there is no new direction to turn to.
	Enemy->OrientToPlayer(true);
	EXPECT_TRUE(Enemy->AimDirection.Equals(FVector(0.f, 1.f, 0.f), 1e-5f));

	Enemy->SetActorLocation(FVector(-50.f, 20.f, 10.f));
	// Stores where the enemy is, not where the target is: the target still stands at (100, 100,
	// 500).
	Enemy->OrientToPlayer(false);
	EXPECT_EQ(Enemy->TargetLocation, FVector(-50.f, 20.f, 10.f));
	EXPECT_NEAR(Enemy->GetActorRotation().Yaw, 90.f, 1e-3f) << "remembering does not turn";
}
