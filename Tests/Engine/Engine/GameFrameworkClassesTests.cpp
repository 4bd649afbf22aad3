/*
 * Checks the defaults and rules of the framework's characters, collision shapes, player starts and
 * cameras. Tests that need spawned actors or running frames build their own FTestWorld from
 * FrameworkOptions and stop if it is not ready. The shape and player start tests work on loose
 * components and class default objects, without a world. The tick order test also goes through a
 * journal shared by the whole program, which it resets before and after use.
 */
#include "Camera/CameraComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/PlayerStartPIE.h"
#include "GameFrameworkTestTypes.h"
#include "Support/TestWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// The worlds in this file share these options. The camera test relies on them most, as it
	// takes the pawn the world already has instead of spawning one.
	FTestWorldOptions FrameworkOptions()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AFrameworkTestGameMode::StaticClass();
		Options.GameInstanceClass = UFrameworkTestGameInstance::StaticClass();
		return Options;
	}
}

// Character

TEST(GameFrameworkClasses, ACharacterHasItsNamedCapsuleMeshAndMovement)
{
	FTestWorld Test(FrameworkOptions());
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	ACharacter* Character = Test.Spawn<ACharacter>(ACharacter::StaticClass(), FVector(0.f, 0.f, 300.f));
	ASSERT_NE(Character, nullptr);

	UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	ASSERT_NE(Capsule, nullptr);
	EXPECT_EQ(Capsule->GetFName(), FName("CollisionCylinder"));
	EXPECT_EQ(Character->GetRootComponent(), Capsule);
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleRadius(), 34.f);
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 88.f);

	ASSERT_NE(Character->GetMesh(), nullptr);
	EXPECT_EQ(Character->GetMesh()->GetFName(), FName("CharacterMesh0"));
	EXPECT_EQ(Character->GetMesh()->GetAttachParent(), Capsule);

	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	ASSERT_NE(Movement, nullptr);
	EXPECT_EQ(Movement->GetFName(), FName("CharMoveComp"));
	EXPECT_EQ(Character->GetMovementComponent(), Movement);
	// A pointer copied unchanged from the default object would move the template's capsule and
	// leave the spawned character in place.
	EXPECT_EQ(Movement->UpdatedComponent, Capsule) << "the instance's capsule, not the default object's";
	EXPECT_EQ(Movement->GetPawnOwner(), Character);
	EXPECT_EQ(Movement->GetCharacterOwner(), Character);
	EXPECT_TRUE(Movement->IsActive()) << "movement activates by itself";
	// No frame has run yet and the character is 300 up, so this is the mode it starts in, not the
	// result of finding a floor.
	EXPECT_TRUE(Movement->IsMovingOnGround());

	EXPECT_TRUE(Character->bUseControllerRotationYaw);
	EXPECT_FLOAT_EQ(Character->JumpMaxHoldTime, 0.f);
	EXPECT_EQ(Character->JumpMaxCount, 1);
}

TEST(GameFrameworkClasses, SubclassesReplaceTheCharactersDefaultSubobjects)
{
	FTestWorld Test(FrameworkOptions());
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	auto* Character = Test.Spawn<AFrameworkTestCharacter>();
	ASSERT_NE(Character, nullptr);
	// A subclass may leave the mesh out altogether, so code that uses GetMesh has to allow for
	// null.
	EXPECT_EQ(Character->GetMesh(), nullptr);
	ASSERT_NE(Character->GetCharacterMovement(), nullptr);
	EXPECT_EQ(Character->GetCharacterMovement()->GetClass(), UFrameworkTestMovement::StaticClass());
	// Only the class of the movement component is replaced. It keeps the name of the original, so
	// a lookup by name still finds it.
	EXPECT_EQ(Character->GetCharacterMovement()->GetFName(), FName("CharMoveComp"));
}

TEST(GameFrameworkClasses, CharacterMovementTicksBeforeItsCharacterAndAfterItsController)
{
	FTestWorld Test(FrameworkOptions());
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	// The journal outlives a single test, so entries left from earlier would be taken for first
	// ticks.
	FFrameworkTestJournal::Reset();
	auto* Character = Test.Spawn<AFrameworkTestCharacter>();
	auto* Controller = Test.Spawn<AFrameworkTestController>();
	// The character is spawned before the controller, the reverse of the order expected below, so
	// the order of spawning cannot produce the result. Possession is what ties the two together.
	Controller->Possess(Character);
	Test.Tick(2);

	const TArray<FString> Expected = {
		Controller->GetName() + TEXT(":Tick"),
		Character->GetCharacterMovement()->GetName() + TEXT(":Tick"),
		Character->GetName() + TEXT(":Tick"),
	};
	TArray<FString> FirstTicks;
	for (const FString& Entry : FFrameworkTestJournal::Get())
	{
		// Two frames write each name more than once, and other entries may lie between them.
		// Keeping only the first appearance of the three expected names reduces the journal to
		// their order.
		if (Expected.Contains(Entry) && !FirstTicks.Contains(Entry))
		{
			FirstTicks.Add(Entry);
		}
	}
	FString Seen;
	for (const FString& Entry : FirstTicks)
	{
		Seen += Entry + TEXT(" ");
	}
	EXPECT_EQ(FirstTicks, Expected) << *Seen;
	FFrameworkTestJournal::Reset();
}

TEST(GameFrameworkClasses, JumpIsARequestThatCanJumpJudges)
{
	FTestWorld Test(FrameworkOptions());
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	ACharacter* Character = Test.Spawn<ACharacter>();
	ASSERT_NE(Character, nullptr);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();

	struct FCase
	{
		const char* Name;
		EMovementMode Mode;
		int32 Count;
		int32 Max;
		bool bCanJump;
	};
	// In the air with a count of 0, the missed ground jump counts as used: 0 + 1 is not below a
	// maximum of 1, but it is below 2. After one real jump of two the count is already 1, and
	// nothing more is added.
	const FCase Cases[] = {
		{ "on the ground", MOVE_Walking, 0, 1, true },
		{ "already jumped", MOVE_Walking, 1, 1, false },
		{ "walked off a ledge: the first jump is used up", MOVE_Falling, 0, 1, false },
		{ "walked off a ledge with a double jump", MOVE_Falling, 0, 2, true },
		{ "in the air after one of two", MOVE_Falling, 1, 2, true },
		{ "flying", MOVE_Flying, 0, 1, false },
		{ "no movement mode", MOVE_None, 0, 1, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The mode is set before the counts, so that whatever a mode change does to the jump count
		// cannot overwrite the values of the case.
		Movement->SetMovementMode(Case.Mode);
		Character->JumpCurrentCount = Case.Count;
		Character->JumpMaxCount = Case.Max;
		EXPECT_EQ(Character->CanJump(), Case.bCanJump);
	}

	Movement->SetMovementMode(MOVE_Walking);
	// The last case left the maximum at 1, so with a count of 1 CanJump would say no. Jump still
	// raises bPressedJump, because it only records the request.
	Character->JumpCurrentCount = 1;
	Character->Jump();
	EXPECT_TRUE(Character->bPressedJump);
	Character->StopJumping();
	EXPECT_FALSE(Character->bPressedJump);
	EXPECT_EQ(Character->JumpCurrentCount, 0) << "on the ground the count starts again";
}

// Shapes

TEST(GameFrameworkClasses, CapsuleSizesKeepTheHalfHeightAtLeastTheRadius)
{
	struct FCase
	{
		const char* Name;
		float Radius;
		float HalfHeight;
		float ExpectedRadius;
		float ExpectedHalfHeight;
	};
	// A negative radius becomes 0 first, then the half height is raised to at least the radius. So
	// 30 and 20 give 30 and 30, and 10 and -3 give 10 and 10.
	const FCase Cases[] = {
		{ "plain", 20.f, 50.f, 20.f, 50.f },
		{ "half height below the radius", 30.f, 20.f, 30.f, 30.f },
		{ "negative radius", -5.f, 10.f, 0.f, 10.f },
		{ "negative half height", 10.f, -3.f, 10.f, 10.f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>();
		Capsule->SetCapsuleSize(Case.Radius, Case.HalfHeight);
		EXPECT_FLOAT_EQ(Capsule->CapsuleRadius, Case.ExpectedRadius);
		EXPECT_FLOAT_EQ(Capsule->CapsuleHalfHeight, Case.ExpectedHalfHeight);
	}

	UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>();
	EXPECT_FLOAT_EQ(Capsule->CapsuleRadius, 22.f);
	EXPECT_FLOAT_EQ(Capsule->CapsuleHalfHeight, 44.f);
	// The two setters act on the same capsule in turn: 10 is raised to the default radius of 22,
	// and the radius of 50 then lifts that 22 to 50.
	Capsule->SetCapsuleHalfHeight(10.f);
	EXPECT_FLOAT_EQ(Capsule->CapsuleHalfHeight, 22.f) << "clamped to the radius";
	Capsule->SetCapsuleRadius(50.f);
	EXPECT_FLOAT_EQ(Capsule->CapsuleHalfHeight, 50.f) << "a wider capsule grows in height too";
}

TEST(GameFrameworkClasses, ScaledShapeSizesUseTheWorldScale)
{
	// Radii and half heights take the smallest absolute axis; a box each axis.
	const FVector Scale(2.f, -0.5f, 3.f);
	UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>();
	Capsule->SetCapsuleSize(20.f, 60.f);
	// The component has no parent, so its relative scale is also its world scale. The smallest
	// absolute axis is 0.5, which gives 10 and 30, and the part without the hemisphere is 30 - 10
	// = 20.
	Capsule->SetRelativeScale3D(Scale);
	EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleRadius(), 10.f);
	EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleHalfHeight(), 30.f);
	EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleHalfHeight_WithoutHemisphere(), 20.f);

	USphereComponent* Sphere = NewObject<USphereComponent>();
	EXPECT_FLOAT_EQ(Sphere->SphereRadius, 32.f);
	Sphere->SetSphereRadius(40.f);
	Sphere->SetRelativeScale3D(Scale);
	EXPECT_FLOAT_EQ(Sphere->GetScaledSphereRadius(), 20.f);
	EXPECT_FLOAT_EQ(Sphere->GetUnscaledSphereRadius(), 40.f);

	UBoxComponent* Box = NewObject<UBoxComponent>();
	EXPECT_EQ(Box->BoxExtent, FVector(32.f, 32.f, 32.f));
	Box->SetBoxExtent(FVector(10.f, 20.f, 30.f));
	Box->SetRelativeScale3D(Scale);
	// Each axis has its own factor and the sign is dropped: 10 * 2, 20 * 0.5 and 30 * 3.
	EXPECT_EQ(Box->GetScaledBoxExtent(), FVector(20.f, 10.f, 90.f));

	EXPECT_TRUE(Sphere->bHiddenInGame) << "shapes are not seen";
	EXPECT_TRUE(Box->bHiddenInGame);
}

// Engine actors and components

TEST(GameFrameworkClasses, PlayerStartsAreFoundByPathAndCarryTheirCapsule)
{
	// The path uses the class name without its A prefix, which is how reflection names an actor
	// class.
	EXPECT_EQ(FindObject<UClass>(TEXT("/Script/Engine.PlayerStart")), APlayerStart::StaticClass());
	EXPECT_TRUE(APlayerStartPIE::StaticClass()->IsChildOf(APlayerStart::StaticClass()));
	EXPECT_TRUE(APlayerStartPIE::StaticClass()->HasAnyClassFlags(CLASS_NotPlaceable));
	// The flag belongs to the subclass alone; the base class stays placeable.
	EXPECT_FALSE(APlayerStart::StaticClass()->HasAnyClassFlags(CLASS_NotPlaceable));

	const APlayerStart* Start = GetDefault<APlayerStart>();
	const UCapsuleComponent* Capsule = Start->GetCapsuleComponent();
	ASSERT_NE(Capsule, nullptr);
	EXPECT_EQ(Capsule->GetFName(), FName("CollisionCapsule"));
	EXPECT_EQ(Start->GetRootComponent(), Capsule);
	EXPECT_FLOAT_EQ(Capsule->CapsuleRadius, 40.f);
	EXPECT_FLOAT_EQ(Capsule->CapsuleHalfHeight, 92.f);
	EXPECT_TRUE(Start->PlayerStartTag.IsNone());
}

TEST(GameFrameworkClasses, CamerasFollowTheHeadsetAndAreActiveOnceSpawned)
{
	FTestWorld Test(FrameworkOptions());
	ASSERT_TRUE(Test.IsReady()) << *Test.GetError();
	auto* Pawn = Test.GetPawn<AFrameworkTestPawn>();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_TRUE(Pawn->Camera->bLockToHmd);
	EXPECT_TRUE(Pawn->Camera->IsActive());
	// The default object is the template for new cameras. It stays inactive, while the pawn's
	// camera above is active once its actor is in the world.
	EXPECT_FALSE(GetDefault<UCameraComponent>()->IsActive()) << "templates never activate";
}
