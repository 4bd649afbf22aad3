#pragma once

// Types shared by blackboards, behaviour-tree nodes and the behaviour-tree component: results, modes, key ids,
// the key selector nodes use to name a blackboard key, and the per-instance memory of auxiliary nodes.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "BehaviorTreeTypes.generated.h"

class UBlackboardData;
class UBlackboardKeyType;
class UBTCompositeNode;
class UBTDecorator;
class UBTService;
class UBTTaskNode;
class UEnum;

/** Blackboard key ids: an index into the blackboard's keys, parents' keys first. */
namespace FBlackboard
{
	typedef uint8 FKey;
	inline constexpr FKey InvalidKey = static_cast<FKey>(-1);
}

/** What a task or a branch ended with. */
UENUM(BlueprintType)
namespace EBTNodeResult
{
	enum Type : uint8
	{
		Succeeded,
		Failed,
		Aborted,
		InProgress
	};
}

/** Whether a finished tree starts again. */
UENUM()
namespace EBTExecutionMode
{
	enum Type : uint8
	{
		SingleRun,
		Looped
	};
}

/** How StopTree treats running tasks; both abort them at once here. */
UENUM()
namespace EBTStopMode
{
	enum Type : uint8
	{
		Safe,
		Forced
	};
}

/** Why a node's memory is being set up. */
UENUM()
namespace EBTMemoryInit
{
	enum Type : uint8
	{
		Initialize,
		RestoreSubtree
	};
}

/** Why a node's memory is being released. */
UENUM()
namespace EBTMemoryClear
{
	enum Type : uint8
	{
		Destroy,
		StoreSubtree
	};
}

/** Which running branches a decorator's condition may abort. */
UENUM()
namespace EBTFlowAbortMode
{
	enum Type : uint8
	{
		None,
		/** The condition turning true aborts lower-priority branches of the same parent. */
		LowerPriority,
		/** The condition turning false aborts the decorated branch. */
		Self,
		Both
	};
}

/** The state of a task the component runs. */
UENUM()
namespace EBTTaskStatus
{
	enum Type : uint8
	{
		Active,
		Aborting,
		Inactive
	};
}

/** When a blackboard decorator's observer reacts. */
UENUM()
namespace EBTBlackboardRestart
{
	enum Type : uint8
	{
		/** On every change of the key's value. */
		ValueChange,
		/** Only when the condition's result changes. */
		ResultChange
	};
}

/** What a blackboard observer wants after a notification. */
UENUM()
namespace EBlackboardNotificationResult
{
	enum Type : uint8
	{
		RemoveObserver,
		ContinueObserving
	};
}

/** Tests on key types that only know set and not set. */
UENUM()
namespace EBasicKeyOperation
{
	enum Type : uint8
	{
		Set,
		NotSet
	};
}

/** Tests on numeric key types. */
UENUM()
namespace EArithmeticKeyOperation
{
	enum Type : uint8
	{
		Equal,
		NotEqual,
		Less,
		LessOrEqual,
		Greater,
		GreaterOrEqual
	};
}

/** Which family of tests a key type supports. */
UENUM()
namespace EBlackboardKeyOperation
{
	enum Type : uint8
	{
		Basic,
		Arithmetic,
		Text
	};
}

/** The order of two values of one key type. */
namespace EBlackboardCompare
{
	enum Type : int8
	{
		Less = -1,
		Equal = 0,
		Greater = 1,
		NotEqual = 1
	};
}

/** Child indices with a special meaning in a composite's choice of the next child. */
namespace BTSpecialChild
{
	inline constexpr int32 NotInitialized = -1;
	inline constexpr int32 ReturnToParent = -2;
	/** The composite neither picks a child nor finishes: it waits for a task it runs in parallel. */
	inline constexpr int32 Wait = -3;
}

/** One type a key selector accepts: a key-type class, and for object, class and enum keys their base or enum. */
struct AIMODULE_API FBlackboardKeyFilter
{
	TSubclassOf<UBlackboardKeyType> KeyTypeClass;
	/** Object and class keys: the key's base class must be this or a subclass. */
	UClass* BaseClass = nullptr;
	/** Enum keys: the key must use this enum. */
	UEnum* EnumType = nullptr;
};

/** Names a blackboard key on a node; resolved against the tree's blackboard when the tree is loaded. */
USTRUCT(BlueprintType)
struct AIMODULE_API FBlackboardKeySelector
{
	GENERATED_BODY()

	/** The key's name in the blackboard; None selects nothing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName SelectedKeyName;

	/** The resolved key's type class; null until resolved or when nothing is selected. */
	UPROPERTY(Transient)
	TSubclassOf<UBlackboardKeyType> SelectedKeyType;

	/** The types the owning node accepts, set in its constructor; empty accepts every type. */
	TArray<FBlackboardKeyFilter> AllowedTypes;

	/** Looks the selected name up in the blackboard. True when it resolves, or when nothing is selected; false, with
	 *  the reason, for an unknown name or a key of a type the node does not accept. */
	bool ResolveSelectedKey(const UBlackboardData& BlackboardAsset, FString* OutError = nullptr);
	/** Forgets the resolved key. */
	void InvalidateResolvedKey();

	/** The resolved key id, or FBlackboard::InvalidKey. */
	FBlackboard::FKey GetSelectedKeyID() const { return SelectedKeyID; }
	FName GetSelectedKeyName() const { return SelectedKeyName; }
	/** True once a key is resolved. */
	bool IsSet() const { return SelectedKeyID != FBlackboard::InvalidKey; }
	bool IsNone() const { return SelectedKeyName.IsNone(); }

	// Type filters (constructors only). Owner and PropertyName name the node property the filter belongs to.
	void AddObjectFilter(UObject* Owner, FName PropertyName, TSubclassOf<UObject> AllowedClass);
	void AddClassFilter(UObject* Owner, FName PropertyName, TSubclassOf<UObject> AllowedClass);
	void AddEnumFilter(UObject* Owner, FName PropertyName, UEnum* AllowedEnum);
	void AddIntFilter(UObject* Owner, FName PropertyName);
	void AddFloatFilter(UObject* Owner, FName PropertyName);
	void AddBoolFilter(UObject* Owner, FName PropertyName);
	void AddVectorFilter(UObject* Owner, FName PropertyName);
	void AddRotatorFilter(UObject* Owner, FName PropertyName);
	void AddStringFilter(UObject* Owner, FName PropertyName);
	void AddNameFilter(UObject* Owner, FName PropertyName);

	/** True when the key type passes one of the filters (or there are none). */
	bool IsKeyTypeAllowed(const UBlackboardKeyType* KeyType) const;
	/** The accepted types for messages ("Object (Actor), Vector"). */
	FString DescribeAllowedTypes() const;

private:
	FBlackboard::FKey SelectedKeyID = FBlackboard::InvalidKey;
};

/** The state every service and decorator keeps per tree instance, ahead of its own node memory. */
struct AIMODULE_API FBTAuxiliaryMemory
{
	/** Seconds until the next TickNode; at or below 0 it runs every tick. */
	float NextTickRemainingTime = 0.f;
	/** Seconds gathered since the last TickNode, passed to the next one. */
	float AccumulatedDeltaTime = 0.f;
	/** A decorator's condition at its last evaluation, for observers that react to a change of result. */
	uint8 bLastConditionResult = 0;
};

/** What a composite keeps per tree instance. */
struct AIMODULE_API FBTCompositeMemory
{
	/** The child link the flow last entered, or BTSpecialChild::NotInitialized. */
	int8 CurrentChild = BTSpecialChild::NotInitialized;
};

/** One problem found in a behaviour-tree asset: the node (null for the tree itself), the node property at fault
 *  (None for the node as a whole) and what is wrong. */
struct AIMODULE_API FBehaviorTreeAssetError
{
	const UObject* Node = nullptr;
	FName Property;
	FString Message;
};

/** One child link of a composite: a composite or a task, and the decorators guarding it. */
struct AIMODULE_API FBTCompositeChild
{
	UBTCompositeNode* ChildComposite = nullptr;
	UBTTaskNode* ChildTask = nullptr;
	/** Conditions checked in order when the link is entered; all must pass. */
	TArray<UBTDecorator*> Decorators;
};
