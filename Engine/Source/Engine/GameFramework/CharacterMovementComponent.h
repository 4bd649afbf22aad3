#pragma once

// UCharacterMovementComponent: walking, falling and flying movement of a character, with its tuning values and the
// current movement mode. It ticks before its character.

#include "GameFramework/PawnMovementComponent.h"
#include "CharacterMovementComponent.generated.h"

class ACharacter;

/** How a character moves now. */
UENUM(BlueprintType)
enum EMovementMode : uint8
{
	MOVE_None,
	MOVE_Walking,
	MOVE_NavWalking,
	MOVE_Falling,
	MOVE_Swimming,
	MOVE_Flying,
	MOVE_Custom,
	MOVE_MAX
};

UCLASS(Config, BlueprintType)
class ENGINE_API UCharacterMovementComponent : public UPawnMovementComponent
{
	GENERATED_BODY()

public:
	UCharacterMovementComponent();

	// Mode
	/** The current mode; set through SetMovementMode. */
	UPROPERTY(BlueprintReadOnly)
	TEnumAsByte<EMovementMode> MovementMode = MOVE_None;

	/** The sub-mode while MovementMode is MOVE_Custom. */
	UPROPERTY(BlueprintReadOnly)
	uint8 CustomMovementMode = 0;

	/** The mode taken on the ground when registration sets the default. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TEnumAsByte<EMovementMode> DefaultLandMovementMode = MOVE_Walking;

	// Tuning
	/** Top speed walking (and the lateral limit falling). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxWalkSpeed = 600.f;
	/** Top speed flying. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxFlySpeed = 600.f;
	/** Top speed in a custom mode. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxCustomMovementSpeed = 600.f;
	/** Upward speed a jump starts with. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float JumpZVelocity = 420.f;
	/** Multiplies the world gravity while falling. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float GravityScale = 1.f;
	/** How fast the velocity approaches a request. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxAcceleration = 2048.f;
	/** How fast walking stops without a request. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float BrakingDecelerationWalking = 2048.f;
	/** Friction on the ground, turning and braking. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float GroundFriction = 8.f;
	/** Share of lateral control while falling. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float AirControl = 0.05f;
	/** Tallest step walking climbs. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxStepHeight = 45.f;
	/** Smallest floor normal Z the character can walk on. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float WalkableFloorZ = 0.71f;

	// Mode queries and changes
	/** Changes the mode (and the custom sub-mode with MOVE_Custom). */
	UFUNCTION(BlueprintCallable)
	virtual void SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode = 0);
	/** Takes the default land mode. */
	void SetDefaultMovementMode();
	UFUNCTION(BlueprintCallable)
	bool IsFalling() const { return MovementMode == MOVE_Falling; }
	UFUNCTION(BlueprintCallable)
	bool IsMovingOnGround() const { return MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking; }
	UFUNCTION(BlueprintCallable)
	bool IsFlying() const { return MovementMode == MOVE_Flying; }
	/** The speed limit of the current mode. */
	float GetMaxSpeed() const override;

	/** The character this component moves, or null. */
	ACharacter* GetCharacterOwner() const { return CharacterOwner; }

	// Overrides
	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;
	void OnRegister() override;

protected:
	/** The character that owns the updated component. */
	UPROPERTY()
	ACharacter* CharacterOwner = nullptr;
};
