#pragma once

// Reflected types for the content loader's tests: the value kinds the shared test object lacks, and a class limited
// to one base.

#include "CoreUObject.h"
#include "ReflectionTestTypes.h"
#include "ContentTestTypes.generated.h"

UCLASS()
class UTestContentValues : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	int8 Small = 0;
	UPROPERTY(EditAnywhere)
	uint64 Huge = 0;
	UPROPERTY(EditAnywhere)
	double Precise = 0.0;
	UPROPERTY(EditAnywhere)
	FVector2D Flat = FVector2D(0.f, 0.f);
	UPROPERTY(EditAnywhere)
	FLinearColor Tint = FLinearColor(0.f, 0.f, 0.f, 0.f);
	UPROPERTY(EditAnywhere)
	FColor Paint;
	UPROPERTY(EditAnywhere)
	FTransform Placement;
	UPROPERTY(EditAnywhere)
	UClass* AnyClass = nullptr;
	UPROPERTY(EditAnywhere)
	TArray<TSubclassOf<UTestObject>> Kinds;
	UPROPERTY(EditAnywhere)
	TMap<FString, int32> Table;
	UPROPERTY(EditAnywhere)
	TMap<int32, FTestInner> InnerByNumber;
	UPROPERTY(EditAnywhere)
	TSet<int32> Numbers;
	UPROPERTY(EditAnywhere)
	UTestPart* Part = nullptr;
	UPROPERTY(EditAnywhere)
	TWeakObjectPtr<UTestPart> WeakPart;
};
