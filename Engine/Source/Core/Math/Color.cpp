/*
 * Defines the named colour constants and the conversions between linear float colours, 8-bit sRGB
 * colours and HSV. Bytes become floats through the decoding curve in the FColor constructor, and
 * ToFColor is the way back, clamping before it encodes and quantises. HSV values travel in an
 * ordinary FLinearColor, with hue in R, saturation in G and value in B, so nothing in the type
 * tells an HSV result from an RGB one. LerpUsingHSV chains both HSV conversions. Alpha never
 * passes through a curve.
 */
#include "Math/Color.h"

#include "Math/Vector.h"
#include "Templates/TypeHash.h"

// constinit makes the compiler reject any initialiser that would run at startup, so other static
// initialisers can read these constants whatever the order.
constinit const FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
constinit const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
constinit const FLinearColor FLinearColor::Black(0.f, 0.f, 0.f);
constinit const FLinearColor FLinearColor::Transparent(0.f, 0.f, 0.f, 0.f);
constinit const FLinearColor FLinearColor::Red(1.f, 0.f, 0.f);
constinit const FLinearColor FLinearColor::Green(0.f, 1.f, 0.f);
constinit const FLinearColor FLinearColor::Blue(0.f, 0.f, 1.f);
constinit const FLinearColor FLinearColor::Yellow(1.f, 1.f, 0.f);

constinit const FColor FColor::White(255, 255, 255);
constinit const FColor FColor::Black(0, 0, 0);
constinit const FColor FColor::Transparent(0, 0, 0, 0);
constinit const FColor FColor::Red(255, 0, 0);
constinit const FColor FColor::Green(0, 255, 0);
constinit const FColor FColor::Blue(0, 0, 255);
constinit const FColor FColor::Yellow(255, 255, 0);
constinit const FColor FColor::Cyan(0, 255, 255);
constinit const FColor FColor::Magenta(255, 0, 255);
constinit const FColor FColor::Orange(243, 156, 18);
constinit const FColor FColor::Purple(169, 7, 228);
constinit const FColor FColor::Silver(189, 195, 199);

namespace
{
	/** The sRGB transfer curve, decoded. */
	float SRGBToLinear(uint8 Channel)
	{
		// Channels 0 to 10 fall on the straight segment (10 / 255 is about 0.039); from 11 up the
		// power curve applies.
		const float C = static_cast<float>(Channel) / 255.f;
		return C <= 0.04045f ? C / 12.92f : FMath::Pow((C + 0.055f) / 1.055f, 2.4f);
	}

	/** The sRGB transfer curve, encoded. */
	float LinearToSRGB(float C)
	{
		return C <= 0.0031308f ? C * 12.92f : FMath::Pow(C, 1.0f / 2.4f) * 1.055f - 0.055f;
	}

	uint8 QuantizeChannel(float C)
	{
		// Scaling by just under 256 gives the 256 results almost equally wide input ranges, and
		// 1.0 still floors to 255. A byte divided by 255 comes back as the same byte.
		return static_cast<uint8>(FMath::Clamp(FMath::FloorToInt(C * 255.999f), 0, 255));
	}
}

FLinearColor::FLinearColor(const FColor& Color)
	: R(SRGBToLinear(Color.R))
	, G(SRGBToLinear(Color.G))
	, B(SRGBToLinear(Color.B))
	, A(static_cast<float>(Color.A) / 255.f)
{
}

FLinearColor::FLinearColor(const FVector& Vector)
	: R(Vector.X)
	, G(Vector.Y)
	, B(Vector.Z)
	, A(1.f)
{
}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
	return FLinearColor(Color);
}

bool FLinearColor::Equals(const FLinearColor& C, float Tolerance) const
{
	// The comparison is strict, so a difference of exactly Tolerance fails and a Tolerance of 0
	// matches nothing.
	return FMath::Abs(R - C.R) < Tolerance && FMath::Abs(G - C.G) < Tolerance && FMath::Abs(B - C.B) < Tolerance && FMath::Abs(A - C.A) < Tolerance;
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
	// Values above 1 are cut off here, not scaled down, so a very bright colour can change hue.
	float FloatR = FMath::Clamp(R, 0.0f, 1.0f);
	float FloatG = FMath::Clamp(G, 0.0f, 1.0f);
	float FloatB = FMath::Clamp(B, 0.0f, 1.0f);
	const float FloatA = FMath::Clamp(A, 0.0f, 1.0f);
	// Linear 0.5 encodes to about 0.735 and is stored as 188; without the curve it is stored as
	// 127.
	if (bSRGB)
	{
		FloatR = LinearToSRGB(FloatR);
		FloatG = LinearToSRGB(FloatG);
		FloatB = LinearToSRGB(FloatB);
	}
	return FColor(QuantizeChannel(FloatR), QuantizeChannel(FloatG), QuantizeChannel(FloatB), QuantizeChannel(FloatA));
}

FColor FLinearColor::Quantize() const
{
	// Truncates after scaling by 255, so only inputs of 1.0 or more reach 255: 0.999 gives 254,
	// where ToFColor(false) gives 255.
	auto Channel = [](float C) { return static_cast<uint8>(FMath::Clamp(FMath::TruncToInt(C * 255.f), 0, 255)); };
	return FColor(Channel(R), Channel(G), Channel(B), Channel(A));
}

FLinearColor FLinearColor::LinearRGBToHSV() const
{
	const float RGBMin = FMath::Min3(R, G, B);
	const float RGBMax = FMath::Max3(R, G, B);
	const float RGBRange = RGBMax - RGBMin;

	float Hue = 0.f;
	// Greys have no hue; they keep 0 and skip the division by a zero range.
	if (RGBMax != RGBMin)
	{
		if (RGBMax == R)
		{
			// This term runs from -60 to 60, so a turn is added and wrapped off again to keep hue
			// in [0, 360). For (1, 0, 0.5) it is -30, giving 330.
			Hue = fmodf(((G - B) / RGBRange) * 60.f + 360.f, 360.f);
		}
		else if (RGBMax == G)
		{
			Hue = ((B - R) / RGBRange) * 60.f + 120.f;
		}
		else
		{
			Hue = ((R - G) / RGBRange) * 60.f + 240.f;
		}
	}
	// Black would divide by zero, so its saturation is set to 0.
	const float Saturation = (RGBMax == 0.f) ? 0.f : RGBRange / RGBMax;
	return FLinearColor(Hue, Saturation, RGBMax, A);
}

FLinearColor FLinearColor::HSVToLinearRGB() const
{
	const float Hue = R;
	const float Saturation = G;
	const float Value = B;

	const float HDiv60 = Hue / 60.0f;
	const float HDiv60Floor = floorf(HDiv60);
	const float HDiv60Fraction = HDiv60 - HDiv60Floor;

	// In order: the largest channel, the smallest, the one falling across the sector and the one
	// rising.
	const float RGBValues[4] = {
		Value,
		Value * (1.0f - Saturation),
		Value * (1.0f - (HDiv60Fraction * Saturation)),
		Value * (1.0f - ((1.0f - HDiv60Fraction) * Saturation)),
	};
	// Each row picks the R, G, B entries of RGBValues for one 60 degree sector. Hue 330 with full
	// saturation and value is sector 5, fraction 0.5, giving (1, 0, 0.5).
	static constexpr uint32 RGBSwizzle[6][3] = {
		{ 0, 3, 1 },
		{ 2, 0, 1 },
		{ 1, 0, 3 },
		{ 1, 2, 0 },
		{ 3, 1, 0 },
		{ 0, 1, 2 },
	};
	const int32 Sector = static_cast<int32>(HDiv60Floor) % 6;
	// The remainder keeps the sign of a negative hue: -30 gives sector -1, which becomes 5.
	const uint32 SwizzleIndex = static_cast<uint32>(Sector < 0 ? Sector + 6 : Sector);
	return FLinearColor(RGBValues[RGBSwizzle[SwizzleIndex][0]], RGBValues[RGBSwizzle[SwizzleIndex][1]], RGBValues[RGBSwizzle[SwizzleIndex][2]], A);
}

FLinearColor FLinearColor::LerpUsingHSV(const FLinearColor& From, const FLinearColor& To, float Progress)
{
	const FLinearColor FromHSV = From.LinearRGBToHSV();
	const FLinearColor ToHSV = To.LinearRGBToHSV();

	float FromHue = FromHSV.R;
	float ToHue = ToHSV.R;
	// Go the short way round the hue circle.
	if (FMath::Abs(FromHue - ToHue) > 180.0f)
	{
		if (ToHue > FromHue)
		{
			FromHue += 360.0f;
		}
		else
		{
			ToHue += 360.0f;
		}
	}

	float NewHue = FMath::Lerp(FromHue, ToHue, Progress);
	// From 350 to 10 the target becomes 370, so halfway is 360, which wraps to 0. The negative
	// case below arises when Progress lies outside 0 to 1.
	NewHue = fmodf(NewHue, 360.0f);
	if (NewHue < 0.0f)
	{
		NewHue += 360.0f;
	}

	const float NewSaturation = FMath::Lerp(FromHSV.G, ToHSV.G, Progress);
	const float NewValue = FMath::Lerp(FromHSV.B, ToHSV.B, Progress);
	const float NewAlpha = FMath::Lerp(From.A, To.A, Progress);
	return FLinearColor(NewHue, NewSaturation, NewValue, NewAlpha).HSVToLinearRGB();
}

FLinearColor FLinearColor::GetClamped(float InMin, float InMax) const
{
	return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax), FMath::Clamp(A, InMin, InMax));
}

FString FLinearColor::ToString() const
{
	return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A);
}

FColor& FColor::operator+=(const FColor& C)
{
	// The sum is taken in int32 so that 200 + 100 caps at 255 instead of wrapping to 44.
	R = static_cast<uint8>(FMath::Min(static_cast<int32>(R) + static_cast<int32>(C.R), 255));
	G = static_cast<uint8>(FMath::Min(static_cast<int32>(G) + static_cast<int32>(C.G), 255));
	B = static_cast<uint8>(FMath::Min(static_cast<int32>(B) + static_cast<int32>(C.B), 255));
	A = static_cast<uint8>(FMath::Min(static_cast<int32>(A) + static_cast<int32>(C.A), 255));
	return *this;
}

FLinearColor FColor::ReinterpretAsLinear() const
{
	// Byte 128 gives about 0.502 here, but about 0.216 through the decoding constructor.
	return FLinearColor(R / 255.f, G / 255.f, B / 255.f, A / 255.f);
}

FString FColor::ToString() const
{
	return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), R, G, B, A);
}

uint32 GetTypeHash(const FColor& Color)
{
	// The packed value holds all four channels, so colours that compare equal hash equally.
	return GetTypeHash(Color.DWColor());
}
