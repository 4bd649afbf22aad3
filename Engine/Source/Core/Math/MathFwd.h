#pragma once

// Forward declarations of the math types, so headers that only pass them by reference stay light.

struct FVector;
struct FVector2D;
struct FRotator;
struct FQuat;
struct FTransform;
struct FMatrix;
struct FLinearColor;
struct FColor;
struct FBox;
struct FIntPoint;
struct FIntVector;

/** Constructor tags: ForceInit zero-initialises a value whose default constructor would not. */
enum EForceInit
{
	ForceInit,
	ForceInitToZero
};

/** Constructor tag for a value that is filled in right after construction. */
enum ENoInit
{
	NoInit
};
