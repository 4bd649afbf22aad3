#pragma once

// UEnvQueryTest: judges a query's items. RunTest gives each valid item a value (a number, or 1/0 for true/false
// tests); the filter then drops items whose value fails it, and scoring normalises the values of the items left to
// [0, 1] across them, applies the equation and adds value × ScoringFactor to each item's score. A negative factor
// prefers low values: it adds (1 − value) × |factor|.

#include "EnvironmentQuery/EnvQueryTypes.h"
#include "UObject/Object.h"
#include "EnvQueryTest.generated.h"

UCLASS(Abstract, EditInlineNew)
class AIMODULE_API UEnvQueryTest : public UObject
{
	GENERATED_BODY()

public:
	UEnvQueryTest() = default;

	UPROPERTY(EditAnywhere, Category = Test)
	TEnumAsByte<EEnvTestPurpose::Type> TestPurpose = EEnvTestPurpose::Score;

	UPROPERTY(EditAnywhere, Category = Filter)
	TEnumAsByte<EEnvTestFilterType::Type> FilterType = EEnvTestFilterType::Range;

	/** The value true/false tests want. */
	UPROPERTY(EditAnywhere, Category = Filter)
	bool BoolValue = true;

	/** Lowest value that passes (Minimum, Range). */
	UPROPERTY(EditAnywhere, Category = Filter)
	float FloatValueMin = 0.f;

	/** Highest value that passes (Maximum, Range). */
	UPROPERTY(EditAnywhere, Category = Filter)
	float FloatValueMax = 0.f;

	UPROPERTY(EditAnywhere, Category = Score)
	TEnumAsByte<EEnvTestScoreEquation::Type> ScoringEquation = EEnvTestScoreEquation::Linear;

	/** The weight of this test in an item's score. */
	UPROPERTY(EditAnywhere, Category = Score)
	float ScoringFactor = 1.f;

	/** Gives the query instance's valid items their values (FEnvQueryInstance::SetItemValue). */
	virtual void RunTest(FEnvQueryInstance& QueryInstance) const {}
	/** Filters and scores the items by the values RunTest gave them; items without a value are left alone. */
	void ApplyItemValues(FEnvQueryInstance& QueryInstance) const;

protected:
	/** Whether values are numbers (else 1 for true and 0 for false). */
	bool bWorkOnFloatValues = true;
};
