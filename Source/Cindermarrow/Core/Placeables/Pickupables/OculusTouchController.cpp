/*
 * Shows which controller buttons are touched, using hint meshes and a highlight in the model's
 * material. Enable binds press and release actions for the holding hand's side, and their handlers
 * all end in ShowTouchHint or HideTouchHint. Those two change mesh visibility and the EnabledHints
 * set, which Tick reads to write the highlight each frame. Disable takes the bindings off again by
 * the index and count that Enable stored. The model must already be held when Enable runs,
 * otherwise nothing is bound.
 */
#include "Core/Placeables/Pickupables/OculusTouchController.h"

#include "Components/InputComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Characters/UserMotionController.h"
#include "Core/Components/GrabPointComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Math/RotationMatrix.h"

namespace
{
	const FName NoCollisionProfile(TEXT("NoCollision"));
	/** The hands' grab-trace channel (21): a hand never selects its own model by pointing. */
	constexpr ECollisionChannel GrabTraceChannel = ECC_GameTraceChannel8;

	/** The touch-hint actions of a side and their handlers, in binding order. */
	struct FTouchHintAction
	{
		const TCHAR* Left;
		const TCHAR* Right;
		void (AOculusTouchController::*Show)();
		void (AOculusTouchController::*Hide)();
	};
	// Each row yields two bindings, one for press and one for release, so the four rows make
	// eight.
	const FTouchHintAction TouchHintActions[] = {
		{ TEXT("SlowMotionLeftTouchHint"), TEXT("SlowMotionRightTouchHint"), &AOculusTouchController::ShowSlowMotionTouchHint, &AOculusTouchController::HideSlowMotionTouchHint },
		{ TEXT("GrabLeftTouchHint"), TEXT("GrabRightTouchHint"), &AOculusTouchController::ShowGrabTouchHint, &AOculusTouchController::HideGrabTouchHint },
		{ TEXT("ShootLeftTouchHint"), TEXT("ShootRightTouchHint"), &AOculusTouchController::ShowShootTouchHint, &AOculusTouchController::HideShootTouchHint },
		{ TEXT("TeleportLeftTouchHint"), TEXT("TeleportRightTouchHint"), &AOculusTouchController::ShowTeleportTouchHint, &AOculusTouchController::HideTeleportTouchHint },
	};

	/** The first player's own input component, where the model binds its actions. */
	UInputComponent* PlayerInputComponent(const UWorld* World)
	{
		const APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
		return Player ? Player->InputComponent : nullptr;
	}
}

AOculusTouchController::AOculusTouchController()
{
	// Hint meshes are visual only: without collision, overlaps or navigation influence they cannot
	// disturb the hands or the world around the model.
	const auto CreateHintMesh = [this](const TCHAR* Name)
	{
		UStaticMeshComponent* Mesh = CreateDefaultSubobject<UStaticMeshComponent>(Name);
		Mesh->SetupAttachment(MeshComponent);
		Mesh->SetCollisionProfileName(NoCollisionProfile);
		Mesh->SetCanEverAffectNavigation(false);
		Mesh->SetHiddenInGame(true, true);
		Mesh->bGenerateOverlapEvents = false;
		return Mesh;
	};
	GrabTouchHintMesh = CreateHintMesh(TEXT("GrabTouchHintMesh"));
	TeleportTouchHintMesh = CreateHintMesh(TEXT("TeleportTouchHintMesh"));
	SlowMotionTouchHintMesh = CreateHintMesh(TEXT("SlowMotionTouchHintMesh"));
	ShootTouchHintMesh = CreateHintMesh(TEXT("ShootTouchHintMesh"));
	EatingFeedbackMesh = CreateHintMesh(TEXT("EatingFeedbackMesh"));

	// Runs after the base constructor, which has given the mesh its collision profile by then.
	IgnoreGrabTrace();
	GrabPointComponent->SetCollisionProfileName(NoCollisionProfile);
	// With no radius and no collision the inherited grab point offers nothing to grab, although
	// the component still exists for the base class.
	GrabPointComponent->SetSphereRadius(0.f, false);
	GrabPointComponent->SetHiddenInGame(true, true);
	GrabPointComponent->PrimaryComponentTick.bStartWithTickEnabled = false;
}

// Hints

TArray<UStaticMeshComponent*> AOculusTouchController::HintMeshes(EControllerTouchHint ControllerHint) const
{
	switch (ControllerHint)
	{
	case EControllerTouchHint::CTH_Grab:
		return { GrabTouchHintMesh };
	case EControllerTouchHint::CTH_Shoot:
		// The eating feedback shares this hint, so both meshes appear and vanish together.
		return { ShootTouchHintMesh, EatingFeedbackMesh };
	case EControllerTouchHint::CTH_SlowMotion:
		return { SlowMotionTouchHintMesh };
	case EControllerTouchHint::CTH_Teleport:
		return { TeleportTouchHintMesh };
	}
	// A value outside the enum has no meshes, so the loops over this result do nothing.
	return {};
}

void AOculusTouchController::ShowTouchHint(EControllerTouchHint ControllerHint)
{
	if (!bShowTouchHints)
	{
		return;
	}
	// The set holds a hint once however often it is shown, so a single hide undoes repeated shows.
	EnabledHints.Add(ControllerHint);
	for (UStaticMeshComponent* Mesh : HintMeshes(ControllerHint))
	{
		if (Mesh)
		{
			Mesh->SetHiddenInGame(false, true);
		}
	}
}

void AOculusTouchController::HideTouchHint(EControllerTouchHint ControllerHint)
{
	// Hide shown hints before clearing bShowTouchHints: while it is off this returns early, and
	// they stay visible and highlighted.
	if (!bShowTouchHints)
	{
		return;
	}
	// The hint must leave the set as well as have its value cleared, since Tick would otherwise
	// write the highlight back on the next frame.
	EnabledHints.Remove(ControllerHint);
	SetHintMaterialValue(ControllerHint, 0.f);
	for (UStaticMeshComponent* Mesh : HintMeshes(ControllerHint))
	{
		if (Mesh)
		{
			Mesh->SetHiddenInGame(true, true);
		}
	}
}

void AOculusTouchController::ToggleTouchHint(EControllerTouchHint ControllerHint, bool bVisible)
{
	if (bVisible)
	{
		ShowTouchHint(ControllerHint);
	}
	else
	{
		HideTouchHint(ControllerHint);
	}
}

void AOculusTouchController::HideAllTouchHints()
{
	HideTouchHint(EControllerTouchHint::CTH_Grab);
	HideTouchHint(EControllerTouchHint::CTH_Shoot);
	HideTouchHint(EControllerTouchHint::CTH_SlowMotion);
	HideTouchHint(EControllerTouchHint::CTH_Teleport);
}

void AOculusTouchController::ShowGrabTouchHint() { ShowTouchHint(EControllerTouchHint::CTH_Grab); }
void AOculusTouchController::ShowShootTouchHint() { ShowTouchHint(EControllerTouchHint::CTH_Shoot); }
void AOculusTouchController::ShowSlowMotionTouchHint() { ShowTouchHint(EControllerTouchHint::CTH_SlowMotion); }
void AOculusTouchController::ShowTeleportTouchHint() { ShowTouchHint(EControllerTouchHint::CTH_Teleport); }
void AOculusTouchController::HideGrabTouchHint() { HideTouchHint(EControllerTouchHint::CTH_Grab); }
void AOculusTouchController::HideShootTouchHint() { HideTouchHint(EControllerTouchHint::CTH_Shoot); }
void AOculusTouchController::HideSlowMotionTouchHint() { HideTouchHint(EControllerTouchHint::CTH_SlowMotion); }
void AOculusTouchController::HideTeleportTouchHint() { HideTouchHint(EControllerTouchHint::CTH_Teleport); }

void AOculusTouchController::SetHintMaterialValue(EControllerTouchHint ControllerHint, float Value)
{
	// A hint without an entry in the map still shows its meshes; only the button highlight is
	// skipped. The same holds before BeginPlay has made the material.
	const FName* Parameter = HintsMaterialParameters.Find(ControllerHint);
	if (!DynamicMeshComponentMaterial || !Parameter)
	{
		return;
	}
	DynamicMeshComponentMaterial->SetScalarParameterValue(*Parameter, Value);
}

// Setting a collision profile replaces the responses of every channel, so this must follow each
// profile change. OnPickedUp and OnDropped therefore call it after Super, which switches the
// profile.
void AOculusTouchController::IgnoreGrabTrace()
{
	if (MeshComponent)
	{
		MeshComponent->SetCollisionResponseToChannel(GrabTraceChannel, ECR_Ignore);
	}
}

// Holding

void AOculusTouchController::OnPickedUp(AUserMotionController* Hand)
{
	Super::OnPickedUp(Hand);
	IgnoreGrabTrace();
}

void AOculusTouchController::OnDropped()
{
	Super::OnDropped();
	IgnoreGrabTrace();
}

// Pooling

void AOculusTouchController::Enable()
{
	Super::Enable();
	FirstTouchHintBindingIndex = -1;
	TouchHintBindingCount = 0;
	UInputComponent* Input = PlayerInputComponent(GetWorld());
	if (!bBindEvents || !UserMotionController || !Input)
	{
		return;
	}
	// Any hand value other than Left gets the right-hand actions.
	const bool bLeft = UserMotionController->Hand == EControllerHand::Left;
	// BindAction appends, so the current count is the index the first new binding will get. With 5
	// bindings already present, this model's eight take indices 5 to 12.
	FirstTouchHintBindingIndex = Input->GetNumActionBindings();
	for (const FTouchHintAction& Action : TouchHintActions)
	{
		const FName ActionName(bLeft ? Action.Left : Action.Right);
		Input->BindAction(ActionName, IE_Pressed, this, Action.Show);
		++TouchHintBindingCount;
		Input->BindAction(ActionName, IE_Released, this, Action.Hide);
		++TouchHintBindingCount;
	}
}

void AOculusTouchController::Disable()
{
	if (UInputComponent* Input = PlayerInputComponent(GetWorld()))
	{
		// Removal shifts later bindings down, so it runs from the highest index: 12 first, then
		// down to 5, with each remaining index still valid. This relies on the bindings before
		// this model's block staying in place meanwhile. The count ends at zero, so a second call
		// removes nothing.
		while (TouchHintBindingCount > 0)
		{
			--TouchHintBindingCount;
			Input->RemoveActionBinding(FirstTouchHintBindingIndex + TouchHintBindingCount);
		}
	}
	else
	{
		// Nothing to remove them from: they went with the player's input component.
		FirstTouchHintBindingIndex = -1;
		TouchHintBindingCount = 0;
	}
	Super::Disable();
}

// Engine

void AOculusTouchController::BeginPlay()
{
	Super::BeginPlay();
	if (MeshComponent)
	{
		DynamicMeshComponentMaterial = MeshComponent->CreateAndSetMaterialInstanceDynamic(0);
	}
}

void AOculusTouchController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	for (const EControllerTouchHint Hint : EnabledHints)
	{
		// Written every frame, so a change to ButtonHighlightValue reaches hints that are already
		// shown.
		SetHintMaterialValue(Hint, ButtonHighlightValue);
	}

	if (!EatingFeedbackMesh)
	{
		return;
	}
	const USceneComponent* Root = GetRootComponent();
	const FVector From = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	// World +X stands in until a view has been rendered.
	FVector Direction(1.f, 0.f, 0.f);
	if (const UWorld* World = GetWorld(); World && World->ViewLocationsRenderedLastFrame.Num() > 0)
	{
		Direction = World->ViewLocationsRenderedLastFrame[0] - From;
		// A viewer almost exactly at the root gives a vector too short to normalise, so it is left
		// as it is.
		if (Direction.SizeSquared() > 1e-8f)
		{
			Direction.Normalize();
		}
	}
	// The mesh's front is its -X: turn it half round after looking along the direction.
	const FQuat LookAt = FRotationMatrix::MakeFromX(Direction).Rotator().Quaternion();
	// The right-hand rotation applies first, in the mesh's own space. With the viewer along +X,
	// LookAt is the identity and the half turn alone points the mesh's -X at the viewer.
	EatingFeedbackMesh->SetWorldRotation(LookAt * FRotator(0.f, 180.f, 0.f).Quaternion());
}
