/*
 * Checks the scalar, interpolation, rotation and geometry helpers of FMath, with most weight on
 * limits, zero speeds and wrap-around. Scalar cases sit in a table of named lambdas that one loop
 * evaluates, and vector cases go through VectorNear, which prints both values on failure. The test
 * for warnings listens to the log through a capture object that registers a sink on construction
 * and removes it on destruction. No state is shared between the tests, but the capture has to
 * exist before the calls whose warnings it counts.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
	// One row of the scalar table. Results are floats so that integer and bool helpers fit the
	// same table, with true as 1 and false as 0.
	struct FScalarCase
	{
		const char* Name;
		// Holding a callable delays the call until the loop runs it, next to the check that
		// reports its name.
		std::function<float()> Eval;
		float Expected;
		// Zero asks for an exact match, because EXPECT_NEAR then accepts no difference. Rows whose
		// result carries rounding error give their own tolerance.
		float Tolerance = 0.f;
	};

	/** Collects what LogCore warns about while it lives. */
	struct FWarningCapture
	{
		// The sink lambda holds the address of this object, so a copied or moved capture would
		// still feed the original. Keep it as a plain local variable.
		FWarningCapture()
			: Handle(FLogSystem::AddSink([this](const FLogLine& Line) {
				// Other categories and verbosities are dropped, so unrelated log lines cannot
				// change the message count.
				if (Line.Category == FString("LogCore") && Line.Verbosity == ELogVerbosity::Warning)
				{
					Messages.push_back(Line.Message);
				}
			}))
		{
		}
		// The destructor body runs before the members are destroyed, so the sink is gone before
		// Messages is.
		~FWarningCapture() { FLogSystem::RemoveSink(Handle); }

		// Keep this declared above Handle: members are built in declaration order, and the sink
		// registered while Handle is initialised writes to this vector.
		std::vector<FString> Messages;
		int32 Handle;
	};

	::testing::AssertionResult VectorNear(const FVector& Actual, const FVector& Expected, float Tolerance)
	{
		// Returning an AssertionResult instead of a bool lets the failure text show both vectors,
		// and the caller can still append a case name.
		if (Actual.Equals(Expected, Tolerance))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << "got " << *Actual.ToString() << ", expected " << *Expected.ToString();
	}
}

// Helpers with similar names differ for negative input. RoundToInt(-2.5) is floor(-2.0) = -2,
// while -2.6 gives floor(-2.1) = -3. Frac(-1.25) measures up from the floor, -1.25 + 2 = 0.75, but
// Fractional(-1.25) measures from the truncated value, -1.25 + 1 = -0.25.
TEST(MathUtility, ScalarHelpersFollowTheirBoundaryRules)
{
	const float Nan = std::nanf("");
	// Some rows worked through. FInterpTo from 0 to 10 with dt 0.1 and speed 2 covers 0.1 * 2 =
	// 0.2 of the gap and gives 2. A gap of 5e-5 squares to 2.5e-9, under 1e-8, and snaps; 2e-4
	// squares to 4e-8 and moves by a tenth. FixedTurn from 10 to 350 is 20 degrees downwards, so a
	// rate of 5 gives 5, and a rate of -20 still turns towards its target. ClampAngle reads 200 as
	// -160, outside the arc from 170 through 180 to -170, and picks the nearer end, -170.
	const std::vector<FScalarCase> Cases = {
		// Clamp: below, inside, at and above the range.
		{ "Clamp below", [] { return FMath::Clamp(-1.f, 0.f, 3.f); }, 0.f },
		{ "Clamp inside", [] { return FMath::Clamp(2.f, 0.f, 3.f); }, 2.f },
		{ "Clamp at max", [] { return FMath::Clamp(3.f, 0.f, 3.f); }, 3.f },
		{ "Clamp above", [] { return FMath::Clamp(5.f, 0.f, 3.f); }, 3.f },
		// Asin and Acos clamp their input instead of returning NaN.
		{ "Asin above 1", [] { return FMath::Asin(2.f); }, HALF_PI, 1e-6f },
		{ "Asin below -1", [] { return FMath::Asin(-1.0001f); }, -HALF_PI, 1e-6f },
		{ "Acos below -1", [] { return FMath::Acos(-3.f); }, PI, 1e-6f },
		{ "Acos above 1", [] { return FMath::Acos(1.00001f); }, 0.f },
		{ "InvSqrt exact", [] { return FMath::InvSqrt(4.f); }, 0.5f },
		// Fmod keeps the sign of X; a divisor of 1e-8 or less gives 0.
		{ "Fmod positive", [] { return FMath::Fmod(7.5f, 2.f); }, 1.5f },
		{ "Fmod negative X", [] { return FMath::Fmod(-7.5f, 2.f); }, -1.5f },
		{ "Fmod negative Y", [] { return FMath::Fmod(7.5f, -2.f); }, 1.5f },
		{ "Fmod tiny Y", [] { return FMath::Fmod(5.f, 1e-9f); }, 0.f },
		{ "Fmod zero Y", [] { return FMath::Fmod(5.f, 0.f); }, 0.f },
		// Rounding: RoundToInt is floor(x + 0.5), also for negative halves.
		{ "RoundToInt 2.5", [] { return float(FMath::RoundToInt(2.5f)); }, 3.f },
		{ "RoundToInt -2.5", [] { return float(FMath::RoundToInt(-2.5f)); }, -2.f },
		{ "RoundToInt -2.6", [] { return float(FMath::RoundToInt(-2.6f)); }, -3.f },
		{ "TruncToInt -2.7", [] { return float(FMath::TruncToInt(-2.7f)); }, -2.f },
		{ "FloorToInt -2.1", [] { return float(FMath::FloorToInt(-2.1f)); }, -3.f },
		{ "CeilToInt -2.9", [] { return float(FMath::CeilToInt(-2.9f)); }, -2.f },
		{ "Frac -1.25", [] { return FMath::Frac(-1.25f); }, 0.75f },
		{ "Fractional -1.25", [] { return FMath::Fractional(-1.25f); }, -0.25f },
		// FInterpTo: S <= 0 snaps, a squared gap under 1e-8 snaps, the step fraction is clamped to 1.
		{ "FInterpTo speed 0", [] { return FMath::FInterpTo(0.f, 10.f, 0.1f, 0.f); }, 10.f },
		{ "FInterpTo negative speed", [] { return FMath::FInterpTo(0.f, 10.f, 0.1f, -1.f); }, 10.f },
		{ "FInterpTo step", [] { return FMath::FInterpTo(0.f, 10.f, 0.1f, 2.f); }, 2.f, 1e-6f },
		{ "FInterpTo overshoot clamped", [] { return FMath::FInterpTo(0.f, 10.f, 1.f, 5.f); }, 10.f },
		{ "FInterpTo tiny gap snaps", [] { return FMath::FInterpTo(0.f, 5e-5f, 0.1f, 1.f); }, 5e-5f },
		{ "FInterpTo small gap moves", [] { return FMath::FInterpTo(0.f, 2e-4f, 0.1f, 1.f); }, 2e-5f, 1e-10f },
		// FInterpConstantTo: at most S * dt, the tiny-gap snap even at speed 0.
		{ "FInterpConstantTo step", [] { return FMath::FInterpConstantTo(0.f, 10.f, 0.1f, 20.f); }, 2.f, 1e-6f },
		{ "FInterpConstantTo backwards", [] { return FMath::FInterpConstantTo(0.f, -10.f, 0.1f, 20.f); }, -2.f, 1e-6f },
		{ "FInterpConstantTo arrives", [] { return FMath::FInterpConstantTo(0.f, 1.f, 1.f, 20.f); }, 1.f },
		{ "FInterpConstantTo speed 0 stays", [] { return FMath::FInterpConstantTo(0.f, 10.f, 0.1f, 0.f); }, 0.f },
		{ "FInterpConstantTo tiny gap snaps", [] { return FMath::FInterpConstantTo(0.f, 5e-5f, 0.1f, 0.f); }, 5e-5f },
		// FixedTurn: R = 0 and R >= 360 short-cut, otherwise the shorter way within [0, 360).
		{ "FixedTurn rate 0", [] { return FMath::FixedTurn(-30.f, 90.f, 0.f); }, 330.f },
		{ "FixedTurn rate 360", [] { return FMath::FixedTurn(10.f, -160.f, 360.f); }, 200.f },
		{ "FixedTurn rate above 360", [] { return FMath::FixedTurn(10.f, 200.f, 400.f); }, 200.f },
		{ "FixedTurn short way down", [] { return FMath::FixedTurn(10.f, 350.f, 5.f); }, 5.f },
		{ "FixedTurn across zero", [] { return FMath::FixedTurn(350.f, 10.f, 30.f); }, 10.f },
		{ "FixedTurn negative rate", [] { return FMath::FixedTurn(10.f, 100.f, -20.f); }, 30.f },
		// Tolerances default to 1e-8.
		{ "IsNearlyEqual default", [] { return float(FMath::IsNearlyEqual(1.f, 1.0000001f)); }, 0.f },
		{ "IsNearlyZero 1e-9", [] { return float(FMath::IsNearlyZero(1e-9f)); }, 1.f },
		{ "IsNearlyZero 2e-8", [] { return float(FMath::IsNearlyZero(2e-8f)); }, 0.f },
		// Angles.
		{ "UnwindDegrees 540", [] { return FMath::UnwindDegrees(540.f); }, 180.f },
		{ "UnwindDegrees -190", [] { return FMath::UnwindDegrees(-190.f); }, 170.f, 1e-4f },
		{ "UnwindDegrees huge is bounded", [] { return float(FMath::Abs(FMath::UnwindDegrees(1e30f)) <= 180.f); }, 1.f },
		{ "ClampAngle above", [] { return FMath::ClampAngle(100.f, -45.f, 45.f); }, 45.f },
		{ "ClampAngle below", [] { return FMath::ClampAngle(-170.f, -45.f, 45.f); }, -45.f },
		{ "ClampAngle arc across 180", [] { return FMath::ClampAngle(200.f, 170.f, -170.f); }, -170.f, 1e-4f },
		{ "ClampAngle inside normalises", [] { return FMath::ClampAngle(370.f, -45.f, 45.f); }, 10.f, 1e-4f },
		{ "FindDeltaAngleDegrees wraps up", [] { return FMath::FindDeltaAngleDegrees(350.f, 10.f); }, 20.f },
		{ "FindDeltaAngleDegrees wraps down", [] { return FMath::FindDeltaAngleDegrees(10.f, 350.f); }, -20.f },
		{ "FindDeltaAngleRadians", [] { return FMath::FindDeltaAngleRadians(3.f, -3.f); }, TWO_PI - 6.f, 1e-5f },
		// Ranges.
		{ "MappedClamped inside", [] { return FMath::GetMappedRangeValueClamped(FVector2D(0.f, 10.f), FVector2D(100.f, 200.f), 5.f); }, 150.f },
		{ "MappedClamped outside", [] { return FMath::GetMappedRangeValueClamped(FVector2D(0.f, 10.f), FVector2D(100.f, 200.f), 20.f); }, 200.f },
		{ "MappedUnclamped outside", [] { return FMath::GetMappedRangeValueUnclamped(FVector2D(0.f, 10.f), FVector2D(100.f, 200.f), 20.f); }, 300.f },
		{ "MappedClamped reversed output", [] { return FMath::GetMappedRangeValueClamped(FVector2D(0.f, 1.f), FVector2D(1.f, 0.f), 0.25f); }, 0.75f },
		{ "GetRangePct empty range", [] { return FMath::GetRangePct(5.f, 5.f, 5.f); }, 1.f },
		// Easing and snapping.
		{ "SmoothStep middle", [] { return FMath::SmoothStep(0.f, 1.f, 0.5f); }, 0.5f },
		{ "SmoothStep below", [] { return FMath::SmoothStep(0.f, 1.f, -1.f); }, 0.f },
		{ "SmoothStep at end", [] { return FMath::SmoothStep(0.f, 1.f, 1.f); }, 1.f },
		{ "InterpEaseIn", [] { return FMath::InterpEaseIn(0.f, 10.f, 0.5f, 2.f); }, 2.5f },
		{ "InterpEaseOut", [] { return FMath::InterpEaseOut(0.f, 10.f, 0.5f, 2.f); }, 7.5f },
		{ "CubicInterp end", [] { return FMath::CubicInterp(1.f, 5.f, 3.f, -2.f, 1.f); }, 3.f },
		{ "GridSnap down", [] { return FMath::GridSnap(7.f, 5.f); }, 5.f },
		{ "GridSnap up", [] { return FMath::GridSnap(8.f, 5.f); }, 10.f },
		{ "GridSnap zero grid", [] { return FMath::GridSnap(3.3f, 0.f); }, 3.3f },
		{ "DivideAndRoundUp", [] { return float(FMath::DivideAndRoundUp(7, 2)); }, 4.f },
		{ "IsPowerOfTwo 64", [] { return float(FMath::IsPowerOfTwo(64)); }, 1.f },
		{ "IsPowerOfTwo 12", [] { return float(FMath::IsPowerOfTwo(12)); }, 0.f },
		{ "Sign", [] { return FMath::Sign(-3.f); }, -1.f },
		{ "IsWithin excludes max", [] { return float(FMath::IsWithin(3.f, 0.f, 3.f)); }, 0.f },
		{ "IsWithinInclusive includes max", [] { return float(FMath::IsWithinInclusive(3.f, 0.f, 3.f)); }, 1.f },
		{ "IsFinite NaN", [Nan] { return float(FMath::IsFinite(Nan)); }, 0.f },
	};

	for (const FScalarCase& Case : Cases)
	{
		// A failed row does not stop the loop, so one run reports the name of every row that is
		// off.
		EXPECT_NEAR(Case.Eval(), Case.Expected, Case.Tolerance) << Case.Name;
	}
}

TEST(MathUtility, FmodByNearZeroGivesZeroAndAWarning)
{
	FWarningCapture Capture;
	EXPECT_EQ(FMath::Fmod(5.f, 2.f), 1.f);
	// An ordinary divisor must log nothing, which ties the two messages counted below to the two
	// calls with tiny divisors.
	EXPECT_TRUE(Capture.Messages.empty());

	// The limit itself counts as near zero, so 1e-8 takes the same path as a negative zero.
	EXPECT_EQ(FMath::Fmod(5.f, 1e-8f), 0.f);
	EXPECT_EQ(FMath::Fmod(5.f, -0.f), 0.f);
	// ASSERT ends the test here on a wrong count, which keeps the next line from indexing an empty
	// vector.
	ASSERT_EQ(Capture.Messages.size(), 2u);
	EXPECT_TRUE(Capture.Messages[0].Contains(TEXT("Fmod")));
}

TEST(MathUtility, VectorInterpolationSnapsAndSteps)
{
	const FVector Origin(0.f, 0.f, 0.f);
	const FVector Far(10.f, 0.f, 0.f);
	// The squared gap is 0.005 * 0.005 = 2.5e-5, under the 1e-4 at which vectors snap. That limit
	// is wider than the 1e-8 used for scalars.
	const FVector Near(0.005f, 0.f, 0.f);
	struct FCase
	{
		const char* Name;
		FVector Result;
		FVector Expected;
	};
	// The results are computed while the array is filled; the loop just compares them. For the
	// single constant step, the gap (0, 30, 40) has length 50 and the step is 10 * 0.1 = 1, so the
	// result is the unit direction (0, 0.6, 0.8). The last row has neither gap nor step and must
	// still return the target, not a division by zero.
	const FCase Cases[] = {
		{ "VInterpTo speed 0 snaps", FMath::VInterpTo(Origin, Far, 0.1f, 0.f), Far },
		{ "VInterpTo squared gap under 1e-4 snaps", FMath::VInterpTo(Origin, Near, 0.1f, 1.f), Near },
		{ "VInterpTo moves a fraction", FMath::VInterpTo(Origin, Far, 0.1f, 2.f), FVector(2.f, 0.f, 0.f) },
		{ "VInterpTo fraction clamped to 1", FMath::VInterpTo(Origin, Far, 1.f, 3.f), Far },
		{ "VInterpConstantTo one step", FMath::VInterpConstantTo(Origin, FVector(0.f, 30.f, 40.f), 0.1f, 10.f), FVector(0.f, 0.6f, 0.8f) },
		{ "VInterpConstantTo zero step stays", FMath::VInterpConstantTo(Origin, Far, 0.1f, 0.f), Origin },
		{ "VInterpConstantTo within step arrives", FMath::VInterpConstantTo(Origin, Far, 1.f, 20.f), Far },
		{ "VInterpConstantTo no gap with zero step", FMath::VInterpConstantTo(Far, Far, 0.1f, 0.f), Far },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(VectorNear(Case.Result, Case.Expected, 1e-5f)) << Case.Name;
	}

	const FVector2D Current2D(0.f, 0.f);
	const FVector2D Target2D(10.f, 10.f);
	// The fraction is 0.1 * 5 = 0.5, so both components reach half of 10.
	EXPECT_TRUE(FMath::Vector2DInterpTo(Current2D, Target2D, 0.1f, 5.f).Equals(FVector2D(5.f, 5.f)));
	EXPECT_EQ(FMath::Vector2DInterpTo(Current2D, Target2D, 0.1f, 0.f), Target2D);
}

TEST(MathUtility, RotatorInterpolationTakesTheShortWayAndNormalises)
{
	// Both yaws lie 10 degrees from 180 on opposite sides. A plain subtraction would give -340 and
	// turn the long way round.
	const FRotator Current(0.f, 170.f, 0.f);
	const FRotator Target(0.f, -170.f, 0.f);

	// dt = 0 and C == T return Current untouched, even when it is not normalised.
	EXPECT_EQ(FMath::RInterpTo(FRotator(0.f, 370.f, 0.f), Target, 0.f, 5.f), FRotator(0.f, 370.f, 0.f));
	EXPECT_EQ(FMath::RInterpTo(FRotator(0.f, 370.f, 0.f), FRotator(0.f, 370.f, 0.f), 0.1f, 5.f), FRotator(0.f, 370.f, 0.f));
	EXPECT_EQ(FMath::RInterpTo(Current, Target, 0.1f, 0.f), Target);
	// With no elapsed time the current rotation wins; with time but a speed of zero or less, as in
	// the checks on either side, the target is returned at once.
	EXPECT_EQ(FMath::RInterpConstantTo(Current, Target, 0.f, 5.f), Current);
	EXPECT_EQ(FMath::RInterpConstantTo(Current, Target, 0.1f, -1.f), Target);

	// 340 degrees one way is 20 the other: half of it lands on 180.
	const FRotator Half = FMath::RInterpTo(Current, Target, 0.1f, 5.f);
	// The fraction is 0.1 * 5 = 0.5, half of 20 degrees is 10, and 170 + 10 = 180. The sign
	// matters: -180 is the same heading but would fail.
	EXPECT_NEAR(Half.Yaw, 180.f, 1e-3f);
	// A normalised delta within 1e-4 snaps to the target.
	EXPECT_EQ(FMath::RInterpTo(FRotator(0.f, 0.f, 0.f), FRotator(0.f, 360.00002f, 0.f), 0.1f, 1.f), FRotator(0.f, 360.00002f, 0.f));

	const FRotator Stepped = FMath::RInterpConstantTo(Current, Target, 0.1f, 50.f);
	// At a constant rate the step is 50 * 0.1 = 5 degrees, whatever the remaining distance.
	EXPECT_NEAR(Stepped.Yaw, 175.f, 1e-3f);
	// One second at 50 degrees covers both the 10 degrees of pitch and the 20 of yaw, so both axes
	// arrive in this call.
	const FRotator Arrived = FMath::RInterpConstantTo(Current, FRotator(10.f, -170.f, 0.f), 1.f, 50.f);
	EXPECT_TRUE(Arrived.Equals(FRotator(10.f, -170.f, 0.f)));
	// The yaw passes 180 on its way from 170, so these two bounds check that it is brought back
	// into the range above -180 and up to 180.
	EXPECT_LE(Arrived.Yaw, 180.f);
	EXPECT_GT(Arrived.Yaw, -180.f);

	const FQuat QA = FRotator(0.f, 0.f, 0.f).Quaternion();
	const FQuat QB = FRotator(0.f, 90.f, 0.f).Quaternion();
	EXPECT_EQ(FMath::QInterpTo(QA, QB, 0.1f, 0.f), QB);
	// The fraction is 0.25 * 2 = 0.5, which puts the result halfway between yaw 0 and 90.
	EXPECT_TRUE(FMath::QInterpTo(QA, QB, 0.25f, 2.f).Equals(FRotator(0.f, 45.f, 0.f).Quaternion(), 1e-5f));
}

TEST(MathUtility, GeometryHelpers)
{
	// The normal has length 5 on purpose. Used without normalising, it would give a Z of -1 + 2 *
	// 5 * 5 = 49 instead of 1.
	EXPECT_TRUE(VectorNear(FMath::GetReflectionVector(FVector(1.f, 0.f, -1.f), FVector(0.f, 0.f, 5.f)), FVector(1.f, 0.f, 1.f), 1e-6f));
	EXPECT_TRUE(VectorNear(FMath::LinePlaneIntersection(FVector(0.f, 0.f, 10.f), FVector(0.f, 0.f, -10.f), FVector(0.f, 0.f, 2.f), FVector(0.f, 0.f, 1.f)), FVector(0.f, 0.f, 2.f), 1e-5f));

	FVector Closest;
	// The direction has length 2, so the distance is right only if that length is divided out. The
	// call also fills Closest, which the next check reads, so the two lines must keep this order.
	EXPECT_NEAR(FMath::PointDistToLine(FVector(5.f, 3.f, 0.f), FVector(2.f, 0.f, 0.f), FVector(0.f, 0.f, 0.f), Closest), 3.f, 1e-6f);
	EXPECT_TRUE(VectorNear(Closest, FVector(5.f, 0.f, 0.f), 1e-6f));

	const FVector Start(0.f, 0.f, 0.f);
	const FVector End(10.f, 0.f, 0.f);
	// Points whose projection falls before or after the segment give the end point itself, hence
	// the exact comparison; a projection between the ends is compared with a tolerance.
	EXPECT_EQ(FMath::ClosestPointOnSegment(FVector(-5.f, 1.f, 0.f), Start, End), Start);
	EXPECT_EQ(FMath::ClosestPointOnSegment(FVector(15.f, 1.f, 0.f), Start, End), End);
	EXPECT_TRUE(VectorNear(FMath::ClosestPointOnSegment(FVector(4.f, 1.f, 0.f), Start, End), FVector(4.f, 0.f, 0.f), 1e-6f));

	// Lerp on rotators goes the short way; on vectors it is component-wise.
	EXPECT_NEAR(FMath::Lerp(FRotator(0.f, 170.f, 0.f), FRotator(0.f, -170.f, 0.f), 0.5f).Yaw, 180.f, 1e-3f);
	EXPECT_TRUE(VectorNear(FMath::Lerp(Start, End, 0.25f), FVector(2.5f, 0.f, 0.f), 1e-6f));
}
