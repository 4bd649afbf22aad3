/*
 * Runs the VR player's body: hands, holsters, teleport, damage and the aids that follow the head.
 * BeginPlay spawns the hands, arc and revolvers and finds the floor; Tick then feeds the sticks to
 * the arc and fits the capsule between head and floor. A teleport runs from the arc's event
 * through StartTeleportation and a fade to FinishTeleportation, with bIsTeleporting blocking a
 * second start meanwhile. TakeDamage passes hits to the health component and from there to
 * bracelet, text, haptics and the death event. CurrentFloorZ links these paths: start-up and
 * teleports set it, and the capsule is sized from it.
 */
#include "Core/Characters/MotionControllerPawn.h"

#include "AI/Navigation/NavigationSystem.h"
#include "Camera/CameraComponent.h"
#include "CindermarrowGameInstance.h"
#include "Components/CapsuleComponent.h"
#include "Components/ChildActorComponent.h"
#include "Components/DecalComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Components/InputComponent.h"
#include "Components/TextRenderComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "CindermarrowGameModeBase.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Characters/TeleportRotationActor.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/Damage/EnemyPunchDamageType.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "Core/Placeables/Weapons/Bullets/Bullet.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"
#include "Core/Characters/FaceIndicator.h"
#include "Core/Characters/HealthBracelet.h"
#include "Core/Characters/MotionControllerProjectilePath.h"
#include "Core/Characters/UserMotionController.h"
#include "Core/Components/GrabPointComponent.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Core/Placeables/Weapons/Revolver.h"
#include "Engine/Engine.h"
#include "Engine/HitResult.h"
#include "Engine/TargetPoint.h"
#include "Engine/World.h"
#include "HeadMountedDisplayFunctionLibrary.h"
#include "IHeadMountedDisplay.h"
#include "IXRTrackingSystem.h"
#include "Kismet/KismetSystemLibrary.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Math/RotationMatrix.h"
#include "Particles/ParticleSystemComponent.h"
#include "PhysicsEngine/PhysicsConstraintComponent.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "Sound/SoundWave.h"

namespace
{
	// Collision profiles are looked up by name, so these must match the profiles in the project's
	// collision settings.
	const FName PlayerProfile(TEXT("Player"));
	const FName GrabRangeOverlapProfile(TEXT("GrabRangeOverlap"));
	const FName RevolverHolderProfile(TEXT("RevolverHolder"));
	// Both holsters carry this tag; the second tag tells the sides apart.
	const FName RevolverHolderTag(TEXT("RevolverHolder"));
	const FName LeftRevolverHolderTag(TEXT("LeftRevolverHolder"));
	const FName RightRevolverHolderTag(TEXT("RightRevolverHolder"));
	const FName DistanceParameter(TEXT("Distance"));
	/** The two player starts at which the player begins without revolvers. */
	const FName GraveyardStart(TEXT("Graveyard"));
	const FName MainSquareStart(TEXT("MainSquare"));

	/** Half size of the box in which the start point looks for the navigation mesh. */
	const FVector NavigationQueryExtent(100.f, 100.f, 250.f);
	/** How far below a point the floor is looked for. */
	constexpr float FloorSearchDepth = 200.f;
	/** How far behind the head the capsule stands. */
	constexpr float CapsuleBehindHead = 30.f;
	/** Each hand spawns this far to its side of the capsule and this far above its top. */
	constexpr float HandSpawnOffset = 10.f;
	/** The distance decal shows head distances up to this. */
	constexpr float MaxDisplayedHeadDistance = 200.f;
	/** The decal parameter per unit of head distance. */
	constexpr float DistanceParameterPerUnit = 0.01f;

	// These must match the axis mappings of the project's input settings, or the sticks read as 0.
	const FName TeleportLeftY(TEXT("TeleportLeft_Y"));
	const FName TeleportLeftX(TEXT("TeleportLeft_X"));
	const FName TeleportRightY(TEXT("TeleportRight_Y"));
	const FName TeleportRightX(TEXT("TeleportRight_X"));

	const FString TeleportOriginParticle(TEXT("TeleportOrigin"));
	const FString TeleportTrailParticle(TEXT("TeleportTrail"));
	/** Trail particles along a teleport, and their height above the line from the old origin to the new. */
	constexpr int32 TeleportTrailCount = 10;
	constexpr float TeleportTrailHeight = 50.f;

	/** The hit particle's roll is measured from the body's right. */
	constexpr float DamageDirectionOffset = 90.f;

	/** Snapped in place and turn, keeping world scale, no welding. */
	const FAttachmentTransformRules SnapKeepingScale(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
}

// What moves with the tracking space hangs below VROrigin, so lifting that one component raises
// the camera, capsule and holsters together. The trail, the distance decal and the face indicator
// hang on the root and are not lifted.
AMotionControllerPawn::AMotionControllerPawn()
{
	PrimaryActorTick.bCanEverTick = true;

	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));

	USceneComponent* SceneRoot = CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot"));
	SetRootComponent(SceneRoot);

	VROrigin = CreateDefaultSubobject<USceneComponent>(TEXT("VROrigin"));
	VROrigin->SetupAttachment(SceneRoot);

	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Camera->SetRelativeLocation(FVector(0.f, 0.f, 180.f));
	Camera->SetupAttachment(VROrigin);

	PlayerCapsule = CreateDefaultSubobject<UCapsuleComponent>(TEXT("PlayerCapsule"));
	// Centre at 90 with a half height of 90 spans 0 to 180, the camera's starting height. Tick
	// replaces both values from the tracked head.
	PlayerCapsule->SetRelativeLocation(FVector(0.f, 0.f, 90.f));
	PlayerCapsule->SetCollisionProfileName(PlayerProfile);
	// Otherwise the body could cut a hole into the navigation mesh at the place where
	// RecalculateCorrectPlayerPosition looks for a point.
	PlayerCapsule->SetCanEverAffectNavigation(false);
	PlayerCapsule->SetCapsuleHalfHeight(90.f);
	PlayerCapsule->SetupAttachment(VROrigin);

	GrabRangeOverlap = CreateDefaultSubobject<USphereComponent>(TEXT("GrabRangeOverlap"));
	GrabRangeOverlap->bGenerateOverlapEvents = true;
	GrabRangeOverlap->SetCollisionProfileName(GrabRangeOverlapProfile);
	GrabRangeOverlap->SetCanEverAffectNavigation(false);
	GrabRangeOverlap->SetupAttachment(PlayerCapsule);

	LeftRevolverHolder = CreateDefaultSubobject<USphereComponent>(TEXT("LeftRevolverHolderPI"));
	LeftRevolverHolder->SetCollisionProfileName(RevolverHolderProfile);
	LeftRevolverHolder->ComponentTags = { RevolverHolderTag, LeftRevolverHolderTag };
	// Relative to the capsule's centre: 25 ahead, 25 to the left and 15 up. As a child of the
	// capsule the holster turns with the smoothed body yaw, not directly with the head.
	LeftRevolverHolder->SetRelativeLocation(FVector(25.f, -25.f, 15.f));
	LeftRevolverHolder->SetCanEverAffectNavigation(false);
	LeftRevolverHolder->SetupAttachment(PlayerCapsule);

	// AttachRevolver hands this constraint to the revolver together with its holster.
	LeftHolderPhysicsConstraint = CreateDefaultSubobject<UPhysicsConstraintComponent>(TEXT("LeftHolderPhysicsConstraint"));
	LeftHolderPhysicsConstraint->SetupAttachment(LeftRevolverHolder);

	RightRevolverHolder = CreateDefaultSubobject<USphereComponent>(TEXT("RightRevolverHolderPI"));
	RightRevolverHolder->SetCollisionProfileName(RevolverHolderProfile);
	RightRevolverHolder->ComponentTags = { RevolverHolderTag, RightRevolverHolderTag };
	RightRevolverHolder->SetRelativeLocation(FVector(25.f, 25.f, 15.f));
	RightRevolverHolder->SetCanEverAffectNavigation(false);
	RightRevolverHolder->SetupAttachment(PlayerCapsule);

	RightHolderPhysicsConstraint = CreateDefaultSubobject<UPhysicsConstraintComponent>(TEXT("RightHolderPhysicsConstraint"));
	RightHolderPhysicsConstraint->SetupAttachment(RightRevolverHolder);

	LifeIndicatorText = CreateDefaultSubobject<UTextRenderComponent>(TEXT("LifeIndicatorText"));
	LifeIndicatorText->SetupAttachment(PlayerCapsule);

	MagicTrail = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("MagicTrail"));
	MagicTrail->bAutoActivate = true;
	MagicTrail->SetupAttachment(SceneRoot);

	SlowMotionChildComponent = CreateDefaultSubobject<UChildActorComponent>(TEXT("SlowMotionChildComponent"));
	SlowMotionChildComponent->SetupAttachment(PlayerCapsule);

	DistanceDecal = CreateDefaultSubobject<UDecalComponent>(TEXT("DistanceDecal"));
	DistanceDecal->SetupAttachment(SceneRoot);

	FaceIndicatorSystem = CreateDefaultSubobject<UChildActorComponent>(TEXT("FaceIndicatorSystem"));
	FaceIndicatorSystem->SetupAttachment(SceneRoot);
}

// Start-up

void AMotionControllerPawn::BeginPlay()
{
	Super::BeginPlay();

	if (DecalMaterial && DistanceDecal)
	{
		DynamicDecalMaterial = UMaterialInstanceDynamic::Create(DecalMaterial, this);
		DistanceDecal->SetMaterial(0, DynamicDecalMaterial);
	}

	SpawnHands();

	UWorld* World = GetWorld();
	UClass* ArcClass = TeleportProjectilePathClass.Get();
	// The class is checked before spawning, so that a wrong class in the property leaves no
	// useless actor in the level.
	if (World && ArcClass && ArcClass->IsChildOf(AMotionControllerProjectilePath::StaticClass()))
	{
		TeleportProjectilePath = Cast<AMotionControllerProjectilePath>(World->SpawnActor(ArcClass));
		if (TeleportProjectilePath)
		{
			TeleportProjectilePath->MotionControllerPawn = this;
			// Dynamic delegates bind by function name, so StartTeleportation has to stay a
			// UFUNCTION.
			TeleportProjectilePath->ProjectilePathEvent.AddDynamic(this, &AMotionControllerPawn::StartTeleportation);
		}
	}

	// Only the starts that open a level come without revolvers.
	const UCindermarrowGameInstance* GameInstance = World ? Cast<UCindermarrowGameInstance>(World->GetGameInstance()) : nullptr;
	// Without a game instance of this class the player also starts without revolvers.
	if (GameInstance && GameInstance->LastPlayerStart != GraveyardStart && GameInstance->LastPlayerStart != MainSquareStart)
	{
		SpawnRevolvers();
	}

	// Must come after the arc is spawned, because one of the headset cases sets a flag on it.
	SetupTrackingOrigin();
	// Sets CurrentFloorZ, which the first Tick needs to size the capsule.
	RecalculateCorrectPlayerPosition();

	if (GrabRangeOverlap)
	{
		// An arm's length plus the same GrabRange that SpawnHand gives to each hand. The radius is
		// computed once, so later changes to either value do not reach the sphere.
		GrabRangeOverlap->SetSphereRadius(ArmLength + GrabRange, true);
	}

	UpdateDebugTexts();

	if (World)
	{
		// The pawn's root stays put when the player walks about the room, while the capsule
		// follows the head. This actor rides on the capsule and so marks where the body really is,
		// for GetPlayerRealLocation and GetPlayerTrackingActor.
		TrackingPoint = World->SpawnActor<ATargetPoint>();
		if (TrackingPoint && PlayerCapsule)
		{
			TrackingPoint->AttachToComponent(PlayerCapsule, SnapKeepingScale);
		}
	}

	if (PostProcessMaterial && Camera)
	{
		DynamicPostProcessMaterial = UMaterialInstanceDynamic::Create(PostProcessMaterial, this);
		Camera->AddOrUpdateBlendable(DynamicPostProcessMaterial, 1.f);
	}

	if (SlowMotionChildComponent)
	{
		SlowMotionChildComponent->CreateChildActor();
	}
}

// Without a valid hand class the pawn has no hands and no bracelet; code that uses the hands
// therefore checks them for null.
void AMotionControllerPawn::SpawnHands()
{
	UClass* HandClass = MotionControllerClass.Get();
	if (!HandClass || !HandClass->IsChildOf(AUserMotionController::StaticClass()))
	{
		return;
	}
	LeftController = SpawnHand(EControllerHand::Left, -HandSpawnOffset);
	RightController = SpawnHand(EControllerHand::Right, HandSpawnOffset);
	if (LeftController)
	{
		// The links can be made only once both hands exist. If the other hand failed to spawn, the
		// link is null.
		LeftController->OtherHandController = RightController;
	}
	if (RightController)
	{
		RightController->OtherHandController = LeftController;
	}

	UClass* BraceletClassToSpawn = BraceletClass.Get();
	if (!RightController || !BraceletClassToSpawn || !BraceletClassToSpawn->IsChildOf(AHealthBracelet::StaticClass()))
	{
		return;
	}
	// GetWorld() needs no check here: SpawnHand returns null without a world, so an existing right
	// hand implies one.
	HealthBracelet = Cast<AHealthBracelet>(GetWorld()->SpawnActor(BraceletClassToSpawn));
	if (HealthBracelet)
	{
		HealthBracelet->AttachToComponent(RightController->HandMesh, SnapKeepingScale);
	}
}

AUserMotionController* AMotionControllerPawn::SpawnHand(EControllerHand Side, float OffsetX)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return nullptr;
	}
	FVector Location = FVector::ZeroVector;
	if (PlayerCapsule)
	{
		const FVector Capsule = PlayerCapsule->GetComponentLocation();
		// With the capsule centre at Z 90 and a half height of 90, the hand appears at Z 190.
		Location = FVector(Capsule.X + OffsetX, Capsule.Y, Capsule.Z + PlayerCapsule->GetScaledCapsuleHalfHeight() + HandSpawnOffset);
	}
	const FTransform SpawnTransform(FRotator::ZeroRotator, Location, FVector::OneVector);
	// Spawning is deferred so that SetupHand can run before construction. AlwaysSpawn keeps
	// geometry around the player start from preventing a hand.
	AUserMotionController* SpawnedHand = World->SpawnActorDeferred<AUserMotionController>(MotionControllerClass.Get(), SpawnTransform, this, nullptr, ESpawnActorCollisionHandlingMethod::AlwaysSpawn);
	if (!SpawnedHand)
	{
		return nullptr;
	}
	// Set up before the spawn finishes, so that the hand's construction already knows its side.
	SpawnedHand->SetupHand(this, Side, GrabRange);
	SpawnedHand->FinishSpawning(SpawnTransform);
	// The snap moves the hand to VROrigin, so the spawn location above holds just until this
	// point.
	SpawnedHand->AttachToComponent(VROrigin, SnapKeepingScale);
	SpawnedHand->bShowGrabLaser = bShowGrabLaser;
	return SpawnedHand;
}

void AMotionControllerPawn::SpawnRevolvers()
{
	UWorld* World = GetWorld();
	UClass* Class = RevolverClass.Get();
	if (!World || !Class || !Class->IsChildOf(ARevolver::StaticClass()))
	{
		return;
	}
	const struct
	{
		USphereComponent* Holder;
		EControllerHand Side;
	} Holsters[] = { { LeftRevolverHolder, EControllerHand::Left }, { RightRevolverHolder, EControllerHand::Right } };
	for (const auto& Holster : Holsters)
	{
		// Spawned at the holster, or at the pawn when there is no holster component.
		const FVector Location = Holster.Holder ? Holster.Holder->GetComponentLocation() : GetActorLocation();
		ARevolver* Revolver = Cast<ARevolver>(World->SpawnActor(Class, &Location, &FRotator::ZeroRotator));
		// AttachRevolver ignores null, so a failed spawn leaves its holster empty while the other
		// side is still filled.
		AttachRevolver(Revolver, Holster.Side);
	}
}

// Makes view heights come out right for the connected device, either through floor-level tracking
// or by lifting VROrigin. The lift is added to the present offset, so running this twice would
// raise the view twice.
void AMotionControllerPawn::SetupTrackingOrigin()
{
	IXRTrackingSystem* XRSystem = GEngine ? GEngine->XRSystem.get() : nullptr;
	IHeadMountedDisplay* HMD = XRSystem ? XRSystem->GetHMDDevice() : nullptr;
	if (!HMD || !HMD->IsHMDConnected())
	{
		// Without a headset the view stands at eye height.
		if (VROrigin)
		{
			VROrigin->AddLocalOffset(FVector(0.f, 0.f, DefaultPlayerHeight));
		}
		return;
	}
	switch (HMD->GetHMDDeviceType())
	{
	case EHMDDeviceType::DT_OculusRift:
	case EHMDDeviceType::DT_SteamVR:
		// Tracking-space heights are floor heights.
		UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Floor);
		break;
	case EHMDDeviceType::DT_Morpheus:
		// Eye-relative tracking: the origin is lifted to eye height, and the arc turns with the controller's roll.
		UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Eye);
		if (VROrigin)
		{
			VROrigin->AddLocalOffset(FVector(0.f, 0.f, DefaultPlayerHeight));
		}
		if (TeleportProjectilePath)
		{
			TeleportProjectilePath->bUseControllerRollToRotate = true;
		}
		break;
	// Other devices keep the tracking origin they have, and VROrigin is not lifted.
	default:
		break;
	}
}

// Reflected operations

void AMotionControllerPawn::AttachRevolver(ARevolver* Revolver, EControllerHand PreferredHolderHand)
{
	// A revolver bound already keeps its holster: binding it again would fill both holsters with one revolver.
	if (!Revolver || Revolver == LeftRevolver || Revolver == RightRevolver)
	{
		return;
	}
	// The preference counts only while the left holster is free. With both free, Right goes right;
	// with the left one taken, the revolver goes right whatever was asked; with just the right one
	// taken, it goes left. With both taken it stays unbound.
	bool bRight = false;
	if (LeftRevolver)
	{
		if (RightRevolver)
		{
			return;
		}
		bRight = true;
	}
	else
	{
		bRight = PreferredHolderHand == EControllerHand::Right && !RightRevolver;
	}
	if (bRight)
	{
		RightRevolver = Revolver;
		Revolver->SetupHolster(RightRevolverHolder, RightHolderPhysicsConstraint);
	}
	else
	{
		LeftRevolver = Revolver;
		Revolver->SetupHolster(LeftRevolverHolder, LeftHolderPhysicsConstraint);
	}
}

void AMotionControllerPawn::DeactivateMagicTrail()
{
	if (MagicTrail)
	{
		// The trail starts by itself through bAutoActivate. This stops new particles, while those
		// already in the air may live out their time.
		MagicTrail->DeactivateSystem();
	}
}

// Traces straight down and returns the point unchanged when nothing is hit, so a caller cannot
// tell a missing floor from a point on it. From Z 50 the trace reaches down to -150.
FVector AMotionControllerPawn::FindFloorLocation(FVector Location) const
{
	// The first object type, which is WorldStatic in the engine's default order; pawns and moving
	// objects do not count as floor.
	const TArray<TEnumAsByte<EObjectTypeQuery>> ObjectTypes = { ObjectTypeQuery1 };
	const TArray<AActor*> NothingIgnored;
	FHitResult Hit;
	const bool bHit = UKismetSystemLibrary::LineTraceSingleForObjects(this, Location, Location - FVector(0.f, 0.f, FloorSearchDepth), ObjectTypes, false, NothingIgnored, EDrawDebugTrace::None, Hit, false);
	return bHit && Hit.bBlockingHit ? Hit.ImpactPoint : Location;
}

// Finds a heading that stays steady when the player looks steeply up or down. There the forward
// vector has almost no horizontal part and its yaw would jump, so the direction of the top of the
// head takes over.
FRotator AMotionControllerPawn::GetHMDPureYaw(FRotator HMDRotation)
{
	const FRotationMatrix Matrix(HMDRotation);
	const FVector X = Matrix.GetScaledAxis(EAxis::X);
	const FVector Z = Matrix.GetScaledAxis(EAxis::Z);

	FVector ForwardFlat(X.X, X.Y, 0.f);
	// Looking straight up or down, the vector is too short to normalize. Left as it is, it has
	// almost no weight in the blend below.
	if (ForwardFlat.SizeSquared() > SMALL_NUMBER)
	{
		ForwardFlat = ForwardFlat.GetSafeNormal();
	}
	// Looking up, the top of the head points backwards.
	FVector UpFlat = X.Z > 0.f ? FVector(-Z.X, -Z.Y, 0.f) : FVector(Z.X, Z.Y, 0.f);
	if (UpFlat.SizeSquared() > SMALL_NUMBER)
	{
		UpFlat = UpFlat.GetSafeNormal();
	}
	// The flatter the view, the more the heading comes from the view rather than from the top of the head.
	const float Flatness = FMath::Clamp(X.X * ForwardFlat.X + X.Y * ForwardFlat.Y, 0.f, 1.f);
	// Flatness is the cosine of the pitch. Looking 60 degrees down gives 0.5, squared 0.25: a
	// quarter of the heading comes from the view and three quarters from the top of the head.
	const FVector Heading = UpFlat + (ForwardFlat - UpFlat) * (Flatness * Flatness);
	// The heading has no vertical part, so the result is a pure yaw.
	return FRotationMatrix::MakeFromXZ(Heading, FVector(0.f, 0.f, 1.f)).Rotator();
}

// Gives the world origin until BeginPlay has spawned the tracking point.
FVector AMotionControllerPawn::GetPlayerRealLocation()
{
	const USceneComponent* PointRoot = TrackingPoint ? TrackingPoint->GetRootComponent() : nullptr;
	return PointRoot ? PointRoot->GetComponentLocation() : FVector::ZeroVector;
}

AActor* AMotionControllerPawn::GetPlayerTrackingActor()
{
	return TrackingPoint;
}

// Turns CapsuleYaw toward the head's yaw by at most CapsuleRotationSpeed degrees per second and
// keeps the result for the next frame. At a speed of 90 and a frame of 0.1 seconds, that is 9
// degrees at most.
FQuat AMotionControllerPawn::InterpolateRotation(FRotator InverseRot, float DeltaTime)
{
	const float TargetYaw = FRotator::ClampAxis(InverseRot.Yaw);
	const float MaxTurn = DeltaTime * CapsuleRotationSpeed;
	float NewYaw = TargetYaw;
	// The difference is not wrapped: from 350 to 10 it counts as 340 and lands in this branch,
	// where FixedTurn still takes the short way of 20 degrees through 0.
	if (FMath::Abs(TargetYaw - CapsuleYaw) >= CapsuleYawTolerance)
	{
		// A tolerance of 0 brings every difference here and turns smoothing off: the yaw jumps to
		// the target.
		if (FMath::Abs(CapsuleYawTolerance) > SMALL_NUMBER)
		{
			NewYaw = FMath::FixedTurn(CapsuleYaw, TargetYaw, MaxTurn);
		}
	}
	else
	{
		// Runs once: the first target found within the tolerance is adopted without a turn.
		if (!bCapsuleYawSet)
		{
			CapsuleYaw = TargetYaw;
			bCapsuleYawSet = true;
		}
		// Without bInterpolateCapsuleRotation, differences below the tolerance are taken over at
		// once; larger ones are still turned gradually above.
		if (bInterpolateCapsuleRotation && FMath::Abs(CapsuleYaw - TargetYaw) > SMALL_NUMBER)
		{
			NewYaw = FMath::FixedTurn(CapsuleYaw, TargetYaw, MaxTurn);
		}
	}
	CapsuleYaw = NewYaw;
	return FRotator(0.f, CapsuleYaw, 0.f).Quaternion();
}

void AMotionControllerPawn::RecalculateCorrectPlayerPosition()
{
	const USceneComponent* Root = GetRootComponent();
	const FVector Start = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	FVector Point = Start;
	const UNavigationSystem* NavSys = UNavigationSystem::GetCurrent<UNavigationSystem>(GetWorld());
	FNavLocation Projected;
	// If no navigation mesh lies within the box around the start, the start itself is used.
	if (NavSys && NavSys->ProjectPointToNavigation(Start, Projected, NavigationQueryExtent, NavSys->GetMainNavData(FNavigationSystem::DontCreate)))
	{
		Point = Projected.Location;
	}
	// The navigation mesh only approximates the ground, so the real surface is traced from the
	// projected point.
	Point = FindFloorLocation(Point);
	SetActorLocation(Point, false, nullptr, ETeleportType::TeleportPhysics);
	CurrentFloorZ = Point.Z;
}

void AMotionControllerPawn::UpdateDebugTexts()
{
	if (LifeIndicatorText && HealthComponent)
	{
		// Truncated, so a remaining health of 0.6 reads as 0 although the player is still alive.
		LifeIndicatorText->SetText(FText::AsNumber(FMath::TruncToInt(HealthComponent->Health)));
	}
}

// Teleport sticks

void AMotionControllerPawn::FeedTeleportSticks()
{
	// Both hands are required, even though one stick is enough to aim.
	if (!TeleportProjectilePath || !InputComponent || !LeftController || !RightController)
	{
		return;
	}
	const float RightY = InputComponent->GetAxisValue(TeleportRightY);
	const float RightX = InputComponent->GetAxisValue(TeleportRightX);
	const float LeftY = InputComponent->GetAxisValue(TeleportLeftY);
	const float LeftX = InputComponent->GetAxisValue(TeleportLeftX);
	AMotionControllerProjectilePath* Arc = TeleportProjectilePath;
	// The right stick is asked first and wins when both are pushed.
	if (Arc->IsOverActivationThreshold(RightY, RightX))
	{
		Arc->HandleEvents(RightController, RightY, RightX);
	}
	else if (Arc->IsOverActivationThreshold(LeftY, LeftX))
	{
		Arc->HandleEvents(LeftController, LeftY, LeftX);
	}
	else
	{
		// Fed with zeros every tick: the arc decides from them when it was released.
		Arc->HandleEvents(Arc->UserMotionController, 0.f, 0.f);
	}
}

// Teleport

void AMotionControllerPawn::SpawnTeleportParticle(const FString& Key, const FVector& Location, const FRotator& Rotation) const
{
	if (UParticleSystem* Template = AParticleManager::GetParticleFromManager(Key))
	{
		AParticleManager::SpawnParticle(this, Template, Location, Rotation, nullptr, NAME_None, true);
	}
}

void AMotionControllerPawn::StartTeleportation()
{
	// The arc may raise its event again during the fade. A second start would set another timer
	// and finish the teleport twice.
	if (bIsTeleporting)
	{
		return;
	}
	bIsTeleporting = true;
	UWorld* World = GetWorld();
	if (World)
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("player starts a teleport, fading out over %.2f s"), FadeOutDuration));
	}
	AAudioManager::PlaySound(TeleportSoundWave, GetRootComponent());
	if (APlayerCameraManager* CameraManager = UGameplayStatics::GetPlayerCameraManager(this, 0))
	{
		// Held faded until the move is done.
		CameraManager->StartCameraFade(0.f, 1.f, FadeOutDuration, FadeColor, false, true);
	}
	if (FadeOutDuration > 0.f && World)
	{
		// A local handle is enough, because a teleport is not cancelled once it has started.
		FTimerHandle FinishHandle;
		World->GetTimerManager().SetTimer(FinishHandle, this, &AMotionControllerPawn::FinishTeleportation, FadeOutDuration, false);
	}
	else
	{
		// No timer runs for a rate of 0 or less; without this the teleport would never end.
		bFinishTeleportOnNextTick = true;
	}
}

// Moves the pawn while the view is faded out, then lifts the fade. Positions relative to the body
// are saved before the move and applied after it, so the order of the steps matters.
void AMotionControllerPawn::FinishTeleportation()
{
	AMotionControllerProjectilePath* Arc = TeleportProjectilePath;
	if (Arc && Arc->DestinationCylinder)
	{
		const FVector Origin = GetRootComponent() ? GetRootComponent()->GetComponentLocation() : FVector::ZeroVector;
		// The arc computes where the origin goes so that the head stands over the marker, and the new rotation
		// that turns the head to the arrow; both use the same rotation.
		const FVector Target = Arc->GetDestinationLocation();
		const FRotator NewRotation = Arc->GetTeleportRotation();

		const FRotator OldRotation = GetRootComponent() ? GetRootComponent()->GetComponentRotation() : FRotator::ZeroRotator;
		SpawnTeleportParticle(TeleportOriginParticle, Origin, OldRotation);
		// Ten along the way, raised a little; none at the destination itself.
		for (int32 Step = 0; Step < TeleportTrailCount; ++Step)
		{
			// For a teleport of 500 units the particles stand at 0, 50, 100 and so on up to 450.
			SpawnTeleportParticle(TeleportTrailParticle, Origin + (Target - Origin) * (Step / float(TeleportTrailCount)) + FVector(0.f, 0.f, TeleportTrailHeight), OldRotation);
		}

		// The visible hands keep where they are relative to the body across the move.
		const FTransform OldRoot(OldRotation, Origin);
		FTransform HolderOffsets[2];
		AUserMotionController* Hands[2] = { RightController, LeftController };
		for (int32 Index = 0; Index < 2; ++Index)
		{
			if (const USceneComponent* Holder = Hands[Index] ? Hands[Index]->HandMeshHolder : nullptr)
			{
				// Built from rotation and location only, so the holder's scale does not enter the
				// offset.
				HolderOffsets[Index] = FTransform(Holder->GetComponentQuat(), Holder->GetComponentLocation()).GetRelativeTransform(OldRoot);
			}
		}

		K2_TeleportTo(Target, NewRotation);

		// Read back from the root instead of built from Target, so the hands follow the place
		// where the pawn really ended up.
		const FTransform NewRoot = GetRootComponent() ? FTransform(GetRootComponent()->GetComponentQuat(), GetRootComponent()->GetComponentLocation()) : FTransform::Identity;
		for (int32 Index = 0; Index < 2; ++Index)
		{
			if (USceneComponent* Holder = Hands[Index] ? Hands[Index]->HandMeshHolder : nullptr)
			{
				// A hand 50 ahead of the body stays 50 ahead: after a turn from yaw 0 to 90 it
				// stands 50 along world Y from the new origin.
				const FTransform Placed = HolderOffsets[Index] * NewRoot;
				Holder->SetWorldLocation(Placed.GetLocation(), false, nullptr, ETeleportType::TeleportPhysics);
				Holder->SetWorldRotation(Placed.GetRotation(), false, nullptr, ETeleportType::TeleportPhysics);
			}
		}
		if (UWorld* World = GetWorld())
		{
			// Whole centimetres, so that a point a hair below the floor does not print as -0.
			World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("player teleports from (%d, %d, %d) to (%d, %d, %d) facing yaw %d, fading in over %.2f s"),
				FMath::RoundToInt(Origin.X), FMath::RoundToInt(Origin.Y), FMath::RoundToInt(Origin.Z), FMath::RoundToInt(Target.X), FMath::RoundToInt(Target.Y), FMath::RoundToInt(Target.Z),
				FMath::RoundToInt(NewRotation.Yaw), FadeInDuration));
		}

		if (ATeleportRotationActor* Marker = Cast<ATeleportRotationActor>(Arc->LastHitActor))
		{
			Marker->PlayerTeleportedEvent.Broadcast();
			// Listeners hear one teleport and have to bind again for the next.
			Marker->PlayerTeleportedEvent.Clear();
		}
		// The next Tick measures the capsule from this height; with the old floor it would be too
		// long or too short after a change of level.
		CurrentFloorZ = Target.Z;
	}

	// A revolver in the hand stays there; only the holstered ones jump back into their holsters.
	for (ARevolver* Revolver : { LeftRevolver, RightRevolver })
	{
		if (Revolver && !Revolver->GetIsPickedUp())
		{
			Revolver->SnapToHolder(true);
		}
	}
	for (AUserMotionController* Hand : { LeftController, RightController })
	{
		if (UPhysicsHandleComponent* Handle = Hand ? Hand->GrabPhysicsHandle : nullptr)
		{
			// With interpolation a held object would be dragged across the whole teleport
			// distance; without it, its target jumps along with the hand.
			Handle->bInterpolateTarget = false;
		}
	}

	if (APlayerCameraManager* CameraManager = UGameplayStatics::GetPlayerCameraManager(this, 0))
	{
		// Replaces the fade that StartTeleportation holds. This and the flag below stand outside
		// the destination check, because otherwise a teleport without an arc or marker would leave
		// the view faded and block later teleports.
		CameraManager->StartCameraFade(1.f, 0.f, FadeInDuration, FadeColor, false, false);
	}
	bIsTeleporting = false;
}

// Damage

float AMotionControllerPawn::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	// The engine's handling decides first whether the pawn takes damage at all; a result of 0 ends
	// the method without any effect.
	const float Accepted = Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	if (Accepted <= 0.f)
	{
		return Accepted;
	}
	// Exactly these types hurt the player; the player's own punches, stuns and baits do not.
	const UClass* DamageType = DamageEvent.DamageTypeClass.Get();
	const bool bExplosion = DamageType == UExplosionDamageType::StaticClass();
	if (!bExplosion && DamageType != UBulletDamageType::StaticClass() && DamageType != UEnemyPunchDamageType::StaticClass())
	{
		// Other damage types report the accepted amount to the caller but leave the health as it
		// was.
		return Accepted;
	}

	if (APlayerController* Player = Cast<APlayerController>(GetController()))
	{
		Player->ClientSetCameraFade(true, DamageEffectColor, FVector2D(DamageEffectAlpha, 0.f), DamageEffectTime, false);
	}
	if (DamageEffect)
	{
		SpawnDamageEffect(DamageCauser);
	}

	// Explosions count half: 40 accepted points take 20 health, and 20 is also what the method
	// returns.
	const float Amount = bExplosion ? Accepted * 0.5f : Accepted;
	// Has to be read before the health component takes the damage, as it tells the killing hit
	// from later ones.
	const bool bWasAlive = HealthComponent && HealthComponent->Health > 0.f;
	if (HealthComponent)
	{
		HealthComponent->TakeDamage(Amount);
	}
	UWorld* World = GetWorld();
	// Checking for listeners first avoids building the text for nobody.
	if (World && World->OnGameplayEvent.IsBound() && HealthComponent)
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("player takes %g%s%s, health %g/%g"), Amount, DamageCauser ? TEXT(" from ") : TEXT(""),
			DamageCauser ? *DamageCauser->GetName() : TEXT(""), HealthComponent->Health, HealthComponent->MaxHealth));
	}
	if (HealthBracelet && HealthComponent)
	{
		// A maximum of 0 shows as an empty bracelet instead of dividing by zero.
		HealthBracelet->UpdateLife(HealthComponent->MaxHealth > 0.f ? HealthComponent->Health / HealthComponent->MaxHealth : 0.f);
	}
	UpdateDebugTexts();

	if (OnDamagedHapticEffect)
	{
		for (AUserMotionController* HandController : { RightController, LeftController })
		{
			APlayerController* Player = HandController ? UGameplayStatics::GetPlayerController(HandController, 0) : nullptr;
			if (Player)
			{
				Player->PlayHapticEffect(OnDamagedHapticEffect, HandController->Hand, 1.f, false);
			}
		}
	}

	// The game mode exists only on the server, so a network client does not raise the death event.
	ACindermarrowGameModeBase* GameMode = World ? Cast<ACindermarrowGameModeBase>(World->GetAuthGameMode()) : nullptr;
	if (GameMode && HealthComponent && HealthComponent->Health <= 0.f && bAllowTobrelioDeath)
	{
		// Told at the hit that ended the player's health; later hits on the dead player raise the event again.
		if (bWasAlive && World->OnGameplayEvent.IsBound())
		{
			World->OnGameplayEvent.Broadcast(TEXT("player dies"));
		}
		// Once per listener: content binds again if it wants to hear a later death.
		GameMode->OnPlayerDeath.Broadcast();
		// This also removes a binding that a listener makes while the event is being raised, so
		// binding again has to wait until afterwards.
		GameMode->OnPlayerDeath.Clear();
	}
	return Amount;
}

void AMotionControllerPawn::SpawnDamageEffect(AActor* DamageCauser)
{
	if (!PlayerCapsule)
	{
		return;
	}
	const FVector CapsuleLocation = PlayerCapsule->GetComponentLocation();
	// Without a causer the hit has no direction: the particle keeps the last one.
	if (DamageCauser)
	{
		const ABullet* Bullet = Cast<ABullet>(DamageCauser);
		const UProjectileMovementComponent* Movement = Bullet ? Bullet->ProjectileMovementComponent : nullptr;
		const USceneComponent* CauserRoot = DamageCauser->GetRootComponent();
		// Points from the body toward the source of the hit. A bullet is already at the body when
		// it hits, so its reversed flight direction is used instead of its position.
		const FVector Hit = Movement ? -Movement->Velocity : (CauserRoot ? CauserRoot->GetComponentLocation() : FVector::ZeroVector) - CapsuleLocation;
		const FRotator BodyFrame = PlayerCapsule->GetForwardVector().Rotation();
		// In the body's frame a hit from straight ahead has yaw 0 and gives -90, and one from the
		// right has yaw 90 and gives 0.
		DamageEffectDirection = BodyFrame.UnrotateVector(Hit).Rotation().Yaw - DamageDirectionOffset;
	}
	APlayerCameraManager* CameraManager = UGameplayStatics::GetPlayerCameraManager(this, 0);
	if (!CameraManager)
	{
		return;
	}
	const FVector ViewLocation = CameraManager->GetCameraLocation();
	const FRotator ViewRotation = CameraManager->GetCameraRotation();
	// The roll carries the direction of the hit, while the pitch follows the view. The emitter
	// destroys itself when it has finished.
	UGameplayStatics::SpawnEmitterAttached(DamageEffect, PlayerCapsule, NAME_None, ViewLocation - CapsuleLocation, FRotator(ViewRotation.Pitch, 0.f, DamageEffectDirection), FVector(1.f), EAttachLocation::SnapToTarget, true);
}

// Frame

void AMotionControllerPawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// Done before anything else in the frame, so that the capsule below is already fitted to the
	// new floor.
	if (bFinishTeleportOnNextTick)
	{
		bFinishTeleportOnNextTick = false;
		FinishTeleportation();
	}
	FeedTeleportSticks();
	if (!Camera)
	{
		return;
	}

	if (PlayerCapsule && VROrigin)
	{
		const FVector Head = Camera->GetComponentLocation();
		// The camera's rotation relative to VROrigin, which is also the capsule's parent; that is
		// why the yaw can be set on the capsule as a relative rotation.
		const FRotator HeadYaw = GetHMDPureYaw(Camera->RelativeRotation);
		// The returned rotation is not needed; the call matters for updating CapsuleYaw.
		InterpolateRotation(HeadYaw, DeltaSeconds);
		PlayerCapsule->SetRelativeRotation(FRotator(0.f, CapsuleYaw, 0.f));

		// This frame's head yaw, not the smoothed capsule yaw, decides where behind the head the capsule stands.
		const FVector Behind = FRotator(0.f, FRotator::ClampAxis(HeadYaw.Yaw), 0.f).RotateVector(-VROrigin->GetForwardVector());
		// The centre lies halfway between floor and head. With the floor at 0 and the head at 170,
		// centre and half height are both 85; crouching to 100 makes both 50.
		PlayerCapsule->SetWorldLocation(FVector(Head.X + CapsuleBehindHead * Behind.X, Head.Y + CapsuleBehindHead * Behind.Y, CapsuleBehindHead * Behind.Z + (Head.Z + CurrentFloorZ) / 2.f));
		// The engine does not let the half height fall below the radius, so a head close to the
		// floor leaves a sphere. Overlaps are updated with the new size.
		PlayerCapsule->SetCapsuleHalfHeight((Head.Z - CurrentFloorZ) / 2.f, true);
	}

	if (LeftRevolver || RightRevolver)
	{
		// Pitch is negative when looking down: with a threshold of -30, a pitch of -45 counts as
		// looking down and -10 does not.
		const bool bLookingDown = PitchValueToSizeDown >= Camera->RelativeRotation.Pitch;
		const float TargetSize = bLookingDown ? MinRevolverGrabSize : MaxRevolverGrabSize;
		UpdateRevolverGrabSize(LeftRevolver, TargetSize, DeltaSeconds);
		UpdateRevolverGrabSize(RightRevolver, TargetSize, DeltaSeconds);
	}

	if (DynamicDecalMaterial)
	{
		// Measured from VROrigin and without height, so it tells how far the player has walked
		// from the centre of the tracking space; crouching does not change it.
		const FVector HeadOffset = Camera->RelativeLocation;
		HeadDistance = FMath::Sqrt(HeadOffset.X * HeadOffset.X + HeadOffset.Y * HeadOffset.Y);
		// The shown value follows at constant speed and stops at 200, so the material parameter
		// stays between 0 and 2. HeadDistance itself is not limited.
		DisplayedHeadDistance = FMath::Clamp(FMath::FInterpConstantTo(DisplayedHeadDistance, HeadDistance, DeltaSeconds, DistanceInterpSpeed), 0.f, MaxDisplayedHeadDistance);
		DynamicDecalMaterial->SetScalarParameterValue(DistanceParameter, DisplayedHeadDistance * DistanceParameterPerUnit);
	}

	// 1 when the head faces backwards relative to the pawn, -1 when it faces forward.
	const float Facing = FVector::DotProduct(GetActorForwardVector(), Camera->GetForwardVector());
	if (AFaceIndicator* FaceIndicator = FaceIndicatorSystem ? Cast<AFaceIndicator>(FaceIndicatorSystem->GetChildActor()) : nullptr)
	{
		// The sign is turned because UpdateIndicator expects values that grow as the head turns
		// away. At 120 degrees from the front Facing is -0.5, which arrives as 0.5, the threshold
		// for fading in.
		FaceIndicator->UpdateIndicator(DeltaSeconds, -Facing);
	}
}

// Moves the grab sphere's radius toward its goal at SizeSpeed units per second; a missing revolver
// or grab point is ignored, so Tick can pass both holsters' revolvers unchecked.
void AMotionControllerPawn::UpdateRevolverGrabSize(ARevolver* Revolver, float TargetSize, float DeltaSeconds) const
{
	UGrabPointComponent* GrabPoint = Revolver ? Revolver->GrabPointComponent : nullptr;
	if (!GrabPoint)
	{
		return;
	}
	// A revolver in the hand goes to the minimum size wherever the player looks.
	const float Goal = Revolver->GetIsPickedUp() ? MinRevolverGrabSize : TargetSize;
	float Radius = GrabPoint->GetUnscaledSphereRadius();
	// Once the goal is reached, this avoids setting the radius and updating overlaps every frame.
	if (FMath::Abs(Radius - Goal) <= SMALL_NUMBER)
	{
		return;
	}
	const float Step = DeltaSeconds * SizeSpeed;
	// The last step lands exactly on the goal instead of swinging around it: from 10 to 15 in
	// steps of 2 the radius goes 12, 14, 15.
	Radius = FMath::Abs(Goal - Radius) < Step ? Goal : Radius + (Goal > Radius ? Step : -Step);
	GrabPoint->SetSphereRadius(Radius, true);
}

// Hand input

void AMotionControllerPawn::BindPlayerInput(UInputComponent* PlayerInputComponent)
{
	if (!PlayerInputComponent)
	{
		return;
	}
	const struct
	{
		const TCHAR* Action;
		void (AMotionControllerPawn::*Pressed)();
		void (AMotionControllerPawn::*Released)();
	} Actions[] = {
		{ TEXT("GrabLeft"), &AMotionControllerPawn::GrabLeftPressed, &AMotionControllerPawn::GrabLeftReleased },
		{ TEXT("GrabRight"), &AMotionControllerPawn::GrabRightPressed, &AMotionControllerPawn::GrabRightReleased },
		{ TEXT("ThrowLeft"), &AMotionControllerPawn::ThrowLeftPressed, &AMotionControllerPawn::ThrowLeftReleased },
		{ TEXT("ThrowRight"), &AMotionControllerPawn::ThrowRightPressed, &AMotionControllerPawn::ThrowRightReleased },
		{ TEXT("ShootRight"), &AMotionControllerPawn::ShootRightPressed, &AMotionControllerPawn::ShootRightReleased },
		{ TEXT("ShootLeft"), &AMotionControllerPawn::ShootLeftPressed, &AMotionControllerPawn::ShootLeftReleased },
	};
	for (const auto& Action : Actions)
	{
		// The names must match the action mappings of the project's input settings; an unknown
		// action never fires.
		PlayerInputComponent->BindAction(FName(Action.Action), IE_Pressed, this, Action.Pressed);
		PlayerInputComponent->BindAction(FName(Action.Action), IE_Released, this, Action.Released);
	}
	// The teleport sticks are read every tick rather than handled.
	for (const FName& Axis : { TeleportLeftY, TeleportLeftX, TeleportRightY, TeleportRightX })
	{
		// Binding without a handler is still needed: GetAxisValue in FeedTeleportSticks returns 0
		// for an axis that has not been bound.
		PlayerInputComponent->BindAxis(Axis);
	}
}

namespace
{
	/** Runs a hand operation when that hand exists. */
	void CallOnHand(AUserMotionController* Hand, void (AUserMotionController::*Operation)())
	{
		// The hands are missing before BeginPlay and when no valid hand class is set; input is
		// then ignored.
		if (Hand)
		{
			(Hand->*Operation)();
		}
	}
}

// Grabbing lasts as long as the button is held: the press takes hold and the release lets go.
void AMotionControllerPawn::GrabLeftPressed() { CallOnHand(LeftController, &AUserMotionController::GrabActor); }
void AMotionControllerPawn::GrabLeftReleased() { CallOnHand(LeftController, &AUserMotionController::ReleaseActor); }
void AMotionControllerPawn::GrabRightPressed() { CallOnHand(RightController, &AUserMotionController::GrabActor); }
void AMotionControllerPawn::GrabRightReleased() { CallOnHand(RightController, &AUserMotionController::ReleaseActor); }
// A throw is split over both halves of the button: the press calls ThrowArc and the release calls
// ThrowActor.
void AMotionControllerPawn::ThrowLeftPressed() { CallOnHand(LeftController, &AUserMotionController::ThrowArc); }
void AMotionControllerPawn::ThrowLeftReleased() { CallOnHand(LeftController, &AUserMotionController::ThrowActor); }
void AMotionControllerPawn::ThrowRightPressed() { CallOnHand(RightController, &AUserMotionController::ThrowArc); }
void AMotionControllerPawn::ThrowRightReleased() { CallOnHand(RightController, &AUserMotionController::ThrowActor); }
void AMotionControllerPawn::ShootRightReleased() { CallOnHand(RightController, &AUserMotionController::EndTriggerShootOnActor); }
void AMotionControllerPawn::ShootLeftReleased() { CallOnHand(LeftController, &AUserMotionController::EndTriggerShootOnActor); }

// Does not go through CallOnHand, because the shoot event has to follow the trigger and must not
// be raised when the hand is missing.
void AMotionControllerPawn::ShootRightPressed()
{
	if (RightController)
	{
		RightController->StartTriggerShootOnActor();
		ReceiveOnShootRight();
	}
}

// Same order as on the right: the hand's trigger first, then the event.
void AMotionControllerPawn::ShootLeftPressed()
{
	if (LeftController)
	{
		LeftController->StartTriggerShootOnActor();
		ReceiveOnShootLeft();
	}
}
