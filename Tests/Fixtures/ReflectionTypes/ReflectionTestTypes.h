/*
 * Offers reflection code a set of types with distinctive defaults to read, copy and call. One
 * object class carries the property kinds, the functions and two events, whose handlers write to
 * plain counters; its subclass overrides a virtual function and an event implementation. The owner
 * classes hold default subobjects, which the derived owner changes through the object initializer.
 */
#pragma once

// Reflected types that exercise the object model in tests: every property kind, functions and events, default
// subobjects with overrides, an interface, and a structure with a custom copy rule.

#include "CoreUObject.h"
#include "ReflectionTestTypes.generated.h"

// The values have a gap, so an index differs from a value: Angry is 5 at index 1, and Sleepy
// follows as 6.
UENUM()
enum class ETestMood : uint8
{
	Calm,
	Angry = 5,
	Sleepy
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE(TestSignal);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(TestValueSignal, int32, Value);

/** Copies only Value; the destination keeps its own Kept member. */
USTRUCT()
struct FTestKeptStruct
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Value = 0;

	// Not a property, so reflection does not see it and only the copy operations below decide what
	// happens to it.
	int32 Kept = 0;

	FTestKeptStruct() = default;
	// A new copy starts with Kept at 0: copying Value 4, Kept 9 gives 4 and 0. Assigning the same
	// source to a structure whose Kept is 2 gives 4 and 2.
	FTestKeptStruct(const FTestKeptStruct& Other) : Value(Other.Value) {}
	FTestKeptStruct& operator=(const FTestKeptStruct& Other)
	{
		Value = Other.Value;
		return *this;
	}
};

USTRUCT()
struct FTestInner
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	float Weight = 1.5f;

	// An object reference inside a structure, reached through the single, array and map properties
	// that hold this structure.
	UPROPERTY(EditAnywhere)
	UObject* Target = nullptr;
};

// The reflected half of the interface; classes inherit the ITestGreeter half, which holds the
// functions.
UINTERFACE(MinimalAPI)
class UTestGreeter : public UInterface
{
	GENERATED_BODY()
};

class ITestGreeter
{
	GENERATED_BODY()

public:
	virtual int32 Greet() const = 0;
};

UCLASS()
class UTestObject : public UObject, public ITestGreeter
{
	GENERATED_BODY()

public:
	UTestObject();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bFlag = false;
	UPROPERTY(EditAnywhere)
	uint8 Byte = 7;
	UPROPERTY(EditAnywhere)
	int32 Count = 3;
	UPROPERTY(EditAnywhere)
	float Speed = 2.5f;
	UPROPERTY(EditAnywhere)
	FName Label = "Default";
	UPROPERTY(EditAnywhere)
	FString Text = "hello";
	UPROPERTY(EditAnywhere)
	FText Title;
	UPROPERTY(EditAnywhere)
	ETestMood Mood = ETestMood::Angry;
	UPROPERTY(EditAnywhere)
	FVector Where = FVector(1.f, 2.f, 3.f);
	UPROPERTY(EditAnywhere)
	FRotator Facing;
	UPROPERTY(EditAnywhere)
	UObject* Other = nullptr;
	// Does not keep its object alive, unlike the Other property, and reads as null once the object
	// is gone.
	UPROPERTY()
	TWeakObjectPtr<UObject> WeakOther;
	UPROPERTY(EditAnywhere)
	TSubclassOf<UTestObject> Kind;
	UPROPERTY(EditAnywhere)
	TArray<int32> Numbers;
	UPROPERTY(EditAnywhere)
	TMap<FName, int32> Scores;
	UPROPERTY(EditAnywhere)
	TSet<FName> Names;
	UPROPERTY(EditAnywhere)
	FTestInner Inner;
	UPROPERTY(EditAnywhere)
	TArray<FTestInner> Inners;
	UPROPERTY(EditAnywhere)
	FTestKeptStruct KeptStruct;
	UPROPERTY(BlueprintAssignable)
	TestSignal OnSignal;
	UPROPERTY(BlueprintAssignable)
	TestValueSignal OnValue;

	/** Not reflected: keeps its constructor value on copies from defaults. */
	int32 Unreflected = 11;

	// Raised by both HandleSignal and RebindDuringSignal, so one broadcast can add more than one.
	int32 SignalCount = 0;
	int32 LastValue = 0;

	UFUNCTION(BlueprintCallable)
	int32 Add(int32 A, int32 B) const;
	UFUNCTION(BlueprintCallable)
	virtual FString Describe() const;
	UFUNCTION(BlueprintCallable)
	static int32 Twice(int32 X);
	// Callers use Poke, whose generated body dispatches to Poke_Implementation. Poke(3) gives 4
	// here and 30 on UTestDerived.
	UFUNCTION(BlueprintNativeEvent)
	int32 Poke(int32 Strength);
	virtual int32 Poke_Implementation(int32 Strength);
	// Has no native body; without an override in content, a call returns the zero default.
	UFUNCTION(BlueprintImplementableEvent)
	float Signal();
	UFUNCTION()
	void HandleSignal();
	UFUNCTION()
	void HandleValue(int32 Value);
	UFUNCTION()
	void RebindDuringSignal();
	UFUNCTION(BlueprintCallable)
	void GetPair(int32& OutA, FString& OutB) const;

	int32 Greet() const override { return 42; }
	/** Not a reflected function: binding to it is skipped. */
	void NotReflected() {}
};

UCLASS()
class UTestDerived : public UTestObject
{
	GENERATED_BODY()

public:
	FString Describe() const override;
	int32 Poke_Implementation(int32 Strength) override;
};

// Abstract, so NewObject must not be used to create an instance of it.
UCLASS(Abstract)
class UTestAbstract : public UObject
{
	GENERATED_BODY()
};

UCLASS()
class UTestPart : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	int32 Size = 1;
	// Set by the owner's constructor to the owner itself, which makes a reference cycle between
	// the two.
	UPROPERTY()
	UObject* Back = nullptr;
};

UCLASS()
class UTestBigPart : public UTestPart
{
	GENERATED_BODY()

public:
	// Changes the inherited default, so a Size of 10 shows that the class override took effect.
	UTestBigPart() { Size = 10; }
};

UCLASS()
class UTestOwner : public UObject
{
	GENERATED_BODY()

public:
	UTestOwner(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere)
	UTestPart* Part = nullptr;
	// Null when a derived class declines it, so users must check it.
	UPROPERTY(EditAnywhere)
	UTestPart* Optional = nullptr;
	// Holds the same object as Part, so a copy of the owner must map both references to one new
	// part.
	UPROPERTY()
	TArray<UObject*> Parts;
};

UCLASS()
class UTestOwnerDerived : public UTestOwner
{
	GENERATED_BODY()

public:
	UTestOwnerDerived(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
