#pragma once

// Colours: FLinearColor holds linear floats, FColor 8-bit sRGB channels. The two convert into each other, so they share
// this header.

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"

struct FLinearColor
{
	float R;
	float G;
	float B;
	float A;

	// Constants
	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;

	// Construction
	/** Transparent black. */
	constexpr FLinearColor() : R(0.f), G(0.f), B(0.f), A(0.f) {}
	/** Transparent black. */
	explicit constexpr FLinearColor(EForceInit) : R(0.f), G(0.f), B(0.f), A(0.f) {}
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	/** An sRGB colour converted to linear; alpha is divided by 255. */
	FLinearColor(const FColor& Color);
	/** X, Y, Z as R, G, B, opaque. */
	explicit FLinearColor(const FVector& Vector);
	/** An sRGB colour converted to linear. */
	static FLinearColor FromSRGBColor(const FColor& Color);

	// Arithmetic, per channel including alpha
	FLinearColor operator+(const FLinearColor& C) const { return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A); }
	FLinearColor operator-(const FLinearColor& C) const { return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A); }
	FLinearColor operator*(const FLinearColor& C) const { return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A); }
	FLinearColor operator/(const FLinearColor& C) const { return FLinearColor(R / C.R, G / C.G, B / C.B, A / C.A); }
	FLinearColor operator*(float Scalar) const { return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar); }
	FLinearColor operator/(float Scalar) const
	{
		const float Inv = 1.f / Scalar;
		return FLinearColor(R * Inv, G * Inv, B * Inv, A * Inv);
	}
	FLinearColor& operator+=(const FLinearColor& C) { R += C.R; G += C.G; B += C.B; A += C.A; return *this; }
	FLinearColor& operator-=(const FLinearColor& C) { R -= C.R; G -= C.G; B -= C.B; A -= C.A; return *this; }
	FLinearColor& operator*=(const FLinearColor& C) { R *= C.R; G *= C.G; B *= C.B; A *= C.A; return *this; }
	FLinearColor& operator*=(float Scalar) { R *= Scalar; G *= Scalar; B *= Scalar; A *= Scalar; return *this; }
	FLinearColor& operator/=(float Scalar)
	{
		const float Inv = 1.f / Scalar;
		R *= Inv;
		G *= Inv;
		B *= Inv;
		A *= Inv;
		return *this;
	}
	/** Exact comparison. */
	bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	bool operator!=(const FLinearColor& C) const { return !(*this == C); }
	/** Every channel within Tolerance. */
	bool Equals(const FLinearColor& C, float Tolerance = KINDA_SMALL_NUMBER) const;

	// Conversion
	/** Quantised to 8 bits per channel, through the sRGB curve when bSRGB. */
	FColor ToFColor(bool bSRGB) const;
	/** Quantised to 8 bits per channel without a curve. */
	FColor Quantize() const;
	/** (Hue in degrees, saturation, value, alpha) packed into R, G, B, A. */
	FLinearColor LinearRGBToHSV() const;
	/** The inverse of LinearRGBToHSV. */
	FLinearColor HSVToLinearRGB() const;
	/** Interpolation in HSV space, the hue the short way round. */
	static FLinearColor LerpUsingHSV(const FLinearColor& From, const FLinearColor& To, float Progress);

	// Channels
	/** Channels clamped to [InMin, InMax]. */
	FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const;
	/** The same colour with another alpha. */
	FLinearColor CopyWithNewOpacity(float NewOpacity) const { return FLinearColor(R, G, B, NewOpacity); }
	/** Perceived brightness of R, G, B. */
	float ComputeLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	/** The largest of R, G, B. */
	float GetMax() const { return FMath::Max(FMath::Max(R, G), B); }
	/** The smallest of R, G, B. */
	float GetMin() const { return FMath::Min(FMath::Min(R, G), B); }
	/** R, G and B all within DELTA of 0. */
	bool IsAlmostBlack() const { return FMath::Square(R) < DELTA && FMath::Square(G) < DELTA && FMath::Square(B) < DELTA; }

	/** "(R=%f,G=%f,B=%f,A=%f)". */
	FString ToString() const;
};

inline FLinearColor operator*(float Scalar, const FLinearColor& Color) { return Color * Scalar; }

struct FColor
{
	// Channel order as in memory on a little-endian machine.
	uint8 B;
	uint8 G;
	uint8 R;
	uint8 A;

	// Constants
	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;
	static const FColor Cyan;
	static const FColor Magenta;
	static const FColor Orange;
	static const FColor Purple;
	static const FColor Silver;

	// Construction
	/** Transparent black. */
	constexpr FColor() : B(0), G(0), R(0), A(0) {}
	/** Transparent black. */
	explicit constexpr FColor(EForceInit) : B(0), G(0), R(0), A(0) {}
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	/** From 0xAARRGGBB. */
	explicit constexpr FColor(uint32 InColor)
		: B(static_cast<uint8>(InColor & 0xFF))
		, G(static_cast<uint8>((InColor >> 8) & 0xFF))
		, R(static_cast<uint8>((InColor >> 16) & 0xFF))
		, A(static_cast<uint8>((InColor >> 24) & 0xFF))
	{
	}

	/** Exact comparison. */
	bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	bool operator!=(const FColor& C) const { return !(*this == C); }
	/** Adds per channel, saturating at 255. */
	FColor& operator+=(const FColor& C);

	/** Each channel divided by 255, without the sRGB curve. */
	FLinearColor ReinterpretAsLinear() const;
	/** The same colour with another alpha. */
	FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }
	/** 0xAARRGGBB. */
	uint32 DWColor() const { return (uint32(A) << 24) | (uint32(R) << 16) | (uint32(G) << 8) | uint32(B); }

	/** "(R=%i,G=%i,B=%i,A=%i)". */
	FString ToString() const;
};

uint32 GetTypeHash(const FColor& Color);
