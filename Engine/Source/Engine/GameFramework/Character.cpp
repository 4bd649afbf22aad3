/*
 * Builds the walking pawn and keeps its jump state, while the movement component does the moving.
 * Jump only records a request. Each movement tick that simulates calls CheckJumpInput before its
 * steps and ClearJumpInput after them, so that order decides when a press starts, is held and
 * expires. Landing calls back into ResetJumpState.
 */
#include "GameFramework/Character.h"

#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/CharacterMovementComponent.h"

const FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));
const FName ACharacter::MeshComponentName(TEXT("CharacterMesh0"));
const FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer)
{
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
	CapsuleComponent->InitCapsuleSize(34.f, 88.f);
	CapsuleComponent->SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
	// Characters move: the static navigation mesh is built around the level, not around them.
	CapsuleComponent->SetCanEverAffectNavigation(false);
	RootComponent = CapsuleComponent;

	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);
	if (CharacterMovement)
	{
		CharacterMovement->SetUpdatedComponent(CapsuleComponent);
	}

	Mesh = CreateOptionalDefaultSubobject<USkeletalMeshComponent>(MeshComponentName);
	if (Mesh)
	{
		Mesh->SetupAttachment(CapsuleComponent);
		Mesh->SetCollisionProfileName(UCollisionProfile::CharacterMesh_ProfileName);
		Mesh->SetCanEverAffectNavigation(false);
	}
}

UPawnMovementComponent* ACharacter::GetMovementComponent() const
{
	return CharacterMovement;
}

void ACharacter::Jump()
{
	bPressedJump = true;
	// Zero marks a fresh press, so calling this again during a hold can spend another jump.
	JumpKeyHoldTime = 0.f;
}

void ACharacter::StopJumping()
{
	bPressedJump = false;
	ResetJumpState();
}

bool ACharacter::CanJump() const
{
	return CanJumpInternal();
}

bool ACharacter::CanJumpInternal_Implementation() const
{
	if (!CharacterMovement || !(CharacterMovement->IsMovingOnGround() || CharacterMovement->IsFalling()))
	{
		return false;
	}
	// Falling off a ledge uses up the first jump.
	if (JumpCurrentCount == 0 && CharacterMovement->IsFalling())
	{
		return JumpCurrentCount + 1 < JumpMaxCount;
	}
	return JumpCurrentCount < JumpMaxCount;
}

void ACharacter::ResetJumpState()
{
	JumpKeyHoldTime = 0.f;
	// Releasing the key in mid-air also comes through here; without the falling check it would
	// hand the jumps back before landing.
	if (CharacterMovement && !CharacterMovement->IsFalling())
	{
		JumpCurrentCount = 0;
	}
}

void ACharacter::CheckJumpInput(float DeltaTime)
{
	if (!bPressedJump || !CharacterMovement)
	{
		return;
	}
	if (JumpKeyHoldTime <= 0.f)
	{
		// A new press: one jump of the allowed count.
		if (CanJump() && CharacterMovement->DoJump())
		{
			++JumpCurrentCount;
		}
		else
		{
			// A refused press is dropped, so it cannot fire later on landing.
			bPressedJump = false;
		}
		return;
	}
	if (JumpKeyHoldTime < JumpMaxHoldTime && CharacterMovement->IsFalling())
	{
		// Restores the speed gravity took since the last tick, without slowing a faster rise.
		CharacterMovement->Velocity.Z = FMath::Max(CharacterMovement->Velocity.Z, CharacterMovement->JumpZVelocity);
	}
}

void ACharacter::ClearJumpInput(float DeltaTime)
{
	if (!bPressedJump)
	{
		return;
	}
	JumpKeyHoldTime += DeltaTime;
	// With JumpMaxHoldTime 0.25 and ticks of 0.1, the time reaches 0.1, 0.2, then 0.3: the press
	// ends on the third tick, after two ticks of sustained speed.
	if (JumpKeyHoldTime >= JumpMaxHoldTime)
	{
		bPressedJump = false;
	}
}
