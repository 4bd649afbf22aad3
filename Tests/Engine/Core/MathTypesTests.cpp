/*
 * Checks boxes, colours, text forms, integer vectors and hashes through the results they give. The
 * four tests share no state, so they can run in any order. Inside the first one the order does
 * matter: a single box grows point by point and is then used to fill an empty one. Rotated and
 * blended values are compared with a tolerance, since rounding may move their last digits.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(MathTypes, BoxGrowsFromEmptyAndMeasuresHalfExtents)
{
	FBox Box(ForceInit);
	EXPECT_FALSE(Box.IsValid);
	Box += FVector(1.f, 2.f, 3.f);
	EXPECT_TRUE(Box.IsValid);
	EXPECT_EQ(Box.Min, FVector(1.f, 2.f, 3.f));
	EXPECT_EQ(Box.Max, FVector(1.f, 2.f, 3.f));
	// The new point lowers Min.X to -1 and raises Max.Y to 6; the old point still supplies Max.X
	// and Min.Y, so neither input is a corner.
	Box += FVector(-1.f, 6.f, 3.f);
	EXPECT_EQ(Box.Min, FVector(-1.f, 2.f, 3.f));
	EXPECT_EQ(Box.Max, FVector(1.f, 6.f, 3.f));

	// An empty box adds nothing; adding to an empty box copies.
	FBox Empty(ForceInit);
	EXPECT_EQ(Box + Empty, Box);
	Empty += Box;
	EXPECT_EQ(Empty, Box);

	// The arguments are centre and half extent: X runs from 10 - 2 = 8 to 10 + 2 = 12, giving a
	// size of 4.
	const FBox Built = FBox::BuildAABB(FVector(10.f, 0.f, 0.f), FVector(2.f, 3.f, 4.f));
	EXPECT_EQ(Built.GetCenter(), FVector(10.f, 0.f, 0.f));
	EXPECT_EQ(Built.GetExtent(), FVector(2.f, 3.f, 4.f));
	EXPECT_EQ(Built.GetSize(), FVector(4.f, 6.f, 8.f));
	EXPECT_EQ(Built.GetVolume(), 4.f * 6.f * 8.f);
	EXPECT_EQ(FBox(TArray<FVector>{ FVector(0.f, 0.f, 0.f), FVector(2.f, -2.f, 1.f) }), FBox(FVector(0.f, -2.f, 0.f), FVector(2.f, 0.f, 1.f)));
	EXPECT_FALSE(FBox(TArray<FVector>()).IsValid);
}

TEST(MathTypes, BoxInsideIntersectAndTransform)
{
	const FBox Box(FVector(0.f, 0.f, 0.f), FVector(10.f, 10.f, 10.f));
	struct FCase
	{
		FVector Point;
		bool bInside;
		bool bInsideOrOn;
	};
	// A point on a face or corner counts as on the box but not as inside it.
	const FCase Cases[] = {
		{ FVector(5.f, 5.f, 5.f), true, true },
		{ FVector(10.f, 5.f, 5.f), false, true },
		{ FVector(0.f, 0.f, 0.f), false, true },
		{ FVector(10.01f, 5.f, 5.f), false, false },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Box.IsInside(Case.Point), Case.bInside) << *Case.Point.ToString();
		EXPECT_EQ(Box.IsInsideOrOn(Case.Point), Case.bInsideOrOn) << *Case.Point.ToString();
	}
	// Boxes that share just the face X = 10 intersect; a gap of 0.5 separates them.
	EXPECT_TRUE(Box.Intersect(FBox(FVector(10.f, 0.f, 0.f), FVector(20.f, 1.f, 1.f))));
	EXPECT_FALSE(Box.Intersect(FBox(FVector(10.5f, 0.f, 0.f), FVector(20.f, 1.f, 1.f))));
	EXPECT_EQ(Box.ExpandBy(1.f), FBox(FVector(-1.f), FVector(11.f)));
	EXPECT_EQ(Box.ShiftBy(FVector(1.f, 2.f, 3.f)), FBox(FVector(1.f, 2.f, 3.f), FVector(11.f, 12.f, 13.f)));

	// Yaw 90 about the origin, then a shift: the bounds of the turned corners.
	const FBox Turned = FBox(FVector(0.f, 0.f, 0.f), FVector(4.f, 2.f, 1.f)).TransformBy(FTransform(FRotator(0.f, 90.f, 0.f), FVector(100.f, 0.f, 0.f), FVector(2.f)));
	// Scale comes first, making the far corner (8, 4, 2). The turn maps (x, y) to (-y, x), so X
	// spans -4 to 0 and Y spans 0 to 8; the shift then moves X to 96 to 100.
	EXPECT_TRUE(Turned.Min.Equals(FVector(96.f, 0.f, 0.f), 1e-4f)) << *Turned.ToString();
	EXPECT_TRUE(Turned.Max.Equals(FVector(100.f, 8.f, 2.f), 1e-4f)) << *Turned.ToString();
	EXPECT_FALSE(FBox(ForceInit).TransformBy(FTransform::Identity).IsValid);
}

TEST(MathTypes, ColoursConvertBetweenSrgbAndLinear)
{
	const FColor Orange(255, 128, 0, 51);
	const FLinearColor Linear(Orange);
	EXPECT_FLOAT_EQ(Linear.R, 1.f);
	EXPECT_NEAR(Linear.G, 0.2158605f, 1e-6f);
	EXPECT_FLOAT_EQ(Linear.B, 0.f);
	// Alpha skips the sRGB curve: 51 / 255 = 0.2.
	EXPECT_FLOAT_EQ(Linear.A, 0.2f);
	EXPECT_EQ(Linear.ToFColor(true), Orange);

	const FLinearColor Raw = Orange.ReinterpretAsLinear();
	EXPECT_FLOAT_EQ(Raw.G, 128.f / 255.f);
	EXPECT_EQ(Raw.ToFColor(false), Orange);
	// Out-of-range channels are clamped, and 0.5 * 255 = 127.5 is cut to 127, not rounded up.
	EXPECT_EQ(FLinearColor(2.f, -1.f, 0.5f, 1.f).ToFColor(false), FColor(255, 0, 127, 255));

	EXPECT_EQ(FLinearColor(FColor::White), FLinearColor::White);
	EXPECT_EQ(FLinearColor::White.ToString(), FString("(R=1.000000,G=1.000000,B=1.000000,A=1.000000)"));
	EXPECT_EQ(FColor::Red.ToString(), FString("(R=255,G=0,B=0,A=255)"));

	// HSV blending goes round the hue circle the short way: red to magenta passes through rose, not green.
	const FLinearColor Blend = FLinearColor::LerpUsingHSV(FLinearColor::Red, FLinearColor(1.f, 0.f, 1.f), 0.5f);
	// Red is hue 360 and magenta 300, so halfway is 330.
	EXPECT_TRUE(Blend.Equals(FLinearColor(1.f, 0.f, 0.5f), 1e-4f)) << *Blend.ToString();
}

TEST(MathTypes, TextFormsAndIntegerVectors)
{
	EXPECT_EQ(FVector(1.f, -2.5f, 1000.f).ToString(), FString("X=1.000 Y=-2.500 Z=1000.000"));
	EXPECT_EQ(FVector2D(0.5f, 2.f).ToString(), FString("X=0.500 Y=2.000"));
	EXPECT_EQ(FRotator(1.f, 2.f, 3.f).ToString(), FString("P=1.000000 Y=2.000000 R=3.000000"));

	EXPECT_EQ(FIntPoint(1, 2) + FIntPoint(3, 4), FIntPoint(4, 6));
	EXPECT_EQ(FIntVector(1, 2, 3) - FIntVector(1, 1, 1), FIntVector(0, 1, 2));
	// Conversion cuts toward zero; a floor would turn -1.9 into -2.
	EXPECT_EQ(FIntVector(FVector(1.9f, -1.9f, 0.f)), FIntVector(1, -1, 0));
	EXPECT_EQ(FIntPoint(3, 4).Size(), 5);
	EXPECT_EQ(FIntVector(1, 2, 3).ToString(), FString("X=1 Y=2 Z=3"));

	// Equal vectors hash alike, +0 and -0 included.
	EXPECT_EQ(GetTypeHash(FVector(0.f, 1.f, 2.f)), GetTypeHash(FVector(-0.f, 1.f, 2.f)));
	EXPECT_NE(GetTypeHash(FVector(0.f, 1.f, 2.f)), GetTypeHash(FVector(0.f, 2.f, 1.f)));
}
