/*
 * Checks the random helpers of FMath against known draws, so both the results and the number of
 * values consumed are pinned. A scoped context makes a source current, the helpers then draw from
 * it, and the source's draw count shows what they used. Seeded sources test sequences and bounds
 * over many draws, while scripted ones force exact corner values such as 0 and 32767. The draw
 * order matters throughout, because one extra or missing draw shifts every later result.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
	/** A scripted source with the given values, installed for the test's scope. */
	struct FScriptedDraws
	{
		explicit FScriptedDraws(std::initializer_list<int32> Values)
			: Scope(&Source)
		{
			// Values are handed out in the order pushed, so the first one listed is the first one
			// drawn.
			for (int32 Value : Values)
			{
				Source.Push(Value);
			}
		}

		// Declared before Scope because members are built in this order and destroyed in reverse:
		// the source outlives the scope that holds its address.
		FScriptedRandom Source;
		FScopedRandomContext Scope;
	};

	// Gives radians, from the dot product of the two unit vectors. Acos is steep near 1, so small
	// rounding errors grow at small angles and callers need a tolerance.
	float AngleBetween(const FVector& A, const FVector& B)
	{
		return FMath::Acos(A.GetSafeNormal() | B.GetSafeNormal());
	}
}

TEST(MathRandom, SeededOneGivesTheMsvcSequence)
{
	FMsvcRandom Source(1);
	FScopedRandomContext Scope(&Source);
	const int32 Expected[] = { 41, 18467, 6334, 26500, 19169 };
	for (int32 Value : Expected)
	{
		EXPECT_EQ(FMath::Rand(), Value);
	}
	EXPECT_EQ(Source.GetDrawCount(), 5);
}

TEST(MathRandom, DerivedDrawsUseOneValueEachInOrder)
{
	// Sequence from seed 1: 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358.
	FMsvcRandom Source(1);
	FScopedRandomContext Scope(&Source);

	// The divisor is 32767, not 32768, so the largest draw gives exactly 1.
	EXPECT_FLOAT_EQ(FMath::FRand(), 41.f / 32767.f);
	EXPECT_EQ(FMath::RandHelper(10), 5);            // trunc(18467 / 32767 * 10)
	EXPECT_EQ(FMath::RandRange(1, 6), 2);           // 1 + trunc(6334 / 32767 * 6)
	EXPECT_TRUE(FMath::RandBool());                 // trunc(26500 / 32767 * 2) == 1
	EXPECT_FLOAT_EQ(FMath::FRandRange(10.f, 20.f), 10.f + 10.f * (19169.f / 32767.f));
	EXPECT_EQ(FMath::RandRange(-5, 5), 0);          // -5 + trunc(15724 / 32767 * 11)
	// The float arguments pick the float overload, which scales without truncating; the int32 one
	// above counts 11 values from -5 to 5.
	EXPECT_FLOAT_EQ(FMath::RandRange(0.f, 2.f), 2.f * (11478.f / 32767.f));
	EXPECT_EQ(Source.GetDrawCount(), 7);

	// Empty ranges draw nothing.
	EXPECT_EQ(FMath::RandHelper(0), 0);
	EXPECT_EQ(FMath::RandHelper(-3), 0);
	// With Max below Min the result is Min.
	EXPECT_EQ(FMath::RandRange(3, 1), 3);
	EXPECT_EQ(Source.GetDrawCount(), 7);
	// The eighth value of the sequence proves that the empty ranges consumed nothing.
	EXPECT_EQ(FMath::Rand(), 29358);
}

// A draw of 32767 scales to the full factor: 32767 / 32767 * 10 is 10, one past the last valid
// result of RandHelper(10), so the helper must hold it to 9. RandBool switches between 16383
// (doubled ratio 0.99997, truncated to 0) and 16384 (1.00003, truncated to 1).
TEST(MathRandom, TopOfTheRangeStaysInside)
{
	struct FCase
	{
		const char* Name;
		int32 Draw;
		// A plain function pointer delays the call until the loop has installed that case's
		// script.
		int32 (*Eval)();
		int32 Expected;
	};
	const FCase Cases[] = {
		{ "RandHelper at RAND_MAX is A - 1", 32767, [] { return FMath::RandHelper(10); }, 9 },
		{ "RandRange at RAND_MAX is Max", 32767, [] { return FMath::RandRange(3, 7); }, 7 },
		{ "RandRange single value", 12345, [] { return FMath::RandRange(5, 5); }, 5 },
		{ "RandBool just below half", 16383, [] { return int32(FMath::RandBool()); }, 0 },
		{ "RandBool just above half", 16384, [] { return int32(FMath::RandBool()); }, 1 },
	};
	for (const FCase& Case : Cases)
	{
		FScriptedDraws Draws({ Case.Draw });
		EXPECT_EQ(Case.Eval(), Case.Expected) << Case.Name;
		EXPECT_EQ(Draws.Source.GetDrawCount(), 1) << Case.Name;
	}

	FScriptedDraws Draws({ 32767, 0 });
	EXPECT_EQ(FMath::FRand(), 1.f);
	EXPECT_EQ(FMath::FRand(), 0.f);
}

TEST(MathRandom, VRandConeDrawsAzimuthThenFoldedPolar)
{
	const FVector Dir(1.f, 0.f, 0.f);
	const float HalfRad = 0.5f;
	struct FCase
	{
		int32 AzimuthDraw;
		int32 PolarDraw;
	};
	// A polar draw of 32767 gives acos(1) = 0, no tilt at all. A draw of 0 gives acos(-1) = pi,
	// which folds by 0.5 to about 0.1416.
	const FCase Cases[] = { { 0, 32767 }, { 0, 0 }, { 8192, 0 }, { 20000, 30000 }, { 32767, 9000 } };
	for (const FCase& Case : Cases)
	{
		FScriptedDraws Draws({ Case.AzimuthDraw, Case.PolarDraw });
		const FVector Result = FMath::VRandCone(Dir, HalfRad);
		EXPECT_EQ(Draws.Source.GetDrawCount(), 2);

		// Polar tilt about the right axis takes X toward -Z, then the azimuth turns it about X.
		const float Theta = 2.f * PI * (float(Case.AzimuthDraw) / 32767.f);
		// The angle is folded into the cone by remainder, not scaled down to it, so a scaling
		// version would fail these cases.
		const float Phi = fmodf(acosf(2.f * (float(Case.PolarDraw) / 32767.f) - 1.f), HalfRad);
		const FVector Expected(cosf(Phi), sinf(Theta) * sinf(Phi), -cosf(Theta) * sinf(Phi));
		EXPECT_TRUE(Result.Equals(Expected, 1e-5f)) << Case.AzimuthDraw << "," << Case.PolarDraw << ": " << *Result.ToString();
		EXPECT_NEAR(Result.Size(), 1.f, 1e-5f);
	}
}

TEST(MathRandom, VRandConeStaysInsideTheConeForAnyDirection)
{
	FMsvcRandom Source(7);
	FScopedRandomContext Scope(&Source);
	const FVector Dirs[] = { FVector(1.f, 2.f, 3.f), FVector(0.f, 0.f, -4.f), FVector(-5.f, 0.1f, 0.f) };
	for (const FVector& Dir : Dirs)
	{
		for (int32 i = 0; i < 200; ++i)
		{
			const FVector Result = FMath::VRandCone(Dir, 0.3f);
			EXPECT_LE(AngleBetween(Result, Dir), 0.3f + 1e-3f);
			EXPECT_NEAR(Result.Size(), 1.f, 1e-5f);
		}
	}
	EXPECT_EQ(Source.GetDrawCount(), 3 * 200 * 2);

	// No cone: the direction itself, with no draw.
	const int64 DrawsBefore = Source.GetDrawCount();
	// Either half angle being zero is enough to skip the draws; the result is still normalised,
	// from length 3 to 1.
	EXPECT_TRUE(FMath::VRandCone(FVector(0.f, 3.f, 0.f), 0.f).Equals(FVector(0.f, 1.f, 0.f)));
	EXPECT_TRUE(FMath::VRandCone(FVector(0.f, 3.f, 0.f), 0.2f, 0.f).Equals(FVector(0.f, 1.f, 0.f)));
	EXPECT_EQ(Source.GetDrawCount(), DrawsBefore);
}

TEST(MathRandom, EllipticalConeUsesVerticalHalfAngleAtZeroAzimuth)
{
	const FVector Dir(1.f, 0.f, 0.f);
	const int32 PolarDraw = 30761; // acos(2v - 1) is about 0.5 rad
	const float Polar = acosf(2.f * (float(PolarDraw) / 32767.f) - 1.f);

	{
		FScriptedDraws Draws({ 0, PolarDraw });
		const FVector Result = FMath::VRandCone(Dir, 0.2f, 0.6f);
		// The third argument is the vertical half angle: about 0.5 rad is under 0.6 and stays as
		// it is.
		EXPECT_NEAR(AngleBetween(Result, Dir), fmodf(Polar, 0.6f), 1e-4f);
		EXPECT_LT(Result.Z, 0.f);
	}
	{
		// A quarter turn of azimuth meets the horizontal half angle.
		FScriptedDraws Draws({ 8192, PolarDraw });
		const FVector Result = FMath::VRandCone(Dir, 0.2f, 0.6f);
		// Here the limit is 0.2, so 0.5 folds to about 0.1. 8192 / 32767 is slightly more than a
		// quarter turn, hence the wider tolerance.
		EXPECT_NEAR(AngleBetween(Result, Dir), fmodf(Polar, 0.2f), 2e-3f);
	}
}

TEST(MathRandom, VRandRejectsOutsideTheBallAndNeverHangs)
{
	{
		// Three draws make one point in the cube from -1 to 1. The first, (1, 1, 1), lies outside
		// the ball and is rejected; the second is about (1, 0.00003, 0.00003) and is kept.
		FScriptedDraws Draws({ 32767, 32767, 32767, 32767, 16384, 16384 });
		const FVector Result = FMath::VRand();
		EXPECT_EQ(Draws.Source.GetDrawCount(), 6);
		EXPECT_TRUE(Result.Equals(FVector(1.f, 0.f, 0.f), 1e-3f));
	}
	{
		// A script that repeats a point outside the ball still returns a unit vector.
		FScriptedDraws Draws({});
		// Retrying alone would not end on such a script, so the number of tries must be bounded.
		EXPECT_NEAR(FMath::VRand().Size(), 1.f, 1e-5f);
	}
	{
		FScriptedDraws Draws({ 0, 32767, 0 });
		const FBox Box(FVector(-1.f, -2.f, -3.f), FVector(1.f, 2.f, 3.f));
		// One draw per axis in X, Y, Z order: 0 picks the minimum and 32767 the maximum.
		EXPECT_EQ(FMath::RandPointInBox(Box), FVector(-1.f, 2.f, -3.f));
	}
}
