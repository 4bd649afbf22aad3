// The scripting enabler: its owner's state from the first frame, showing and hiding it for level scripts with an
// effect at the component, and a class that cannot tick staying still when shown.

#include "Placeables/Scenery/ScriptingActorEnablerComponent.h"

#include "Engine/World.h"
#include "Particles/ParticleRecorder.h"
#include "Particles/ParticleSystem.h"
#include "Support/BareWorld.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "AudioTestTypes.h"

#include <gtest/gtest.h>

namespace
{
	// Every owner a test spawns gets the same two effect templates, and Spawned filters the
	// world's particle records by template, so one recorder tells showing from hiding. Its counts
	// run over the whole test and are not reset between steps.
	class ScriptingActorEnablerTest : public FBareWorldTest
	{
	protected:
		void SetUp() override
		{
			FBareWorldTest::SetUp();
			EnableEffect = NewObject<UParticleSystem>(GetTransientPackage());
			DisableEffect = NewObject<UParticleSystem>(GetTransientPackage());
		}

		/** An owner of the class at the location, its enabler set up before it begins play. */
		template <typename T>
		T* SpawnOwner(bool bDisabledByDefault, const FVector& Location = FVector(100.f, 0.f, 0.f)) const
		{
			const FTransform Transform(Location);
			// Spawning is deferred because the enabler applies the start state while the owner
			// begins play, inside FinishSpawning. Values written to it after that call would come
			// too late for the first frame's state and its effect.
			T* Owner = World->SpawnActorDeferred<T>(T::StaticClass(), Transform);
			Owner->ScriptingActorEnabler->EnableEffect = EnableEffect;
			Owner->ScriptingActorEnabler->DisableEffect = DisableEffect;
			Owner->ScriptingActorEnabler->bDisabledByDefault = bDisabledByDefault;
			Owner->FinishSpawning(Transform);
			return Owner;
		}

		/** The effects spawned so far with the template, with their world locations. */
		TArray<FVector> Spawned(const UParticleSystem* Template) const
		{
			TArray<FVector> Result;
			for (const FParticleRecord& Record : World->GetParticleRecorder()->GetRecords())
			{
				// The template is compared by identity, which is why SetUp makes a separate object
				// for each effect. Records of other kinds are passed over, so an effect counts
				// once, when it is activated.
				if (Record.Kind == EParticleRecordKind::Activated && Record.Template.Get() == Template)
				{
					Result.Add(Record.Transform.GetLocation());
				}
			}
			return Result;
		}

		UParticleSystem* EnableEffect = nullptr;
		UParticleSystem* DisableEffect = nullptr;
	};
}

TEST_F(ScriptingActorEnablerTest, ItsOwnerStartsHiddenWithoutCollisionOrTick)
{
	const UScriptingActorEnablerComponent* Defaults = GetDefault<UScriptingActorEnablerComponent>();
	EXPECT_TRUE(Defaults->bDisabledByDefault);
	EXPECT_FALSE(Defaults->PrimaryComponentTick.bCanEverTick);

	AEnablerTestActor* Owner = SpawnOwner<AEnablerTestActor>(true);
	EXPECT_TRUE(Owner->IsHidden());
	EXPECT_FALSE(Owner->GetActorEnableCollision());
	EXPECT_FALSE(Owner->IsActorTickEnabled());
	// The owner stands at (100, 0, 0) and the effect is expected at height 50, so it must come
	// from the component's location and not from the actor's.
	EXPECT_EQ(Spawned(DisableEffect), TArray<FVector>({FVector(100.f, 0.f, 50.f)})) << "once, at the component";
	EXPECT_TRUE(Spawned(EnableEffect).IsEmpty());

	Owner->ScriptingActorEnabler->EnableOwnerActor();
	EXPECT_FALSE(Owner->IsHidden());
	EXPECT_TRUE(Owner->GetActorEnableCollision());
	EXPECT_TRUE(Owner->IsActorTickEnabled());
	EXPECT_EQ(Spawned(EnableEffect).Num(), 1);

	Owner->ScriptingActorEnabler->DisableOwnerActorWithParticle();
	EXPECT_TRUE(Owner->IsHidden());
	EXPECT_FALSE(Owner->GetActorEnableCollision());
	EXPECT_FALSE(Owner->IsActorTickEnabled());
	// One record comes from the start state and two from this single call, which makes three.
	EXPECT_EQ(Spawned(DisableEffect).Num(), 3) << "the effect twice at the same place, after the one at start";
}

TEST_F(ScriptingActorEnablerTest, AnOwnerShownAtStartTicksOnlyAsItsClassAllows)
{
	AEnablerTestActor* Ticking = SpawnOwner<AEnablerTestActor>(false);
	EXPECT_FALSE(Ticking->IsHidden());
	EXPECT_TRUE(Ticking->IsActorTickEnabled());
	// This is counted before the second owner is shown, because that owner uses the same template
	// and would add to the number.
	EXPECT_EQ(Spawned(EnableEffect).Num(), 1) << "the effect of the start state";

	AEnablerTestStillActor* Still = SpawnOwner<AEnablerTestStillActor>(true);
	Still->ScriptingActorEnabler->EnableOwnerActor();
	EXPECT_FALSE(Still->IsHidden());
	EXPECT_TRUE(Still->GetActorEnableCollision());
	EXPECT_FALSE(Still->IsActorTickEnabled()) << "a class that cannot tick is not made to";

	// Without effects the switches still work.
	Still->ScriptingActorEnabler->DisableEffect = nullptr;
	// With no template left to filter by, the total of all records is compared, so an activation
	// of any effect would show.
	const int32 Records = World->GetParticleRecorder()->GetRecords().Num();
	Still->ScriptingActorEnabler->DisableOwnerActorWithParticle();
	EXPECT_TRUE(Still->IsHidden());
	EXPECT_EQ(World->GetParticleRecorder()->GetRecords().Num(), Records);
}
