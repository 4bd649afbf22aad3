#pragma once

// UCharacterMovementComponent: walking, falling and flying movement of a character, with its tuning values and the
// current movement mode. It ticks before its character and moves the updated component (the capsule) by sweeps:
// - walking accelerates toward the velocity path following requests (up to MaxWalkSpeed) or brakes without one,
//   slides once along what blocks it, steps up onto ledges up to MaxStepHeight, and keeps the capsule about 2 cm
//   above the floor found by a short downward sweep; without a walkable floor it starts falling;
// - falling adds gravity (times GravityScale), steers by AirControl and lands on a walkable floor;
// - a pending jump (bPressedJump) is consumed at the start of the tick;
// - MOVE_Custom hands the tick to PhysCustom; nothing moves while the updated component simulates physics.
// Velocity may be written by anyone; the next tick moves with it.

#include "Engine/HitResult.h"
#include "GameFramework/PawnMovementComponent.h"
#include "CollisionQueryParams.h"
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

/** The floor below a character, as the last floor check found it. */
struct ENGINE_API FFindFloorResult
{
	/** Something blocks below within the check's reach. */
	bool bBlockingHit = false;
	/** What blocks is a floor the character can stand on. */
	bool bWalkableFloor = false;
	/** Gap between the bottom of the capsule and the floor. */
	float FloorDist = 0.f;
	/** The hit that found the floor. */
	FHitResult HitResult;

	/** True for a walkable floor. */
	bool IsWalkableFloor() const { return bBlockingHit && bWalkableFloor; }
	void Clear() { *this = FFindFloorResult(); }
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
	/** How fast flying stops without a request. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float BrakingDecelerationFlying = 0.f;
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

	// Rotation
	/** Turns the character's yaw toward the direction it accelerates in, at RotationRate; pitch and roll go to 0. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bOrientRotationToMovement = false;
	/** Degrees per second bOrientRotationToMovement turns by. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRotator RotationRate = FRotator(0.f, 360.f, 0.f);

	/** The floor the last walking tick stood on. */
	FFindFloorResult CurrentFloor;

	// Mode queries and changes
	/** Changes the mode (and the custom sub-mode with MOVE_Custom). Landing keeps no vertical speed and gives the
	 *  character its jumps back. */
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
	/** True when a surface with this normal can be stood on (its Z is at least WalkableFloorZ). */
	bool IsWalkable(const FHitResult& Hit) const;

	/** The character this component moves, or null. */
	ACharacter* GetCharacterOwner() const { return CharacterOwner; }

	// Movement
	/** Starts a jump: the jump speed upward and falling. False when the mode cannot jump. */
	virtual bool DoJump();
	/** Zeroes the velocity and forgets the requested move. */
	void StopMovementImmediately() override;

	// Path following
	/** Stores the velocity for the next tick: walking accelerates toward it, falling steers toward it. */
	void HandleDirectMoveRequest(const FVector& MoveVelocity, bool bForceMaxSpeed) override;
	/** A falling character cannot end a move. */
	bool CanStopPathFollowing() const override { return !IsFalling(); }
	/** Forgets the requested velocity; the character brakes by itself. */
	void StopActiveMovement() override;
	/** True while a requested velocity waits for the next tick. */
	bool HasRequestedVelocity() const { return bHasRequestedVelocity; }
	/** The velocity path following asked for last. */
	const FVector& GetRequestedVelocity() const { return RequestedVelocity; }

	// Overrides
	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;
	void OnRegister() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
	/** MOVE_Custom's tick; subclasses move the character here. The base does nothing. */
	virtual void PhysCustom(float DeltaTime, int32 Iterations) {}

	/** The character that owns the updated component. */
	UPROPERTY()
	ACharacter* CharacterOwner = nullptr;

private:
	/** One movement step of the current mode. */
	void StartNewPhysics(float DeltaTime, int32 Iterations);
	void PhysWalking(float DeltaTime);
	void PhysFalling(float DeltaTime);
	void PhysFlying(float DeltaTime);

	/** Moves Velocity toward the request (or brakes without one), in the plane for walking. */
	void CalcVelocity(float DeltaTime, float Friction, float BrakingDeceleration, float MaxAccel);
	/** Brakes the velocity by friction and deceleration, never reversing it. */
	void ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration);
	/** Turns the character toward its requested direction (bOrientRotationToMovement). */
	void PhysicsRotation(float DeltaTime);

	/** Sweeps the updated component by Delta (hits dispatched); starting inside something, it first moves out. */
	bool SafeMoveUpdatedComponent(const FVector& Delta, FHitResult& OutHit);
	/** Moves the rest of Delta along the blocking surface, once. */
	void SlideAlongSurface(const FVector& Delta, const FHitResult& Hit, bool bOnGround);
	/** Walks Delta along the floor: up walkable ramps, up steps, else sliding along what blocks. */
	void MoveAlongFloor(const FVector& Delta);
	/** Tries to climb onto what Hit met, carrying the rest of Delta over it; false leaves the character as it was. */
	bool StepUp(const FVector& Delta, const FHitResult& Hit);
	/** The floor below the capsule at Location within SweepDistance of its bottom. */
	void FindFloor(const FVector& Location, float SweepDistance, FFindFloorResult& OutFloor) const;
	/** Moves the capsule to about 2 cm above a walkable CurrentFloor. */
	void AdjustFloorHeight();
	/** The character lands on its floor: walking, no vertical speed. */
	void ProcessLanded();
	/** A walkable hit, or one on the edge of a walkable face (a capsule meets edges at a slant); gives the face's
	 *  normal. */
	bool IsWalkableSurface(const FHitResult& Hit, FVector* OutSurfaceNormal = nullptr) const;
	/** A hit that may end a fall: a walkable surface below the capsule's lower hemisphere centre. */
	bool IsValidLandingSpot(const FHitResult& Hit) const;

	/** A sweep of the capsule from Start to End on the capsule's own channel and responses, ignoring the owner. */
	bool SweepCapsule(const FVector& Start, const FVector& End, FHitResult& OutHit, float RadiusShrink = 0.f, float HeightShrink = 0.f) const;
	/** The capsule's scaled radius and half height (zero without a primitive). */
	void GetCapsuleSize(float& OutRadius, float& OutHalfHeight) const;
	/** Takes the sweep filters of the updated primitive: its responses now, and its owner ignored. */
	void CacheQueryParams();

	/** The velocity path following asked for, for the next tick. */
	FVector RequestedVelocity = FVector::ZeroVector;
	bool bHasRequestedVelocity = false;
	bool bRequestedMoveWithMaxSpeed = false;

	/** The filters of the capsule's own sweeps and floor checks. */
	FCollisionQueryParams QueryParams;
	FCollisionResponseParams ResponseParams;
	const UObject* QueryParamsOwner = nullptr;
};
