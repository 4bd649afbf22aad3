// The particle manager: free-standing effects spawned by template, the table looked up by key without regard to
// case, the actor parameter, the component switches for content, and the impact effect and decal actors.

#include "Core/GameFramework/ParticleManager.h"

#include "Components/DecalComponent.h"
#include "Core/GameFramework/ImpactEffect.h"
#include "Core/GameFramework/MainDecal.h"
#include "Engine/DecalActor.h"
#include "Engine/World.h"
#include "Particles/ParticleRecorder.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Support/BareWorld.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "EffectsTestTypes.h"

#include <gtest/gtest.h>

namespace
{
	// Checks the particle manager through its static calls and reads the results from the returned
	// components and from the world's particle recorder. The fixture makes templates with a chosen
	// lifetime and spawns a manager whose table holds the given keys. No test hands that manager
	// to a call: the lookups reach it by themselves, so behaviour without a manager has to be
	// checked before SpawnManager runs. Effects advance only when a test ticks the world, which
	// lets the checks right after a spawn see the effect still running.
	class ParticleManagerTest : public FBareWorldTest
	{
	protected:
		UParticleSystem* MakeEffect(float Lifetime) const
		{
			UParticleSystem* Effect = NewObject<UParticleSystem>(GetTransientPackage());
			Effect->Lifetime = Lifetime;
			return Effect;
		}

		/** A registered particle manager with the table. */
		AParticleManager* SpawnManager(std::initializer_list<std::pair<const char*, UParticleSystem*>> Table) const
		{
			const FTransform Origin;
			// Spawning is deferred so that the table is complete before FinishSpawning lets the
			// manager begin play.
			AParticleManager* Manager = World->SpawnActorDeferred<AParticleManager>(AParticleManager::StaticClass(), Origin);
			for (const auto& [Key, Effect] : Table)
			{
				Manager->ParticleTable.Add(FString(Key), Effect);
			}
			Manager->FinishSpawning(Origin);
			return Manager;
		}

		// Counts over the whole life of the world, so a test either compares with an earlier
		// reading or relies on having started from 0.
		int32 Activations() const { return World->GetParticleRecorder()->Count(EParticleRecordKind::Activated); }
	};
}

TEST_F(ParticleManagerTest, SpawnParticlePlacesAFreeStandingEffectOwnedByTheWorld)
{
	// The instance pointer is static and outlives a test's world, so a manager left registered by
	// an earlier test would show up here.
	ASSERT_EQ(AParticleManager::Instance, nullptr) << "no manager is needed";
	UParticleSystem* Spark = MakeEffect(0.5f);
	AEffectsTestActor* Target = Spawn<AEffectsTestActor>();
	const FVector Location(10.f, 20.f, 30.f);
	const FRotator Rotation(0.f, 45.f, 0.f);

	UParticleSystemComponent* Effect = AParticleManager::SpawnParticle(World, Spark, Location, Rotation, Target, FName("Victim"), true);
	ASSERT_NE(Effect, nullptr);
	// A component finds its owning actor through its outers. With the world as outer there is
	// none, hence the null owner below.
	EXPECT_EQ(Effect->GetOuter(), World);
	EXPECT_EQ(Effect->GetOwner(), nullptr) << "attached to no actor";
	EXPECT_TRUE(Effect->IsRegistered());
	EXPECT_TRUE(Effect->IsRunning());
	EXPECT_EQ(Effect->Template, Spark);
	EXPECT_TRUE(Effect->bAutoDestroy);
	EXPECT_TRUE(Effect->bAllowAnyoneToDestroyMe);
	EXPECT_FLOAT_EQ(Effect->SecondsBeforeInactive, 0.f);
	EXPECT_FALSE(Effect->bAutoActivate);
	// With all three absolute, the component's relative transform is its world transform, and no
	// parent could move, turn or scale it.
	EXPECT_TRUE(Effect->bAbsoluteLocation && Effect->bAbsoluteRotation && Effect->bAbsoluteScale);
	EXPECT_EQ(Effect->GetComponentLocation(), Location);
	EXPECT_TRUE(Effect->GetComponentRotation().Equals(Rotation));
	EXPECT_EQ(Effect->GetComponentScale(), FVector(1.f, 1.f, 1.f));
	AActor* Parameter = nullptr;
	ASSERT_TRUE(Effect->GetActorParameter(FName("Victim"), Parameter));
	EXPECT_EQ(Parameter, Target);

	// Same template and place as the first effect, but without auto-destroy, so the flag accounts
	// for the different fate after the ticks.
	UParticleSystemComponent* Kept = AParticleManager::SpawnParticle(World, Spark, Location, Rotation, nullptr, NAME_None, false);
	// Fifty ticks outlast the template's lifetime of 0.5, so both effects have completed by the
	// checks.
	Tick(50);
	EXPECT_FALSE(IsValid(Effect)) << "auto-destroyed once its effect completed";
	ASSERT_TRUE(IsValid(Kept));
	EXPECT_FALSE(Kept->IsRunning());

	// A missing template or a missing world gives a null component, so callers have to check the
	// result.
	EXPECT_EQ(AParticleManager::SpawnParticle(World, nullptr, Location, Rotation, nullptr, NAME_None, true), nullptr);
	EXPECT_EQ(AParticleManager::SpawnParticle(nullptr, Spark, Location, Rotation, nullptr, NAME_None, true), nullptr);
}

TEST_F(ParticleManagerTest, TheTableIsLookedUpByKeyWithoutRegardToCase)
{
	UParticleSystem* Teleport = MakeEffect(1.f);
	EXPECT_EQ(AParticleManager::PlayParticle(World, TEXT("TeleportOrigin"), FVector::ZeroVector, FRotator::ZeroRotator, true), nullptr) << "no manager";
	SpawnManager({{"TeleportOrigin", Teleport}});
	// The second key differs from the table's only in case and must still match. An unknown key
	// and an empty one must both give null.
	const struct
	{
		const char* Key;
		bool bFound;
	} Cases[] = {{"TeleportOrigin", true}, {"teleportORIGIN", true}, {"TeleportTrail", false}, {"", false}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Key);
		EXPECT_EQ(AParticleManager::GetParticleFromManager(FString(Case.Key)), Case.bFound ? Teleport : nullptr);
		// The count carries over between cases: the second key takes it from 1 to 2, so only the
		// difference can be compared.
		const int32 Before = Activations();
		UParticleSystemComponent* Effect = AParticleManager::PlayParticle(World, FString(Case.Key), FVector(0.f, 0.f, 5.f), FRotator::ZeroRotator, true);
		EXPECT_EQ(Effect != nullptr, Case.bFound);
		// Checked apart from the returned pointer, so an effect that is activated but not
		// returned, or returned but never activated, fails too.
		EXPECT_EQ(Activations() - Before, Case.bFound ? 1 : 0);
		if (Effect)
		{
			EXPECT_EQ(Effect->Template, Teleport);
			EXPECT_EQ(Effect->GetComponentLocation(), FVector(0.f, 0.f, 5.f));
		}
	}
}

TEST_F(ParticleManagerTest, AnActorParameterIsSetOnlyWithBothTheActorAndItsName)
{
	SpawnManager({{"Trail", MakeEffect(1.f)}});
	AEffectsTestActor* Target = Spawn<AEffectsTestActor>();
	const struct
	{
		const char* What;
		AActor* Actor;
		FName Name;
		bool bSet;
	} Cases[] = {{"both", Target, FName("Beam"), true}, {"no actor", nullptr, FName("Beam"), false}, {"no name", Target, NAME_None, false}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UParticleSystemComponent* Effect = AParticleManager::PlayParticleWithParameter(World, TEXT("Trail"), FVector::ZeroVector, FRotator::ZeroRotator, Case.Actor, Case.Name, false);
		ASSERT_NE(Effect, nullptr) << "spawned either way";
		EXPECT_FALSE(Effect->bAutoDestroy);
		// The lookup of "Beam" below would miss a parameter stored under NAME_None; the number of
		// parameters catches that in the "no name" case.
		EXPECT_EQ(Effect->InstanceParameters.Num(), Case.bSet ? 1 : 0);
		AActor* Parameter = nullptr;
		EXPECT_EQ(Effect->GetActorParameter(FName("Beam"), Parameter), Case.bSet);
	}
}

TEST_F(ParticleManagerTest, ComponentSwitchesForContent)
{
	AEffectsTestActor* Owner = Spawn<AEffectsTestActor>();
	UParticleSystemComponent* Effect = Owner->Effect;
	// The long lifetime keeps the effect from completing within the ten ticks of this test, so it
	// can only stop through Deactivate.
	Effect->SetTemplate(MakeEffect(10.f));
	AParticleManager::InitParticleComponent(Effect);
	EXPECT_FALSE(Effect->bAutoActivate);
	EXPECT_TRUE(Effect->bAbsoluteScale);
	EXPECT_FALSE(Effect->bAbsoluteLocation || Effect->bAbsoluteRotation) << "only the scale";

	AParticleManager::Activate(Effect);
	// Gives the effect an age above 0; without these ticks the age of 0 after the second
	// activation would prove nothing.
	Tick(9);
	ASSERT_TRUE(Effect->IsRunning());
	AParticleManager::Activate(Effect);
	EXPECT_FLOAT_EQ(Effect->GetAge(), 0.f) << "activation restarts a running effect";
	AParticleManager::Deactivate(Effect);
	Tick();
	EXPECT_FALSE(Effect->IsRunning());

	// All three calls accept a null component and do nothing; getting past them without a crash is
	// the whole check.
	AParticleManager::Activate(nullptr);
	AParticleManager::Deactivate(nullptr);
	AParticleManager::InitParticleComponent(nullptr);
}

TEST_F(ParticleManagerTest, AnImpactEffectPlaysItsKeyedEffectWhereItStands)
{
	// Reads the class default object, so these checks cover what the constructor sets up, before
	// any instance is spawned.
	const AImpactEffect* Defaults = GetDefault<AImpactEffect>();
	ASSERT_NE(Defaults->ElementDecal, nullptr);
	EXPECT_EQ(Defaults->ElementDecal->GetFName(), FName("Element Decal"));
	EXPECT_EQ(Defaults->GetRootComponent(), Defaults->ElementDecal);
	ASSERT_NE(Defaults->ParticleCmp, nullptr);
	// The particle component really carries the name "Particle Decal", although it is no decal.
	EXPECT_EQ(Defaults->ParticleCmp->GetFName(), FName("Particle Decal"));
	EXPECT_TRUE(Defaults->ParticleKey.IsEmpty());
	EXPECT_FALSE(Defaults->PrimaryActorTick.bCanEverTick);
	const AMainDecal* Decal = GetDefault<AMainDecal>();
	EXPECT_FALSE(Decal->PrimaryActorTick.bCanEverTick);
	EXPECT_EQ(Decal->GetRootComponent(), Decal->GetDecal());

	UParticleSystem* Dust = MakeEffect(0.2f);
	const FVector Where(300.f, -40.f, 12.f);
	const FRotator Facing(-30.f, 20.f, 0.f);
	AImpactEffect* Impact = Spawn<AImpactEffect>(Where, Facing);
	// Lower case on purpose: the table's key is "Dust", so the impact also depends on the lookup
	// ignoring case.
	Impact->ParticleKey = TEXT("dust");
	Impact->Play();
	EXPECT_EQ(Activations(), 0) << "nothing without a manager";

	SpawnManager({{"Dust", Dust}});
	Impact->Play();
	ASSERT_EQ(Activations(), 1);
	// Last() needs at least one record, which the assertion above guarantees.
	const FParticleRecord& Record = World->GetParticleRecorder()->GetRecords().Last();
	EXPECT_EQ(Record.Template.Get(), Dust);
	EXPECT_TRUE(Record.Transform.GetLocation().Equals(Where));
	EXPECT_TRUE(Record.Transform.Rotator().Equals(Facing));
	EXPECT_TRUE(Record.bAutoDestroy);
	// The component is still there to be asked because no tick has passed since Play, so its
	// auto-destroy has not come due.
	EXPECT_EQ(Record.Component.Get()->GetOwner(), nullptr) << "not attached to the impact";

	Impact->ParticleKey.Empty();
	Impact->Play();
	// The 1 is the activation from the earlier Play; a second one would make it 2.
	EXPECT_EQ(Activations(), 1) << "an empty key spawns nothing";
}
