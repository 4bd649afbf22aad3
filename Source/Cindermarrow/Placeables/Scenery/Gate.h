#pragma once

#include "GameFramework/Actor.h"
#include "Gate.generated.h"

class USceneComponent;
class USoundWave;
class UStaticMeshComponent;

/** A two-door gate that level scripts open and close; the doors swing smoothly to their open or closed rotations. */
UCLASS()
class CINDERMARROW_API AGate : public AActor
{
	GENERATED_BODY()

public:
	/** Creates the centre point as the root with both doors on it; ticks. */
	AGate();

	// Components
	/** The point the doors hang from, the root; the gate's sounds play here. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USceneComponent* CenterPoint = nullptr;

	/** The first door. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* Door1MeshComponent = nullptr;

	/** The second door. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* Door2MeshComponent = nullptr;

	// Settings
	/** Door 1's rotation when open, relative to the centre point; closed is the zero rotation. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FRotator Door1Rotation = FRotator::ZeroRotator;

	/** Door 2's rotation when open, relative to the centre point; closed is the zero rotation. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FRotator Door2Rotation = FRotator::ZeroRotator;

	/** Interpolation speed of the doors; 0 or less snaps them at the next tick. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float OpenGateThreshold = 1.f;

	/** Played at the gate by OpenGate; none plays nothing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* OpenSoundWave = nullptr;

	/** Played at the gate by CloseGate; none plays nothing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* CloseSoundWave = nullptr;

	// Level scripting
	/** Plays the open sound and swings the doors open. */
	UFUNCTION(BlueprintCallable)
	void OpenGate();

	/** Plays the close sound and swings the doors shut. */
	UFUNCTION(BlueprintCallable)
	void CloseGate();

	/** Moves the doors toward their targets, until an open gate's doors are in place. */
	void Tick(float DeltaTime) override;

private:
	/** Both doors stood at their open rotations at the end of the last tick. */
	bool bDoorsInPlace = false;
	bool bOpen = false;
};
