/*
 * Checks FTransform composition, inversion, relative transforms, blending and conversion to and
 * from matrices, with mirrored and collapsed scales included. A shared table of child and parent
 * pairs feeds the first three tests, which compare the composed transform with applying child and
 * then parent by hand. Results are mostly judged by where they send points and axes, because with
 * mirroring the same mapping can be stored as different rotations and scale signs. Separate tests
 * cover scales near zero and the accessors.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
	::testing::AssertionResult VectorNear(const FVector& Actual, const FVector& Expected, float Tolerance = 1e-3f)
	{
		if (Actual.Equals(Expected, Tolerance))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << "got " << *Actual.ToString() << ", expected " << *Expected.ToString();
	}

	::testing::AssertionResult MapsPointsAlike(const FTransform& Actual, const FTransform& Expected)
	{
		// The origin fixes the translation and the three unit points fix the rotation and scale,
		// which together determine the whole mapping; the last point is a general check.
		const FVector Points[] = { FVector(0.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(0.f, 0.f, 1.f), FVector(13.f, -7.f, 22.f) };
		for (const FVector& P : Points)
		{
			const FVector A = Actual.TransformPosition(P);
			const FVector B = Expected.TransformPosition(P);
			if (!A.Equals(B, 1e-3f))
			{
				return ::testing::AssertionFailure() << "point " << *P.ToString() << " maps to " << *A.ToString() << ", expected " << *B.ToString();
			}
		}
		return ::testing::AssertionSuccess();
	}

	bool Finite(const FTransform& T)
	{
		return !T.ContainsNaN();
	}

	/** Parent and child pairs whose product is exactly a scale-rotate-translate: the parent's scale is uniform in size. */
	struct FPair
	{
		const char* Name;
		FTransform Child;
		FTransform Parent;
	};

	// Tests below refer to entries 0, 1 and 2 by index, so new pairs belong at the end. Uneven
	// scale in a parent over a rotated child would produce shear, which a transform cannot store;
	// children may have uneven scale.
	const FPair Pairs[] = {
		{ "translation under yaw", FTransform(FVector(100.f, 0.f, 0.f)), FTransform(FRotator(0.f, 90.f, 0.f), FVector(0.f, 0.f, 50.f)) },
		{ "scaled child under scaled parent", FTransform(FRotator(30.f, 0.f, 0.f), FVector(10.f, 20.f, 30.f), FVector(1.f, 2.f, 3.f)),
			FTransform(FRotator(10.f, 45.f, -20.f), FVector(-5.f, 7.f, 100.f), FVector(2.f)) },
		{ "parent mirrored in Y", FTransform(FRotator(0.f, 90.f, 0.f), FVector(10.f, 20.f, 0.f)), FTransform(FRotator::ZeroRotator, FVector::ZeroVector, FVector(1.f, -1.f, 1.f)) },
		{ "rotated parent mirrored in X", FTransform(FRotator(20.f, 40.f, 60.f), FVector(5.f, -3.f, 8.f), FVector(1.f, 2.f, 1.f)),
			FTransform(FRotator(0.f, 30.f, 0.f), FVector(1.f, 2.f, 3.f), FVector(-1.5f, 1.5f, 1.5f)) },
		{ "mirrored child", FTransform(FRotator(0.f, -60.f, 15.f), FVector(4.f, 0.f, 1.f), FVector(1.f, 1.f, -2.f)), FTransform(FRotator(5.f, 10.f, 0.f), FVector(0.f, 9.f, 0.f)) },
	};
}

TEST(MathTransform, ProductAppliesTheLeftOperandFirst)
{
	for (const FPair& Pair : Pairs)
	{
		const FTransform World = Pair.Child * Pair.Parent;
		EXPECT_FALSE(World.ContainsNaN()) << Pair.Name;
		const FVector Points[] = { FVector(0.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(0.f, 0.f, 1.f), FVector(13.f, -7.f, 22.f) };
		for (const FVector& P : Points)
		{
			EXPECT_TRUE(VectorNear(World.TransformPosition(P), Pair.Parent.TransformPosition(Pair.Child.TransformPosition(P)))) << Pair.Name;
		}
		// The matrix product uses the same order as the transform product: child on the left,
		// parent on the right.
		EXPECT_TRUE(World.ToMatrixWithScale().Equals(Pair.Child.ToMatrixWithScale() * Pair.Parent.ToMatrixWithScale(), 1e-3f)) << Pair.Name;
		EXPECT_TRUE(World.GetRotation().IsNormalized()) << Pair.Name;
	}
	// Yaw 90 takes (100, 0, 0) to (0, 100, 0), then the parent's translation adds 50 in Z.
	EXPECT_TRUE(VectorNear((Pairs[0].Child * Pairs[0].Parent).GetLocation(), FVector(0.f, 100.f, 50.f)));

	// The quaternion inside follows its own rule: parent * child.
	const FTransform World = Pairs[1].Child * Pairs[1].Parent;
	// This pair has positive scales throughout. The plain quaternion product would not account for
	// a mirrored axis.
	EXPECT_TRUE(World.GetRotation().Equals(Pairs[1].Parent.GetRotation() * Pairs[1].Child.GetRotation(), 1e-5f));
	EXPECT_TRUE(World.TransformRotation(FQuat::Identity).Equals(World.GetRotation()));
}

TEST(MathTransform, MirroredParentKeepsTheChildsForwardWhereTheMirrorPutsIt)
{
	for (const FPair& Pair : Pairs)
	{
		const FTransform World = Pair.Child * Pair.Parent;
		for (EAxis::Type Axis : { EAxis::X, EAxis::Y, EAxis::Z })
		{
			const FVector LocalAxis = FMatrix::Identity.GetScaledAxis(Axis);
			// The expected axis comes from sending the local axis through child and then parent,
			// without using the product under test.
			const FVector Geometric = Pair.Parent.TransformVector(Pair.Child.TransformVector(LocalAxis));
			EXPECT_TRUE(VectorNear(World.GetScaledAxis(Axis), Geometric)) << Pair.Name << " axis " << int(Axis);
		}
	}

	// Yaw 90 points the child along +Y; mirroring Y sends that forward to -Y, and the rotation itself says so.
	const FTransform World = Pairs[2].Child * Pairs[2].Parent;
	// Checked on the axis and again on the quaternion, since a flip kept just in the scale would
	// leave the rotation facing +Y.
	EXPECT_TRUE(VectorNear(World.GetUnitAxis(EAxis::X), FVector(0.f, -1.f, 0.f)));
	EXPECT_TRUE(VectorNear(World.GetRotation().GetForwardVector(), FVector(0.f, -1.f, 0.f)));
	EXPECT_TRUE(VectorNear(World.GetLocation(), FVector(10.f, -20.f, 0.f)));

	// Relative to the mirrored parent the child comes back unchanged.
	EXPECT_TRUE(World.GetRelativeTransform(Pairs[2].Parent).Equals(Pairs[2].Child, 1e-4f)) << *World.GetRelativeTransform(Pairs[2].Parent).ToString();
}

TEST(MathTransform, InverseAndRelativeTransformsUndoEachOther)
{
	for (const FPair& Pair : Pairs)
	{
		const FTransform World = Pair.Child * Pair.Parent;

		// GetRelativeTransform(Other) is this * Other^-1: composing with Other again gives this back.
		const FTransform Relative = World.GetRelativeTransform(Pair.Parent);
		EXPECT_TRUE(MapsPointsAlike(Relative, Pair.Child)) << Pair.Name;
		EXPECT_TRUE(MapsPointsAlike(Relative * Pair.Parent, World)) << Pair.Name;

		// GetRelativeTransformReverse(Other) is this^-1 * Other; Inverse is exact where the scale is uniform in size.
		const bool bWorldUniform = World.GetScale3D().GetAbs().IsUniform();
		if (bWorldUniform)
		{
			// Parent * (Parent^-1 * World) cancels to World.
			EXPECT_TRUE(MapsPointsAlike(Pair.Parent * Pair.Parent.GetRelativeTransformReverse(World), World)) << Pair.Name;
		}

		for (const FTransform& T : { Pair.Parent, World })
		{
			const FVector P(3.f, -40.f, 12.f);
			// A single inverse transform must apply its scale before its rotation, but undoing an
			// uneven scale needs it after the rotation, so the inverse is tested for uniform sizes
			// alone.
			if (T.GetScale3D().GetAbs().IsUniform())
			{
				EXPECT_TRUE(MapsPointsAlike(T * T.Inverse(), FTransform::Identity)) << Pair.Name;
				EXPECT_TRUE(MapsPointsAlike(T.Inverse() * T, FTransform::Identity)) << Pair.Name;
				EXPECT_TRUE(VectorNear(T.Inverse().TransformPosition(T.TransformPosition(P)), P)) << Pair.Name;
			}
			// Point and vector mapping can undo the steps one at a time, translation, rotation,
			// then scale, so it holds for uneven scales too.
			EXPECT_TRUE(VectorNear(T.InverseTransformPosition(T.TransformPosition(P)), P)) << Pair.Name;
			EXPECT_TRUE(VectorNear(T.InverseTransformVector(T.TransformVector(P)), P)) << Pair.Name;
			// The variants without scale must pair with each other: mixing one with a scaled call
			// would not return the start point.
			EXPECT_TRUE(VectorNear(T.InverseTransformPositionNoScale(T.TransformPositionNoScale(P)), P)) << Pair.Name;
			EXPECT_TRUE(T.InverseTransformRotation(T.TransformRotation(FQuat(FVector(0.f, 0.f, 1.f), 0.5f))).Equals(FQuat(FVector(0.f, 0.f, 1.f), 0.5f), 1e-5f));
		}
	}

	// Non-uniform scale: the inverse point mapping stays exact.
	const FTransform Stretched(FRotator(15.f, 25.f, 35.f), FVector(1.f, 2.f, 3.f), FVector(1.f, 4.f, 0.5f));
	EXPECT_TRUE(VectorNear(Stretched.InverseTransformPosition(Stretched.TransformPosition(FVector(7.f, 8.f, 9.f))), FVector(7.f, 8.f, 9.f)));
}

TEST(MathTransform, NearZeroScaleInvertsToZeroWithoutNaN)
{
	// Covers exact zero, a value below SMALL_NUMBER, a mirrored axis beside a flat one, and a full
	// collapse to a point.
	const FVector Scales[] = { FVector(0.f, 1.f, 1.f), FVector(1e-9f, 2.f, 2.f), FVector(-1.f, 0.f, 1.f), FVector(0.f, 0.f, 0.f) };
	const FTransform Other(FRotator(10.f, 20.f, 30.f), FVector(5.f, 5.f, 5.f), FVector(2.f));
	for (const FVector& Scale : Scales)
	{
		const FTransform T(FRotator(0.f, 45.f, 10.f), FVector(10.f, -20.f, 30.f), Scale);
		const FTransform Inverse = T.Inverse();
		EXPECT_TRUE(Finite(Inverse)) << *Scale.ToString();
		for (EAxis::Type Axis : { EAxis::X, EAxis::Y, EAxis::Z })
		{
			if (FMath::Abs(Scale.GetComponentForAxis(Axis)) <= SMALL_NUMBER)
			{
				// A flattened axis cannot be recovered, so its inverse scale is exactly 0 in place
				// of a division by zero.
				EXPECT_EQ(Inverse.GetScale3D().GetComponentForAxis(Axis), 0.f) << *Scale.ToString();
			}
		}
		EXPECT_FALSE(T.InverseTransformPosition(FVector(1.f, 2.f, 3.f)).ContainsNaN());
		EXPECT_FALSE(T.InverseTransformVector(FVector(1.f, 2.f, 3.f)).ContainsNaN());
		// A relative transform divides by the scale of its argument, so here the collapsed one is
		// the divisor; in the next line it is the one being expressed.
		EXPECT_TRUE(Finite(Other.GetRelativeTransform(T))) << *Scale.ToString();
		EXPECT_TRUE(Finite(T.GetRelativeTransform(Other))) << *Scale.ToString();
		EXPECT_TRUE(Finite(T * Other)) << *Scale.ToString();
		EXPECT_TRUE(Finite(Other * T)) << *Scale.ToString();
		EXPECT_TRUE(Finite(T * FTransform(FQuat::Identity, FVector::ZeroVector, FVector(-1.f, 1.f, 1.f)))) << *Scale.ToString();
	}
	// Each axis is handled by itself and keeps its sign: 4 gives 0.25, -2 gives -0.5, and the tiny
	// middle value gives 0.
	EXPECT_EQ(FTransform::GetSafeScaleReciprocal(FVector(4.f, -1e-9f, -2.f)), FVector(0.25f, 0.f, -0.5f));
}

TEST(MathTransform, MatricesBlendsAndAccessors)
{
	// A mirroring matrix decomposes into a negative scale and rebuilds the same matrix.
	const FMatrix Mirror = FScaleMatrix(FVector(1.f, -2.f, 3.f)) * FRotationTranslationMatrix(FRotator(10.f, 20.f, 30.f), FVector(4.f, 5.f, 6.f));
	const FTransform FromMatrix(Mirror);
	EXPECT_TRUE(FromMatrix.ToMatrixWithScale().Equals(Mirror, 1e-4f));
	// A matrix does not record which axis was mirrored, since a rotation can move the flip to
	// another axis. So just the sign of the product is checked, not that Y is the negative one.
	EXPECT_LT(FromMatrix.GetScale3D().X * FromMatrix.GetScale3D().Y * FromMatrix.GetScale3D().Z, 0.f);

	const FTransform T(FRotator(0.f, 90.f, 0.f), FVector(1.f, 2.f, 3.f), FVector(2.f, 3.f, 4.f));
	EXPECT_TRUE(VectorNear(T.GetUnitAxis(EAxis::X), FVector(0.f, 1.f, 0.f)));
	// Yaw 90 turns Y to -X, and the Y scale of 3 gives the length.
	EXPECT_TRUE(VectorNear(T.GetScaledAxis(EAxis::Y), FVector(-3.f, 0.f, 0.f)));
	EXPECT_TRUE(T.ToMatrixNoScale().GetScaleVector().Equals(FVector(1.f), 1e-5f));
	EXPECT_TRUE(VectorNear(T.ToMatrixWithScale().TransformPosition(FVector(1.f, 1.f, 1.f)), T.TransformPosition(FVector(1.f, 1.f, 1.f))));
	EXPECT_TRUE(T.Rotator().Equals(FRotator(0.f, 90.f, 0.f)));

	const FTransform A(FRotator(0.f, 0.f, 0.f), FVector(0.f, 0.f, 0.f), FVector(1.f));
	const FTransform B(FRotator(0.f, 90.f, 0.f), FVector(10.f, 0.f, 0.f), FVector(3.f));
	EXPECT_TRUE(FTransform::Blend(A, B, 0.f).Equals(A));
	EXPECT_TRUE(FTransform::Blend(A, B, 1.f).Equals(B));
	// Halfway the location is 5, the scale (1 + 3) / 2 = 2, and the yaw 45 degrees.
	const FTransform Mid = FTransform::Blend(A, B, 0.5f);
	EXPECT_TRUE(VectorNear(Mid.GetLocation(), FVector(5.f, 0.f, 0.f)));
	EXPECT_TRUE(VectorNear(Mid.GetScale3D(), FVector(2.f)));
	EXPECT_TRUE(Mid.Rotator().Equals(FRotator(0.f, 45.f, 0.f), 1e-3f));
	FTransform Blended = A;
	// The in-place form changes its own transform, so it works on a copy and leaves A intact.
	Blended.BlendWith(B, 0.5f);
	EXPECT_TRUE(Blended.Equals(Mid));
}
