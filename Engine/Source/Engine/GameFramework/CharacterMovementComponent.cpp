#include "GameFramework/CharacterMovementComponent.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Character.h"

UCharacterMovementComponent::UCharacterMovementComponent()
{
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode)
{
	MovementMode = NewMovementMode;
	CustomMovementMode = NewMovementMode == MOVE_Custom ? NewCustomMode : 0;
}

void UCharacterMovementComponent::SetDefaultMovementMode()
{
	SetMovementMode(DefaultLandMovementMode.GetValue());
}

float UCharacterMovementComponent::GetMaxSpeed() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
	case MOVE_Falling:
		return MaxWalkSpeed;
	case MOVE_Flying:
		return MaxFlySpeed;
	case MOVE_Custom:
		return MaxCustomMovementSpeed;
	default:
		return 0.f;
	}
}

void UCharacterMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	CharacterOwner = Cast<ACharacter>(PawnOwner);
}

void UCharacterMovementComponent::OnRegister()
{
	Super::OnRegister();
	if (MovementMode == MOVE_None)
	{
		SetDefaultMovementMode();
	}
}
