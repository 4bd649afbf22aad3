#pragma once

// Reflection of the Core value types (vectors, rotators, colours, ...) that content and properties use. The
// declarations below are read by the header tool only; the C++ types are the ones of Core.

#include "CoreMinimal.h"

#if CM_HEADER_TOOL_ONLY

USTRUCT(noexport)
struct FVector
{
	UPROPERTY() float X;
	UPROPERTY() float Y;
	UPROPERTY() float Z;
};

USTRUCT(noexport)
struct FVector2D
{
	UPROPERTY() float X;
	UPROPERTY() float Y;
};

USTRUCT(noexport)
struct FRotator
{
	UPROPERTY() float Pitch;
	UPROPERTY() float Yaw;
	UPROPERTY() float Roll;
};

USTRUCT(noexport)
struct FQuat
{
	UPROPERTY() float X;
	UPROPERTY() float Y;
	UPROPERTY() float Z;
	UPROPERTY() float W;
};

USTRUCT(noexport)
struct FTransform
{
};

USTRUCT(noexport)
struct FLinearColor
{
	UPROPERTY() float R;
	UPROPERTY() float G;
	UPROPERTY() float B;
	UPROPERTY() float A;
};

USTRUCT(noexport)
struct FColor
{
	UPROPERTY() uint8 R;
	UPROPERTY() uint8 G;
	UPROPERTY() uint8 B;
	UPROPERTY() uint8 A;
};

USTRUCT(noexport)
struct FBox
{
	UPROPERTY() FVector Min;
	UPROPERTY() FVector Max;
};

USTRUCT(noexport)
struct FIntPoint
{
	UPROPERTY() int32 X;
	UPROPERTY() int32 Y;
};

USTRUCT(noexport)
struct FIntVector
{
	UPROPERTY() int32 X;
	UPROPERTY() int32 Y;
	UPROPERTY() int32 Z;
};

#endif
