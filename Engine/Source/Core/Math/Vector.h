#pragma once

// A three-component float vector: positions and directions in centimetres, X forward, Y right, Z up.

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"

struct FVector
{
	float X;
	float Y;
	float Z;

	// Constants
	/** (0, 0, 0). */
	static const FVector ZeroVector;
	/** (1, 1, 1). */
	static const FVector OneVector;
	/** (0, 0, 1). */
	static const FVector UpVector;
	/** (0, 0, -1). */
	static const FVector DownVector;
	/** (1, 0, 0). */
	static const FVector ForwardVector;
	/** (-1, 0, 0). */
	static const FVector BackwardVector;
	/** (0, 1, 0). */
	static const FVector RightVector;
	/** (0, -1, 0). */
	static const FVector LeftVector;

	// Construction
	/** Zero vector. */
	constexpr FVector() : X(0.f), Y(0.f), Z(0.f) {}
	constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
	/** All three components set to InF. */
	explicit constexpr FVector(float InF) : X(InF), Y(InF), Z(InF) {}
	/** Zero vector. */
	explicit constexpr FVector(EForceInit) : X(0.f), Y(0.f), Z(0.f) {}
	/** A 2D vector with a height. */
	constexpr FVector(const FVector2D V, float InZ) : X(V.X), Y(V.Y), Z(InZ) {}
	/** R, G, B of a colour. */
	explicit FVector(const FLinearColor& InColor);
	/** An integer vector as floats. */
	explicit FVector(const FIntVector& InVector);
	/** An integer point as floats, Z zero. */
	explicit FVector(const FIntPoint& InPoint);

	// Arithmetic
	FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	/** Component-wise product. */
	FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	/** Component-wise quotient. */
	FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }
	FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	FVector operator/(float Scale) const
	{
		const float RScale = 1.f / Scale;
		return FVector(X * RScale, Y * RScale, Z * RScale);
	}
	/** Adds Bias to each component. */
	FVector operator+(float Bias) const { return FVector(X + Bias, Y + Bias, Z + Bias); }
	/** Subtracts Bias from each component. */
	FVector operator-(float Bias) const { return FVector(X - Bias, Y - Bias, Z - Bias); }
	FVector operator-() const { return FVector(-X, -Y, -Z); }
	FVector& operator+=(const FVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
	FVector& operator-=(const FVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
	FVector& operator*=(const FVector& V) { X *= V.X; Y *= V.Y; Z *= V.Z; return *this; }
	FVector& operator/=(const FVector& V) { X /= V.X; Y /= V.Y; Z /= V.Z; return *this; }
	FVector& operator*=(float Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }
	FVector& operator/=(float V)
	{
		const float RV = 1.f / V;
		X *= RV;
		Y *= RV;
		Z *= RV;
		return *this;
	}
	/** Dot product. */
	float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
	/** Cross product. */
	FVector operator^(const FVector& V) const { return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X); }
	/** Exact comparison. */
	bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	bool operator!=(const FVector& V) const { return X != V.X || Y != V.Y || Z != V.Z; }
	/** Component by index 0, 1 or 2. */
	float& operator[](int32 Index);
	float operator[](int32 Index) const;

	// Static helpers
	static float DotProduct(const FVector& A, const FVector& B) { return A | B; }
	static FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
	static float DistSquared(const FVector& A, const FVector& B) { return (B - A).SizeSquared(); }
	static float Dist(const FVector& A, const FVector& B) { return FMath::Sqrt(DistSquared(A, B)); }
	static float Distance(const FVector& A, const FVector& B) { return Dist(A, B); }
	/** Squared distance in the XY plane. */
	static float DistSquaredXY(const FVector& A, const FVector& B) { return FMath::Square(B.X - A.X) + FMath::Square(B.Y - A.Y); }
	static float DistSquared2D(const FVector& A, const FVector& B) { return DistSquaredXY(A, B); }
	/** Distance in the XY plane. */
	static float DistXY(const FVector& A, const FVector& B) { return FMath::Sqrt(DistSquaredXY(A, B)); }
	static float Dist2D(const FVector& A, const FVector& B) { return DistXY(A, B); }
	/** Point projected onto the plane through PlaneBase with unit PlaneNormal. */
	static FVector PointPlaneProject(const FVector& Point, const FVector& PlaneBase, const FVector& PlaneNormal);
	/** V with its component along unit PlaneNormal removed. */
	static FVector VectorPlaneProject(const FVector& V, const FVector& PlaneNormal);
	/** Signed distance of Point from the plane through PlaneBase with unit PlaneNormal. */
	static float PointPlaneDist(const FVector& Point, const FVector& PlaneBase, const FVector& PlaneNormal);
	/** Two unit normals within THRESH_NORMALS_ARE_PARALLEL of parallel (either way). */
	static bool Parallel(const FVector& Normal1, const FVector& Normal2, float ParallelCosineThreshold = THRESH_NORMALS_ARE_PARALLEL);
	/** Two unit normals within THRESH_NORMALS_ARE_ORTHOGONAL of perpendicular. */
	static bool Orthogonal(const FVector& Normal1, const FVector& Normal2, float OrthogonalCosineThreshold = THRESH_NORMALS_ARE_ORTHOGONAL);

	// Length
	float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
	float SizeSquared() const { return X * X + Y * Y + Z * Z; }
	/** Length in the XY plane. */
	float Size2D() const { return FMath::Sqrt(X * X + Y * Y); }
	float SizeSquared2D() const { return X * X + Y * Y; }

	// Direction
	/** Unit vector; a squared length of exactly 1 returns this unchanged, one below Tolerance returns zero. */
	FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const;
	/** Unit vector of the XY part with Z zero, by the rules of GetSafeNormal. */
	FVector GetSafeNormal2D(float Tolerance = SMALL_NUMBER) const;
	/** Unit vector without any check; a zero vector gives NaN. */
	FVector GetUnsafeNormal() const;
	/** Normalises in place when the squared length is above Tolerance; returns whether it did. */
	bool Normalize(float Tolerance = SMALL_NUMBER);
	/** Squared length within THRESH_VECTOR_NORMALIZED of 1. */
	bool IsNormalized() const;
	/** Direction and length in one call; a zero vector gives zero and 0. */
	void ToDirectionAndLength(FVector& OutDir, float& OutLength) const;

	// Comparison
	/** Each component within Tolerance of zero. */
	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance; }
	bool IsZero() const { return X == 0.f && Y == 0.f && Z == 0.f; }
	/** Each component within Tolerance of V's. */
	bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}
	/** All components within Tolerance of each other. */
	bool AllComponentsEqual(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
	}
	/** Same as AllComponentsEqual. */
	bool IsUniform(float Tolerance = KINDA_SMALL_NUMBER) const { return AllComponentsEqual(Tolerance); }
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

	// Orientation
	/** (Pitch, Yaw, 0) in degrees that points X along this vector: (atan2(Z, Size2D), atan2(Y, X), 0). */
	FRotator Rotation() const;
	/** Same as Rotation. */
	FRotator ToOrientationRotator() const;
	/** The quaternion of Rotation. */
	FQuat ToOrientationQuat() const;
	/** This vector turned AngleDeg degrees about Axis, which is used as given (not normalised). */
	FVector RotateAngleAxis(float AngleDeg, const FVector& Axis) const;
	/** Angle in radians of the XY direction from +X, positive toward +Y. */
	float HeadingAngle() const;
	/** Cosine of the angle between this and B in the XY plane. */
	float CosineAngle2D(FVector B) const;

	// Shaping
	/** Shortened to MaxSize if longer; a MaxSize below 1e-4 gives zero. */
	FVector GetClampedToMaxSize(float MaxSize) const;
	/** Length clamped to [Min, Max], keeping the direction. */
	FVector GetClampedToSize(float Min, float Max) const;
	/** XY length shortened to MaxSize if longer, Z kept. */
	FVector GetClampedToMaxSize2D(float MaxSize) const;
	/** Each component clamped to [-Radius, Radius]. */
	FVector BoundToCube(float Radius) const;
	/** Each component as its sign: 1 for zero or positive, -1 for negative. */
	FVector GetSignVector() const;
	FVector GetAbs() const { return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	/** The largest component. */
	float GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
	/** The smallest component. */
	float GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
	/** The largest component magnitude. */
	float GetAbsMax() const { return FMath::Max(FMath::Max(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
	/** The smallest component magnitude. */
	float GetAbsMin() const { return FMath::Min(FMath::Min(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
	/** Component-wise minimum with Other. */
	FVector ComponentMin(const FVector& Other) const { return FVector(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y), FMath::Min(Z, Other.Z)); }
	/** Component-wise maximum with Other. */
	FVector ComponentMax(const FVector& Other) const { return FVector(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y), FMath::Max(Z, Other.Z)); }
	/** 1 / each component; zero components give BIG_NUMBER. */
	FVector Reciprocal() const;
	/** The component along Axis (X for None). */
	float GetComponentForAxis(EAxis::Type Axis) const;
	/** Sets the component along Axis; None does nothing. */
	void SetComponentForAxis(EAxis::Type Axis, float Component);

	// Projection
	/** Projection onto A, which need not be unit length. */
	FVector ProjectOnTo(const FVector& A) const;
	/** Projection onto the unit vector Normal. */
	FVector ProjectOnToNormal(const FVector& Normal) const;
	/** Mirrored about the plane with unit MirrorNormal. */
	FVector MirrorByVector(const FVector& MirrorNormal) const;

	/** "X=%3.3f Y=%3.3f Z=%3.3f". */
	FString ToString() const;
};

inline FVector operator*(float Scale, const FVector& V) { return V * Scale; }

uint32 GetTypeHash(const FVector& V);
