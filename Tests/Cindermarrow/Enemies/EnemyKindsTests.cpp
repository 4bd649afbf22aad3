// The enemy kinds: what each sets on the basic enemy, the Mexican's thrown skulls on their arc, and the bandit's
// shots and the weapon it carries.

#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Core/Characters/Mariachi.h"
#include "Core/Characters/Mexican.h"
#include "Core/Characters/RollingSkull.h"
#include "Math/RandomSource.h"

#include "EnemyTest.h"

namespace
{
	class EnemyKindsTest : public FEnemyTest
	{
	protected:
		/** The draw of the scripted generator that gives FRand() == Value (rounded down to a step of 1/32767). */
		static int32 Draw(float Value) { return static_cast<int32>(Value * CM_RAND_MAX); }

		/** How often the sound started playing. */
		int32 Plays(const USoundBase* Sound) const
		{
			int32 Count = 0;
			for (const FAudioRecord& Record : World->GetAudioDevice()->GetRecorder().GetRecords())
			{
				Count += Record.Kind == EAudioRecordKind::Play && Record.Sound.Get() == Sound && !Record.bIgnored ? 1 : 0;
			}
			return Count;
		}
	};

	/** A Mexican out of its pool beside a pool of skulls whose bodies simulate, so that their launch can be read. */
	class MexicanTest : public EnemyKindsTest
	{
	protected:
		void SetUp() override
		{
			EnemyKindsTest::SetUp();
			const FTransform Origin;
			APoolManager* Manager = World->SpawnActorDeferred<APoolManager>(APoolManager::StaticClass(), Origin);
			FActorPool Mexicans;
			Mexicans.NumberOfActors = 1;
			Manager->ActorPools.Add(TSubclassOf<AActor>(AMexican::StaticClass()), std::move(Mexicans));
			FActorPool Skulls;
			Skulls.NumberOfActors = 2;
			Manager->ActorPools.Add(TSubclassOf<AActor>(ARollingSkull::StaticClass()), std::move(Skulls));
			Manager->FinishSpawning(Origin);
			ForEachEnemy<ARollingSkull>([](ARollingSkull& Skull) {
				Skull.GetCapsuleComponent()->SetSimulatePhysics(true);
				Skull.MinRandomWarcryFrequency = -1.f; // no war cry, so the throw's draw is the only one
			});
			ForEachEnemy<AMexican>([this](AMexican& Idle) {
				Idle.AIControllerClass = AEnemyAIController::StaticClass();
				Idle.MyBT = Tree;
				Idle.MinRandomWarcryFrequency = -1.f;
			});
			Mexican = Take<AMexican>();
			ASSERT_NE(Mexican, nullptr);
			Mexican->SetActorLocation(MexicanLocation);
			Mexican->Throwable = ARollingSkull::StaticClass();
			Mexican->SoundAttackEffect = NewObject<USoundBase>(GetTransientPackage(), FName("Grunt"));
			Target = Spawn<ATargetPoint>();
			Mexican->SetTargetReference(Target);
		}

		/** The skull in use after a throw, or null. */
		ARollingSkull* ThrownSkull() const
		{
			ARollingSkull* Thrown = nullptr;
			for (TActorIterator<ARollingSkull> It(World); It; ++It)
			{
				Thrown = !It->IsHidden() ? *It : Thrown;
			}
			return Thrown;
		}

		const FVector MexicanLocation = FVector(0.f, 0.f, 100.f);
		AMexican* Mexican = nullptr;
		ATargetPoint* Target = nullptr;
	};
}

TEST_F(EnemyKindsTest, EachKindSetsItsFistsAndItsDeath)
{
	const AMexican* Mexican = GetDefault<AMexican>();
	const AMariachi* Mariachi = GetDefault<AMariachi>();
	EXPECT_FLOAT_EQ(Mexican->RPunch->GetUnscaledSphereRadius(), 35.f);
	EXPECT_FLOAT_EQ(Mexican->LPunch->GetUnscaledSphereRadius(), 35.f);
	EXPECT_TRUE(Mexican->bMakeRagdollWhenDying);
	ASSERT_NE(Mexican->ThrowingSpawnPoint, nullptr);
	EXPECT_EQ(Mexican->ThrowingSpawnPoint->GetFName(), FName(TEXT("Throwing Spawn Point")));
	EXPECT_EQ(Mexican->ThrowingSpawnPoint->GetAttachParent(), Mexican->GetCapsuleComponent());
	EXPECT_TRUE(Mexican->bIsDistance);
	EXPECT_FLOAT_EQ(Mexican->ThrowAngle, PI / 3.f);

	EXPECT_FLOAT_EQ(Mariachi->RPunch->GetUnscaledSphereRadius(), 15.f);
	EXPECT_FLOAT_EQ(Mariachi->LPunch->GetUnscaledSphereRadius(), 15.f);
	EXPECT_TRUE(Mariachi->bMakeRagdollWhenDying);
	EXPECT_FLOAT_EQ(Mariachi->DashRange, 250.f);
}

TEST_F(MexicanTest, ASkullIsThrownOnAnArcThatFallsShortOfTheTarget)
{
	const float Sin60 = FMath::Sin(PI / 3.f);
	const float Cos60 = FMath::Cos(PI / 3.f);
	const FVector Up60 = FVector(Cos60, 0.f, Sin60);
	const struct
	{
		const char* Name;
		FVector Offset; // target from the Mexican
		int32 Draw;
		FVector Velocity;
	} Cases[] = {
		// x 10, h 0: s = x' 9.8 / (sin 60 cos 60), e 4, along 60 degrees up toward the target.
		{"1000 ahead, the longest share", FVector(1000.f, 0.f, 0.f), 0, Up60 * (9.5f * 9.8f / (Sin60 * Cos60) * 4.f)},
		{"1000 ahead, the shortest share", FVector(1000.f, 0.f, 0.f), CM_RAND_MAX, Up60 * (5.f * 9.8f / (Sin60 * Cos60) * 4.f)},
		{"straight below: dropped where it is", FVector(0.f, 0.f, -200.f), Draw(0.5f), FVector::ZeroVector},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Target->SetActorLocation(MexicanLocation + Case.Offset);
		FScriptedRandom Scripted;
		Scripted.Push(Case.Draw);
		World->SetRandomSource(&Scripted);
		Mexican->ThrowToPlayer();
		World->SetRandomSource(nullptr);
		EXPECT_EQ(Scripted.GetDrawCount(), 1);

		ARollingSkull* Skull = ThrownSkull();
		ASSERT_NE(Skull, nullptr);
		EXPECT_TRUE(Skull->GetActorLocation().Equals(Mexican->ThrowingSpawnPoint->GetComponentLocation(), 0.01f));
		const FVector Launched = Skull->GetCapsuleComponent()->GetPhysicsLinearVelocity();
		EXPECT_TRUE(Launched.Equals(Case.Velocity, Case.Velocity.Size() * 1e-4f + 1e-3f)) << *Launched.ToString();
		APoolManager::ReturnToPool(Skull);
	}
	EXPECT_EQ(Plays(Mexican->SoundAttackEffect), 3);
}

TEST_F(MexicanTest, AThrowWithoutAUsableSpeedPutsTheSkullBack)
{
	const struct
	{
		const char* Name;
		FVector Offset;
	} Cases[] = {
		{"a target steeply above: a negative speed", FVector(100.f, 0.f, 1000.f)},
		{"a target at the thrower: no speed at all", FVector::ZeroVector},
	};
	int32 Sounds = 0;
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Target->SetActorLocation(MexicanLocation + Case.Offset);
		FScriptedRandom Scripted;
		World->SetRandomSource(&Scripted);
		Mexican->ThrowToPlayer();
		World->SetRandomSource(nullptr);
		EXPECT_EQ(Scripted.GetDrawCount(), 1) << "the draw is made as for any throw";
		EXPECT_EQ(ThrownSkull(), nullptr) << "back in its pool at once";
		EXPECT_EQ(Plays(Mexican->SoundAttackEffect), ++Sounds) << "the throw was heard";
	}
	ASSERT_NE(Take<ARollingSkull>(), nullptr);
	ASSERT_NE(Take<ARollingSkull>(), nullptr) << "both skulls are still in the pool";
}

TEST_F(MexicanTest, NoThrowWithoutATargetASkullClassOrASkull)
{
	Target->SetActorLocation(MexicanLocation + FVector(1000.f, 0.f, 0.f));
	Mexican->SetTargetReference(nullptr);
	Mexican->ThrowToPlayer();
	Mexican->SetTargetReference(Target);
	Mexican->Throwable = nullptr;
	Mexican->ThrowToPlayer();
	EXPECT_EQ(ThrownSkull(), nullptr);

	Mexican->Throwable = ARollingSkull::StaticClass();
	ASSERT_NE(Take<ARollingSkull>(), nullptr);
	ASSERT_NE(Take<ARollingSkull>(), nullptr);
	Mexican->ThrowToPlayer();
	EXPECT_EQ(Plays(Mexican->SoundAttackEffect), 0) << "an empty pool throws nothing, silently";
}
