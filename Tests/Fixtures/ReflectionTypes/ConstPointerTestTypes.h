#pragma once

// Reflected functions that take and return pointers to constant objects, as engine functions with a world context
// or an inspected actor do.

#include "CoreUObject.h"
#include "ConstPointerTestTypes.generated.h"

UCLASS()
class UTestInspector : public UObject
{
	GENERATED_BODY()

public:
	/** Records what it was shown; content may override it. */
	UFUNCTION(BlueprintNativeEvent)
	void Inspect(const UObject* Target);
	virtual void Inspect_Implementation(const UObject* Target);

	/** The object last shown to Inspect. */
	UFUNCTION(BlueprintCallable)
	const UObject* LastInspected() const;

	const UObject* Inspected = nullptr;
};
