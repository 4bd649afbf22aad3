#pragma once

// ACharacter: a pawn that walks: an upright capsule as its root, a skeletal mesh and character movement. Jumping is
// a request the next movement tick consumes.

#include "GameFramework/Pawn.h"
#include "UObject/UObjectGlobals.h"
#include "Character.generated.h"

class UCapsuleComponent;
class UCharacterMovementComponent;
class USkeletalMeshComponent;

UCLASS(Config=Game, BlueprintType, Blueprintable)
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()

public:
	/** Subclasses may replace the default subobjects' classes through the initializer. */
	ACharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Names of the default subobjects, the contract with content: "CollisionCylinder", "CharacterMesh0",
	 *  "CharMoveComp". */
	static const FName CapsuleComponentName;
	static const FName MeshComponentName;
	static const FName CharacterMovementComponentName;

	// Components
	/** The root capsule, radius 34 and half height 88. */
	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
	/** The visible mesh, attached to the capsule; null when a subclass suppresses it. */
	USkeletalMeshComponent* GetMesh() const { return Mesh; }
	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
	UPawnMovementComponent* GetMovementComponent() const override;

	// Jumping
	/** Set by Jump until the movement consumes it or StopJumping clears it. */
	UPROPERTY(BlueprintReadOnly)
	bool bPressedJump = false;

	/** How long holding the jump keeps adding height; 0: a jump is one impulse. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float JumpMaxHoldTime = 0.f;

	/** Jumps allowed before landing again. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 JumpMaxCount = 1;

	/** Jumps made since the last landing. */
	UPROPERTY(BlueprintReadOnly)
	int32 JumpCurrentCount = 0;

	/** How long the jump has been held. */
	UPROPERTY(BlueprintReadOnly)
	float JumpKeyHoldTime = 0.f;

	/** Asks for a jump at the next movement tick. */
	UFUNCTION(BlueprintCallable)
	virtual void Jump();
	/** Withdraws the jump request. */
	UFUNCTION(BlueprintCallable)
	virtual void StopJumping();
	/** Whether a jump would start now: moving on the ground or falling, with jumps left. */
	UFUNCTION(BlueprintCallable)
	bool CanJump() const;
	/** The overridable rule behind CanJump. */
	UFUNCTION(BlueprintNativeEvent)
	bool CanJumpInternal() const;
	virtual bool CanJumpInternal_Implementation() const;
	/** Clears the jump count and hold time (on landing). */
	virtual void ResetJumpState();

	// Movement's side of jumping
	/** At the start of a movement tick: a fresh jump request jumps when CanJump allows; while the jump is held
	 *  within JumpMaxHoldTime it keeps the jump speed. */
	void CheckJumpInput(float DeltaTime);
	/** At the end of a movement tick: the request ends once held for JumpMaxHoldTime (at once for 0). */
	void ClearJumpInput(float DeltaTime);

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UCapsuleComponent* CapsuleComponent = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USkeletalMeshComponent* Mesh = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UCharacterMovementComponent* CharacterMovement = nullptr;
};
