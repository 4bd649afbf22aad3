#pragma once

#include "Core/Placeables/Weapons/FireWeapon.h"
#include "Shotgun.generated.h"

class UStaticMeshComponent;

/** A gun picked up in the level that spreads its shot; two hammers cock on each pull, and the first bullet that hits
 *  it while held knocks it out of the hand. */
UCLASS()
class CINDERMARROW_API AShotgun : public AFireWeapon
{
	GENERATED_BODY()

public:
	/** Creates the hammers at the mesh's "hammer_r" and "hammer_l" sockets, neither colliding. */
	AShotgun();

	/** The left hammer. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* HammerL = nullptr;

	/** The right hammer. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* HammerR = nullptr;

	/** The gun's trigger pull, then both hammers are cocked. */
	UFUNCTION()
	void OnShoot() override;

	/** The gun's tick, then the hammers ease back. */
	void Tick(float DeltaSeconds) override;

	/** A bullet hit while held knocks the shotgun out of the hand; the amount comes back unchanged. */
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;
};
