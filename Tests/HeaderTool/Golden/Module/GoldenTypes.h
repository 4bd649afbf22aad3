#pragma once

// Structures, classes and an interface with the member shapes the generator handles, and the references that carry
// instancing flags: pointers to classes instanced by default (from this module or one below), in arrays and as map
// values; not set elements, weak pointers, class references, parameters or plain objects.

#include "CoreUObject.h"
#include "GoldenBase.h"
#include "GoldenEvents.h"
#include "GoldenTypes.generated.h"

class UGoldenUnknown;

USTRUCT(BlueprintType)
struct FGoldenBaseStruct
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, meta = (ClampMin = "0"))
	float Weight = 1.0f;
};

USTRUCT()
struct FGoldenSlot : public FGoldenBaseStruct
{
	GENERATED_BODY()

	UPROPERTY()
	class UGoldenComponent* Component = nullptr;
};

UCLASS(meta = (BlueprintSpawnableComponent))
class UGoldenComponent : public UGoldenComponentBase
{
	GENERATED_BODY()
};

/** EditInlineNew alone does not make a class instanced by default. */
UCLASS(EditInlineNew)
class UGoldenInline : public UObject
{
	GENERATED_BODY()
};

UINTERFACE(MinimalAPI)
class UGoldenGreeter : public UInterface
{
	GENERATED_BODY()
};

class IGoldenGreeter
{
	GENERATED_BODY()

public:
	virtual FString Greet() const = 0;
};

UCLASS(Abstract, config = Game, NotPlaceable)
class UGoldenOwner : public UObject, public IGoldenGreeter
{
	GENERATED_BODY()

public:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Parts, all of them")
	UGoldenComponent* Direct = nullptr;

	UPROPERTY(Instanced)
	UGoldenInline* ExplicitlyInstanced = nullptr;

	UPROPERTY(EditAnywhere)
	UGoldenInline* Inline = nullptr;

	UPROPERTY()
	TArray<UGoldenComponent*> Many;

	UPROPERTY()
	TMap<FName, UGoldenComponent*> ByName;

	UPROPERTY()
	TSet<UGoldenComponent*> Unique;

	UPROPERTY()
	TWeakObjectPtr<UGoldenComponent> Weak;

	UPROPERTY()
	TSubclassOf<UGoldenComponent> ComponentClass;

	UPROPERTY()
	UGoldenUnknown* Unknown = nullptr;

	UPROPERTY(BlueprintAssignable)
	FGoldenChanged OnChanged;

	UPROPERTY(EditDefaultsOnly, Config)
	TEnumAsByte<EGoldenLegacy::Type> Legacy = EGoldenLegacy::First;

	UFUNCTION(BlueprintCallable, meta = (DefaultToSelf = "Context"))
	static int32 Count(const UObject* Context, int32 Step = 1);

	UFUNCTION(BlueprintPure)
	const UGoldenComponent* FindPart(FName Name, UGoldenComponent* Fallback) const;

	UFUNCTION(BlueprintCallable)
	void GetPair(int32& OutA, UPARAM(ref) FString& InOut, const TArray<int32>& Values) const;

	UFUNCTION(BlueprintNativeEvent)
	bool Accept(const UGoldenComponent* Part, FVector Where);
	virtual bool Accept_Implementation(const UGoldenComponent* Part, FVector Where);

	UFUNCTION(BlueprintImplementableEvent)
	void Announce(const FString& Text, int32& OutCode);

	FString Greet() const override;

protected:
	UPROPERTY(Transient)
	EGoldenMood Mood = EGoldenMood::Calm;

	UFUNCTION()
	virtual void HandleSignal();

private:
	UPROPERTY()
	FGoldenSlot Slot;
};
