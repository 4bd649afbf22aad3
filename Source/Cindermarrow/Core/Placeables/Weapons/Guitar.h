#pragma once

#include "Core/Placeables/Weapons/MeleeWeapon.h"
#include "Guitar.generated.h"

class ABasicEnemy;
class USoundBase;

/** The guitar, swung as a club: a held guitar hits enemies with its momentum and knocks them back; enemy hits and
 *  bullets wear it down until it breaks and goes back to its pool. */
UCLASS()
class CINDERMARROW_API AGuitar : public AMeleeWeapon
{
	GENERATED_BODY()

public:
	/** Punch damage of 3 per impact and 10 hits of durability. */
	AGuitar();

	/** Share of the swing's momentum added to a hit enemy's velocity. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float KnockBackFactor = 1.f;

	/** Played where the guitar is when a bullet touches it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* HitBulletSound = nullptr;

	/** Played where the guitar is when a swing hits an enemy. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* HitEnemySound = nullptr;

	/** Played where the guitar is when it breaks. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* DestroyedSound = nullptr;

	/** The base impact; then a held swing into an enemy deals damage by its momentum, knocks the enemy back and
	 *  costs a hit, a bullet costs a hit, and a guitar with no hits left breaks. */
	void OnOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult) override;

private:
	/** Plays the sound from a pooled audio actor placed at the guitar; nothing for an unset sound. */
	void PlaySoundAtGuitar(USoundBase* Sound) const;
	/** A swing into an enemy by the hand holding the guitar. */
	void HitEnemy(ABasicEnemy* Enemy, AUserMotionController* Hand, const FHitResult& SweepResult);
};
