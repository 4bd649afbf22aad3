#pragma once

// UBlackboardComponent: one agent's blackboard. It holds a value per key of its asset, read and written by key name
// (case ignored) or id. A write only takes effect on a key whose type class is exactly the one asked for; reads of
// a missing or other-typed key give the type's invalid value. Observers of a key run synchronously inside the write
// that changes its stored value.

#include "BehaviorTree/BehaviorTreeTypes.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "Components/ActorComponent.h"
#include "Delegates/Delegate.h"
#include "UObject/WeakObjectPtr.h"

#include <cstring>
#include <new>

#include "BlackboardComponent.generated.h"

class UBlackboardComponent;
class UBrainComponent;

/**
 * An observer of a blackboard key: a member function of a UObject (held weakly; a dead object drops the observer)
 * or a lambda. Member-function observers are stored without heap memory, so trees can register and drop them every
 * frame.
 */
class AIMODULE_API FOnBlackboardChangeNotification
{
public:
	FOnBlackboardChangeNotification() = default;

	template <typename UserClass, typename MethodType>
	static FOnBlackboardChangeNotification CreateUObject(UserClass* InObject, MethodType InMethod)
	{
		static_assert(sizeof(MethodType) <= sizeof(MethodStorage), "member function pointer does not fit");
		FOnBlackboardChangeNotification Delegate;
		Delegate.WeakObject = InObject;
		Delegate.RawObject = const_cast<void*>(static_cast<const void*>(InObject));
		std::memcpy(Delegate.MethodStorage, &InMethod, sizeof(MethodType));
		Delegate.Invoker = &InvokeMethod<UserClass, MethodType>;
		return Delegate;
	}
	template <typename FunctorType>
	static FOnBlackboardChangeNotification CreateLambda(FunctorType&& Functor)
	{
		FOnBlackboardChangeNotification Delegate;
		Delegate.Lambda = std::forward<FunctorType>(Functor);
		return Delegate;
	}

	/** True for a lambda, or a member function whose object is alive. */
	bool IsBound() const { return Lambda ? true : (Invoker && WeakObject.IsValid()); }
	EBlackboardNotificationResult::Type Execute(const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID) const
	{
		return Lambda ? Lambda(Blackboard, ChangedKeyID) : Invoker(*this, Blackboard, ChangedKeyID);
	}
	/** The object of a member-function observer. */
	UObject* GetUObject() const { return WeakObject.Get(); }

private:
	template <typename UserClass, typename MethodType>
	static EBlackboardNotificationResult::Type InvokeMethod(const FOnBlackboardChangeNotification& Self, const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID)
	{
		MethodType Method;
		std::memcpy(&Method, Self.MethodStorage, sizeof(MethodType));
		return (static_cast<UserClass*>(Self.RawObject)->*Method)(Blackboard, ChangedKeyID);
	}

	FWeakObjectPtr WeakObject;
	void* RawObject = nullptr;
	alignas(void*) unsigned char MethodStorage[2 * sizeof(void*)] = {};
	EBlackboardNotificationResult::Type (*Invoker)(const FOnBlackboardChangeNotification&, const UBlackboardComponent&, FBlackboard::FKey) = nullptr;
	TFunction<EBlackboardNotificationResult::Type(const UBlackboardComponent&, FBlackboard::FKey)> Lambda;
};

UCLASS(ClassGroup = AI, BlueprintType)
class AIMODULE_API UBlackboardComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBlackboardComponent();
	/** Destroys the values and drops the observers: a blackboard that ended play holds no keys. */
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	/** Destroys the values in place while the key types still exist. */
	void BeginDestroy() override;

	// Set-up
	/** Lays out one invalid value per key of the asset (parents' keys first) and drops every observer. False, with
	 *  nothing changed, when the asset holds more keys than a blackboard can address. */
	bool InitializeBlackboard(UBlackboardData& NewAsset);
	UBlackboardData* GetBlackboardAsset() const { return BlackboardAsset; }
	/** True when this blackboard's asset is TestAsset or one of its children. */
	bool IsCompatibleWith(const UBlackboardData* TestAsset) const;
	/** The brain that runs on this blackboard (its behaviour tree), or null. */
	UBrainComponent* GetBrainComponent() const { return BrainComp; }
	void CacheBrainComponent(UBrainComponent& BrainComponent);

	// Keys
	/** The id of the key with this name (case ignored), or FBlackboard::InvalidKey. */
	FBlackboard::FKey GetKeyID(const FName& KeyName) const;
	FName GetKeyName(FBlackboard::FKey KeyID) const;
	/** The key's type class, or null. */
	TSubclassOf<UBlackboardKeyType> GetKeyType(FBlackboard::FKey KeyID) const;
	/** The key's type object, or null. */
	const UBlackboardKeyType* GetKeyTypeObject(FBlackboard::FKey KeyID) const;
	int32 GetNumKeys() const { return KeyTypes.Num(); }
	bool IsValidKey(FBlackboard::FKey KeyID) const { return KeyID != FBlackboard::InvalidKey && KeyID < KeyTypes.Num(); }
	/** The key's value memory, or null. */
	const uint8* GetKeyRawData(FBlackboard::FKey KeyID) const;

	// Values by name
	UFUNCTION(BlueprintCallable)
	UObject* GetValueAsObject(const FName& KeyName) const;
	UFUNCTION(BlueprintCallable)
	UClass* GetValueAsClass(const FName& KeyName) const;
	UFUNCTION(BlueprintCallable)
	uint8 GetValueAsEnum(const FName& KeyName) const;
	UFUNCTION(BlueprintCallable)
	int32 GetValueAsInt(const FName& KeyName) const;
	UFUNCTION(BlueprintCallable)
	float GetValueAsFloat(const FName& KeyName) const;
	UFUNCTION(BlueprintCallable)
	bool GetValueAsBool(const FName& KeyName) const;
	UFUNCTION(BlueprintCallable)
	FString GetValueAsString(const FName& KeyName) const;
	UFUNCTION(BlueprintCallable)
	FName GetValueAsName(const FName& KeyName) const;
	UFUNCTION(BlueprintCallable)
	FVector GetValueAsVector(const FName& KeyName) const;
	UFUNCTION(BlueprintCallable)
	FRotator GetValueAsRotator(const FName& KeyName) const;

	UFUNCTION(BlueprintCallable)
	void SetValueAsObject(const FName& KeyName, UObject* ObjectValue);
	UFUNCTION(BlueprintCallable)
	void SetValueAsClass(const FName& KeyName, UClass* ClassValue);
	UFUNCTION(BlueprintCallable)
	void SetValueAsEnum(const FName& KeyName, uint8 EnumValue);
	UFUNCTION(BlueprintCallable)
	void SetValueAsInt(const FName& KeyName, int32 IntValue);
	UFUNCTION(BlueprintCallable)
	void SetValueAsFloat(const FName& KeyName, float FloatValue);
	UFUNCTION(BlueprintCallable)
	void SetValueAsBool(const FName& KeyName, bool BoolValue);
	UFUNCTION(BlueprintCallable)
	void SetValueAsString(const FName& KeyName, FString StringValue);
	UFUNCTION(BlueprintCallable)
	void SetValueAsName(const FName& KeyName, FName NameValue);
	UFUNCTION(BlueprintCallable)
	void SetValueAsVector(const FName& KeyName, FVector VectorValue);
	UFUNCTION(BlueprintCallable)
	void SetValueAsRotator(const FName& KeyName, FRotator RotatorValue);

	/** Puts the key back to its invalid value. */
	UFUNCTION(BlueprintCallable)
	void ClearValue(const FName& KeyName);
	void ClearValue(FBlackboard::FKey KeyID);
	/** True when the key is a Vector key holding a valid location. */
	UFUNCTION(BlueprintCallable)
	bool IsVectorValueSet(const FName& KeyName) const;
	bool IsVectorValueSet(FBlackboard::FKey KeyID) const;

	// Values by id
	/** The value of a key of exactly the type TDataClass, else the type's invalid value. */
	template <class TDataClass>
	typename TDataClass::FDataType GetValue(FBlackboard::FKey KeyID) const
	{
		const UBlackboardKeyType* KeyType = GetKeyTypeObject(KeyID);
		if (!KeyType || KeyType->GetClass() != TDataClass::StaticClass())
		{
			return TDataClass::InvalidValue;
		}
		return TDataClass::GetValue(static_cast<const TDataClass*>(KeyType), ValueMemory.GetData() + ValueOffsets[KeyID]);
	}
	/** Writes a key of exactly the type TDataClass and notifies its observers when the value changed; false, with
	 *  nothing written, for a missing key or one of another type. */
	template <class TDataClass>
	bool SetValue(FBlackboard::FKey KeyID, typename TDataClass::FDataType Value)
	{
		UBlackboardKeyType* KeyType = IsValidKey(KeyID) ? KeyTypes[KeyID] : nullptr;
		if (!KeyType || KeyType->GetClass() != TDataClass::StaticClass())
		{
			return false;
		}
		if (TDataClass::SetValue(static_cast<TDataClass*>(KeyType), ValueMemory.GetData() + ValueOffsets[KeyID], Value))
		{
			NotifyObservers(KeyID);
		}
		return true;
	}
	/** As SetValue, with the key given by name. */
	template <class TDataClass>
	bool SetValue(const FName& KeyName, typename TDataClass::FDataType Value)
	{
		return SetValue<TDataClass>(GetKeyID(KeyName), Value);
	}

	// Observers
	/** Calls the observer, inside the write, each time the key's stored value changes; NotifyOwner identifies the
	 *  observer for UnregisterObserversFrom. */
	FDelegateHandle RegisterObserver(FBlackboard::FKey KeyID, const UObject* NotifyOwner, FOnBlackboardChangeNotification ObserverDelegate);
	void UnregisterObserver(FBlackboard::FKey KeyID, FDelegateHandle ObserverHandle);
	/** Drops every observer registered with this owner. */
	void UnregisterObserversFrom(const UObject* NotifyOwner);
	/** Observers currently registered on the key. */
	int32 GetNumObservers(FBlackboard::FKey KeyID) const;

protected:
	/** Calls the key's observers; observers added meanwhile wait for the next change. */
	void NotifyObservers(FBlackboard::FKey KeyID) const;

	/** The asset the keys come from. */
	UPROPERTY(Transient)
	UBlackboardData* BlackboardAsset = nullptr;

	/** The brain that runs on this blackboard. */
	UPROPERTY(Transient)
	UBrainComponent* BrainComp = nullptr;

private:
	struct FObserver
	{
		FBlackboard::FKey KeyID = FBlackboard::InvalidKey;
		const UObject* Owner = nullptr;
		FOnBlackboardChangeNotification Delegate;
		FDelegateHandle Handle;
		bool bRemoved = false;
	};

	/** Destroys every value in place and forgets the layout. */
	void DestroyValues();
	/** Removes observers marked removed, unless a notification is running. */
	void CompactObservers() const;
	/** Marks every observer removed and compacts them, unless a notification is walking them (its end does). */
	void RemoveAllObservers();

	/** The key types in key-id order. */
	TArray<UBlackboardKeyType*> KeyTypes;
	/** Where each key's value starts in ValueMemory. */
	TArray<uint16> ValueOffsets;
	TArray<uint8> ValueMemory;
	mutable TArray<FObserver> Observers;
	mutable int32 NotifyDepth = 0;
	mutable bool bObserversToCompact = false;
};
