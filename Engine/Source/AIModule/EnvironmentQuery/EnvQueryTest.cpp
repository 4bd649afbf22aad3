/*
 * Turns the values a test's RunTest stored into filtering and scores, in two passes over the
 * items. The first pass drops failing items and finds the lowest and highest value among those
 * left. The second needs that finished range to normalise each remaining value before adding its
 * share to the item's score.
 */
#include "EnvironmentQuery/EnvQueryTest.h"

#include "Math/UnrealMathUtility.h"

#include <cfloat>

void UEnvQueryTest::ApplyItemValues(FEnvQueryInstance& QueryInstance) const
{
	TArray<FEnvQueryItem>& Items = QueryInstance.Items;
	const bool bFilters = TestPurpose != EEnvTestPurpose::Score;
	const bool bScores = TestPurpose != EEnvTestPurpose::Filter;
	const bool bMatchTest = !bWorkOnFloatValues || FilterType == EEnvTestFilterType::Match;

	float MinValue = FLT_MAX;
	float MaxValue = -FLT_MAX;
	for (int32 Index = 0; Index < Items.Num(); ++Index)
	{
		if (!Items[Index].bIsValid || !QueryInstance.HasItemValue(Index))
		{
			continue;
		}
		const float Value = QueryInstance.GetItemValue(Index);
		if (bFilters)
		{
			bool bPass = true;
			if (bMatchTest)
			{
				bPass = (Value != 0.f) == BoolValue;
			}
			else if (FilterType == EEnvTestFilterType::Minimum)
			{
				bPass = Value >= FloatValueMin;
			}
			else if (FilterType == EEnvTestFilterType::Maximum)
			{
				bPass = Value <= FloatValueMax;
			}
			else
			{
				bPass = Value >= FloatValueMin && Value <= FloatValueMax;
			}
			Items[Index].bIsValid = bPass;
			if (!bPass)
			{
				continue;
			}
		}
		// Reached only by items that passed, so a dropped outlier does not stretch the range the
		// scores are spread over.
		MinValue = FMath::Min(MinValue, Value);
		MaxValue = FMath::Max(MaxValue, Value);
	}
	if (!bScores)
	{
		return;
	}
	for (int32 Index = 0; Index < Items.Num(); ++Index)
	{
		if (!Items[Index].bIsValid || !QueryInstance.HasItemValue(Index))
		{
			continue;
		}
		const float Value = QueryInstance.GetItemValue(Index);
		// Stays 1 when all remaining values are equal, which also avoids a division by zero.
		float Normalized = 1.f;
		if (bMatchTest)
		{
			Normalized = ((Value != 0.f) == BoolValue) ? 1.f : 0.f;
		}
		else if (MaxValue > MinValue)
		{
			// With values 200, 300 and 600, the item at 300 gets 100 / 400 = 0.25; Square then
			// makes it 0.0625 and SquareRoot 0.5.
			Normalized = (Value - MinValue) / (MaxValue - MinValue);
		}
		float Shaped = Normalized;
		switch (ScoringEquation)
		{
		case EEnvTestScoreEquation::Linear: Shaped = Normalized; break;
		case EEnvTestScoreEquation::Square: Shaped = Normalized * Normalized; break;
		case EEnvTestScoreEquation::InverseLinear: Shaped = 1.f - Normalized; break;
		case EEnvTestScoreEquation::SquareRoot: Shaped = FMath::Sqrt(Normalized); break;
		case EEnvTestScoreEquation::Constant: Shaped = bMatchTest ? Normalized : 1.f; break;
		}
		// A shaped value of 0.25 with factor -2 adds 0.75 × 2 = 1.5, so neither sign lowers a
		// score.
		Items[Index].Score += ScoringFactor >= 0.f ? Shaped * ScoringFactor : (1.f - Shaped) * -ScoringFactor;
	}
}
