/*
 * Builds a tracked pawn whose input handlers and ticks write to journals, and swaps the global
 * input mappings for the length of a scope. The mappings must be in place before a player
 * controller is created for its input to use them.
 */
#include "HMDTestTypes.h"

#include "Camera/CameraComponent.h"
#include "Components/InputComponent.h"
#include "GameFramework/InputSettings.h"
#include "MotionControllerComponent.h"

AHMDTestPawn::AHMDTestPawn()
{
	PrimaryActorTick.bCanEverTick = true;
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	VROrigin = CreateDefaultSubobject<USceneComponent>(TEXT("VROrigin"));
	VROrigin->SetupAttachment(Root);
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Camera->SetupAttachment(VROrigin);
	// A starting height of 180 units above the tracking origin, which differs from the zero a
	// tracked pose could write.
	Camera->RelativeLocation = FVector(0.f, 0.f, 180.f);
	LeftHand = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("LeftHand"));
	LeftHand->SetupAttachment(VROrigin);
	LeftHand->Hand = EControllerHand::Left;
	RightHand = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("RightHand"));
	RightHand->SetupAttachment(VROrigin);
	RightHand->Hand = EControllerHand::Right;
}

void AHMDTestPawn::BindPlayerInput(UInputComponent* PlayerInputComponent)
{
	PlayerInputComponent->BindAction("Fire", IE_Pressed, this, &AHMDTestPawn::FirePressed);
	PlayerInputComponent->BindAction("Fire", IE_Released, this, &AHMDTestPawn::FireReleased);
	PlayerInputComponent->BindAction("Grab", IE_Pressed, this, &AHMDTestPawn::GrabPressed);
	// Binding without a handler still makes the component track the axis, so its value can be read
	// by name.
	PlayerInputComponent->BindAxis("Move");
}

void AHMDTestPawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// Read during the tick itself, so the journal shows the camera position that game code sees in
	// that frame.
	CameraSeenInTick.Add(Camera->RelativeLocation);
}

AHMDTestGameMode::AHMDTestGameMode()
{
	DefaultPawnClass = AHMDTestPawn::StaticClass();
}

// Saves the current mappings before overwriting them. The settings object is shared, so nested
// scopes must end in reverse order to restore the right values.
FScopedInputMappings::FScopedInputMappings(TArray<FInputActionKeyMapping> ActionMappings, TArray<FInputAxisKeyMapping> AxisMappings)
{
	UInputSettings* Settings = UInputSettings::GetInputSettings();
	SavedActions = Settings->ActionMappings;
	SavedAxes = Settings->AxisMappings;
	Settings->ActionMappings = std::move(ActionMappings);
	Settings->AxisMappings = std::move(AxisMappings);
}

FScopedInputMappings::~FScopedInputMappings()
{
	UInputSettings* Settings = UInputSettings::GetInputSettings();
	Settings->ActionMappings = SavedActions;
	Settings->AxisMappings = SavedAxes;
}
