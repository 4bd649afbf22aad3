// A constructor that destroys an inherited default subobject removes it from the class: neither the class default
// object nor a spawned actor has it, and the actor neither owns nor registers it.

#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Character.h"
#include "GameFrameworkTestTypes.h"
#include "Support/BareWorld.h"

#include <gtest/gtest.h>

namespace
{
	class DestroyedDefaultSubobjectTest : public FBareWorldTest
	{
	};

	TEST_F(DestroyedDefaultSubobjectTest, TheDestroyedComponentIsGoneFromTheClassAndItsActors)
	{
		const AFrameworkMeshlessCharacter* Default = GetDefault<AFrameworkMeshlessCharacter>();
		EXPECT_EQ(Default->GetDefaultSubobjectByName(ACharacter::MeshComponentName), nullptr);
		EXPECT_NE(Default->GetDefaultSubobjectByName(ACharacter::CapsuleComponentName), nullptr);
		TArray<UObject*> Subobjects;
		Default->GetDefaultSubobjects(Subobjects);
		for (const UObject* Subobject : Subobjects)
		{
			EXPECT_NE(Subobject->GetFName(), ACharacter::MeshComponentName);
		}

		SpawnFloor();
		AFrameworkMeshlessCharacter* Character = Spawn<AFrameworkMeshlessCharacter>(FVector(0.f, 0.f, 100.f));
		ASSERT_NE(Character, nullptr);
		TArray<USkeletalMeshComponent*> Meshes;
		Character->GetComponents(Meshes);
		EXPECT_TRUE(Meshes.IsEmpty());
		EXPECT_EQ(Character->GetRootComponent(), Character->GetCapsuleComponent());
		ASSERT_NE(Character->GetMesh(), nullptr);
		EXPECT_TRUE(Character->GetMesh()->IsPendingKill());
		EXPECT_FALSE(Character->GetMesh()->IsRegistered());
		// The rest of the character works as before.
		Tick(60);
		EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
	}
}
