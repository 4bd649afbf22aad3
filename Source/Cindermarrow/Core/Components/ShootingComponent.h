#pragma once

#include "Components/SceneComponent.h"
#include "Templates/SubclassOf.h"
#include "TimerManager.h"
#include "ShootingComponent.generated.h"

class ABullet;
class ABulletShell;
class USoundWave;

/** The muzzle of a gun: ammunition, the cadence between shots, automatic fire, a spread volley over two cones, and
 *  the pooled bullets and shells it launches. */
UCLASS()
class CINDERMARROW_API UShootingComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	/** Never ticks. */
	UShootingComponent();

	// Bullets
	/** The bullet class asked of the pool manager. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<ABullet> BulletType;

	/** Seconds between two shots, in real time. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Cadence = 1.f;

	/** Magazine size. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 NumberOfShots = 10;

	/** Shots remaining; full from begin play. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	int32 ShotsLeft = 0;

	/** Whether a shot is a volley spread over two cones. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bShootInRadius = false;

	/** Full opening angle of the inner cone, in degrees. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float InnerConeRadius = 10.f;

	/** Full opening angle of the outer cone, in degrees. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float OuterConeRadius = 15.f;

	/** Bullets per volley in the inner cone. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 InnerConeNumBullets = 5;

	/** Bullets per volley in the outer cone. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 OuterConeNumBullets = 20;

	/** Whether the gun keeps firing at its cadence while the trigger is held. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bIsAutomatic = false;

	// Sounds
	/** Played for a shot that fired. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* FireSoundWave = nullptr;

	/** Played for a trigger pull that does not fire. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* OutOfAmmoSoundWave = nullptr;

	/** Played by Reload. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* ReloadSoundWave = nullptr;

	// Shells
	/** The shell class asked of the pool manager. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<ABulletShell> ShellType;

	/** Impulse per unit of ejection direction. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ShellImpulse = 50.f;

	/** Ejection point of a gun held in the right hand; set by the owning fire weapon. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	USceneComponent* RightShellSpawnPointReference = nullptr;

	/** Ejection point of a gun held in the left hand; set by the owning fire weapon. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	USceneComponent* LeftShellSpawnPointReference = nullptr;

	// Firing
	/** Launches one pooled bullet from the muzzle along the direction; null when none could be taken. */
	UFUNCTION(BlueprintCallable)
	ABullet* FireBullet(FVector Direction);
	/** Ejects one pooled shell; it is placed and pushed only from a revolver in a hand. */
	UFUNCTION(BlueprintCallable)
	void FireShell();
	/** Places the shell at the spawn point and pushes it along the direction. */
	UFUNCTION()
	void ImpulseShell(ABulletShell* Shell, USceneComponent* ShellSpawnPoint, FVector ImpulseDirection);
	/** Fills the magazine and plays the reload sound. */
	UFUNCTION(BlueprintCallable)
	void Reload();
	/** Releases the trigger; a running cadence ends without firing again. */
	UFUNCTION(BlueprintCallable)
	void StopShooting();

	/** Fires one shot or volley when ready and loaded, then the callback (may be empty) once if anything fired, and
	 *  starts the cadence; a pull that cannot fire plays the out-of-ammo sound only. */
	void StartFiring(const TFunction<void()>& ShotCallback);
	/** End of the cadence: ready again, and firing again while automatic with the trigger held. */
	void OnCadenceElapsed(TFunction<void()> ShotCallback);

	/** Half the cone angles, in radians; -1 until begin play. */
	float InnerConeHalfAngle = -1.f;
	float OuterConeHalfAngle = -1.f;
	/** The cadence of the last shot attempt. */
	FTimerHandle CadenceTimerHandle;
	/** No cadence running. */
	bool bCanShoot = true;
	/** The trigger is held; set by the owner when it starts firing or resets the gun. */
	bool bTriggerHeld = false;

	/** Full magazine, ready, trigger released, and the cone half angles. */
	void BeginPlay() override;
};
