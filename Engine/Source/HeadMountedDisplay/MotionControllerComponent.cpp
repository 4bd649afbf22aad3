/*
 * Keeps the component enlisted with the session player while it is registered, and copies its
 * hand's tracked pose from the engine's XR system into its relative transform.
 */
#include "MotionControllerComponent.h"

#include "Engine/Engine.h"
#include "IXRTrackingSystem.h"
#include "InputSessionPlayer.h"

void UMotionControllerComponent::PollControllerState()
{
	const IXRTrackingSystem* XRSystem = GEngine ? GEngine->XRSystem.get() : nullptr;
	FRotator Orientation;
	FVector Position;
	bTracked = XRSystem && XRSystem->GetControllerOrientationAndPosition(Hand, Orientation, Position);
	// An unchanged pose is skipped, so a still controller causes no transform update.
	if (bTracked && (Position != RelativeLocation || Orientation != RelativeRotation))
	{
		SetRelativeLocationAndRotation(Position, Orientation);
	}
}

void UMotionControllerComponent::OnRegister()
{
	Super::OnRegister();
	if (!IsTemplate())
	{
		FInputSessionPlayer::Get().RegisterMotionController(this);
	}
}

void UMotionControllerComponent::OnUnregister()
{
	FInputSessionPlayer::Get().UnregisterMotionController(this);
	bTracked = false;
	Super::OnUnregister();
}
