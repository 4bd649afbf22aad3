/*
 * Gives the reflected types results that tell base from derived code, and sets up default
 * subobjects that a derived owner can change.
 */
#include "ReflectionTestTypes.h"

UTestObject::UTestObject()
{
	Numbers = { 1, 2 };
	Scores.Add("Alpha", 1);
	Names.Add("First");
}

// Count takes part, so a call on the wrong object shows: with the default of 3, Add(1, 2) gives 6.
int32 UTestObject::Add(int32 A, int32 B) const { return A + B + Count; }
FString UTestObject::Describe() const { return "base"; }
int32 UTestObject::Twice(int32 X) { return X * 2; }
int32 UTestObject::Poke_Implementation(int32 Strength) { return Strength + 1; }
void UTestObject::HandleSignal() { ++SignalCount; }
void UTestObject::HandleValue(int32 Value) { LastValue = Value; }
void UTestObject::RebindDuringSignal()
{
	++SignalCount;
	// Adds a binding while the event may still be broadcasting, which changes the list being
	// walked.
	OnSignal.AddDynamic(this, &UTestObject::HandleSignal);
}
void UTestObject::GetPair(int32& OutA, FString& OutB) const
{
	OutA = Count;
	OutB = Text;
}

FString UTestDerived::Describe() const { return "derived"; }
int32 UTestDerived::Poke_Implementation(int32 Strength) { return Strength * 10; }

UTestOwner::UTestOwner(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
	Part = CreateDefaultSubobject<UTestPart>("Part");
	Part->Back = this;
	Optional = CreateOptionalDefaultSubobject<UTestPart>("Optional");
	Parts.Add(Part);
}

UTestOwnerDerived::UTestOwnerDerived(const FObjectInitializer& ObjectInitializer)
	: UTestOwner(ObjectInitializer.SetDefaultSubobjectClass<UTestBigPart>("Part").DoNotCreateDefaultSubobject("Optional"))
{
}
