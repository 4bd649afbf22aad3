/*
 * Turns a C++ member type into a reflected property object. Property<T> runs a compile-time chain
 * that picks the FProperty subclass and passes it a type id and a table of functions working on
 * untyped memory; arrays, maps and sets run the chain again for their elements. Add then attaches
 * the metadata and gives the property to the owner. The tables are function-local statics, so the
 * pointers that properties receive stay valid until the program shuts down.
 */
#pragma once

// Builds reflected properties from C++ types, for the registration code the header tool writes. The property kind
// and the value operations come from the member's C++ type; type references are recorded by C++ name.

#include "CoreMinimal.h"
#include "UObject/UnrealType.h"
#include "UObject/TypeId.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/ScriptDelegates.h"
#include "Templates/SubclassOf.h"

#include <new>
#include <type_traits>

namespace ReflectionPrivate
{
	// True when two const T values can be compared with == and the result converts to bool.
	template <typename T>
	struct TEqualityComparable
	{
		static constexpr bool Value = requires(const T& A, const T& B) {
			{ A == B } -> std::convertible_to<bool>;
		};
	};
	// An array's operator== may be declared without regard to its element, so the general test
	// could say yes and the comparison then fail to compile. The answer is therefore taken from
	// the element, and nested arrays recurse down to the innermost type.
	template <typename E>
	struct TEqualityComparable<TArray<E>>
	{
		static constexpr bool Value = TEqualityComparable<E>::Value;
	};

	template <typename T>
	concept THasEquality = TEqualityComparable<T>::Value;

	// Gives code that knows only a void pointer the basic operations of T. The first entry
	// constructs in raw memory, while the copy entry assigns and so needs a destination that is
	// already constructed.
	template <typename T>
	const FTypeOps* TypeOps()
	{
		// The initializer is positional, so the entries must stay in the field order of FTypeOps.
		static const FTypeOps Ops = {
			[](void* Dest) { new (Dest) T(); },
			[](void* Dest) { static_cast<T*>(Dest)->~T(); },
			[](void* Dest, const void* Src) { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); },
			[]() -> bool (*)(const void*, const void*)
			{
				// The enclosing lambda is called on the spot, so the table stores its result: a
				// comparison function, or null for a type without equality. Code that compares
				// through the table must allow for null.
				if constexpr (THasEquality<T>)
				{
					return [](const void* A, const void* B) -> bool { return *static_cast<const T*>(A) == *static_cast<const T*>(B); };
				}
				else
				{
					return nullptr;
				}
			}(),
			static_cast<int32>(sizeof(T)),
			static_cast<int32>(alignof(T)),
		};
		return &Ops;
	}

	// This and the traits below recognise a template by partial specialisation and expose its
	// arguments. The general case has no Element, so that name may be used only where value is
	// true.
	template <typename T>
	struct TIsTArray : std::false_type
	{
	};
	template <typename E>
	struct TIsTArray<TArray<E>> : std::true_type
	{
		using Element = E;
	};

	template <typename T>
	struct TIsTMap : std::false_type
	{
	};
	template <typename K, typename V>
	struct TIsTMap<TMap<K, V>> : std::true_type
	{
		using Key = K;
		using Value = V;
	};

	template <typename T>
	struct TIsTSet : std::false_type
	{
	};
	template <typename E>
	struct TIsTSet<TSet<E>> : std::true_type
	{
		using Element = E;
	};

	// Matches TSubclassOf<C> itself; a const-qualified one or a class derived from it falls into
	// this general case.
	template <typename T>
	struct TIsSubclassOf : std::false_type
	{
	};
	template <typename C>
	struct TIsSubclassOf<TSubclassOf<C>> : std::true_type
	{
		using Class = C;
	};

	template <typename T>
	struct TIsWeakObjectPtr : std::false_type
	{
	};
	template <typename C>
	struct TIsWeakObjectPtr<TWeakObjectPtr<C>> : std::true_type
	{
		using Class = C;
	};

	template <typename T>
	struct TIsEnumAsByte : std::false_type
	{
	};
	template <typename E>
	struct TIsEnumAsByte<TEnumAsByte<E>> : std::true_type
	{
		using Enum = E;
	};

	// Lets property code count, address, resize and remove elements without knowing the array
	// type. An element address must not be kept across a resize or removal, since the storage may
	// move.
	template <typename A>
	const FScriptArrayOps* ArrayOps()
	{
		static const FScriptArrayOps Ops = {
			[](const void* Arr) { return static_cast<const A*>(Arr)->Num(); },
			[](void* Arr, int32 Index) -> void* { return &(*static_cast<A*>(Arr))[Index]; },
			[](void* Arr, int32 NewNum) { static_cast<A*>(Arr)->SetNum(NewNum); },
			[](void* Arr, int32 Index) { static_cast<A*>(Arr)->RemoveAt(Index); },
		};
		return &Ops;
	}

	// Pairs are addressed by index from 0 to Num - 1. Two entries look up by key: the first adds a
	// missing key, the second does not. Key addresses are writable, so whoever changes a key must
	// call the last entry to rebuild the index before the next lookup.
	template <typename M>
	const FScriptMapOps* MapOps()
	{
		using K = typename TIsTMap<M>::Key;
		static const FScriptMapOps Ops = {
			[](const void* Map) { return static_cast<const M*>(Map)->Num(); },
			[](void* Map, int32 Index) -> void* { return &static_cast<M*>(Map)->GetPairAt(Index).Key; },
			[](void* Map, int32 Index) -> void* { return &static_cast<M*>(Map)->GetPairAt(Index).Value; },
			[](void* Map, const void* Key) -> void* { return &static_cast<M*>(Map)->FindOrAdd(*static_cast<const K*>(Key)); },
			[](void* Map, const void* Key) -> void* { return static_cast<M*>(Map)->Find(*static_cast<const K*>(Key)); },
			[](void* Map, int32 Index) { static_cast<M*>(Map)->RemoveAtIndex(Index); },
			[](void* Map) { static_cast<M*>(Map)->Empty(); },
			[](void* Map) { static_cast<M*>(Map)->RebuildIndex(); },
		};
		return &Ops;
	}

	// An element is its own key, so writing through the address from the second entry calls for
	// the rebuild in the last one, as VisitValueReferences does after replacing references.
	template <typename S>
	const FScriptSetOps* SetOps()
	{
		using E = typename TIsTSet<S>::Element;
		static const FScriptSetOps Ops = {
			[](const void* Set) { return static_cast<const S*>(Set)->Num(); },
			[](void* Set, int32 Index) -> void* { return &static_cast<S*>(Set)->GetElementAt(Index); },
			[](void* Set, const void* Element) { static_cast<S*>(Set)->Add(*static_cast<const E*>(Element)); },
			[](const void* Set, const void* Element) { return static_cast<const S*>(Set)->Contains(*static_cast<const E*>(Element)); },
			[](void* Set, int32 Index) { static_cast<S*>(Set)->RemoveAtIndex(Index); },
			[](void* Set) { static_cast<S*>(Set)->Empty(); },
			[](void* Set) { static_cast<S*>(Set)->RebuildIndex(); },
		};
		return &Ops;
	}

	// Returns a newly allocated property that the caller must take over. The tests run from top to
	// bottom and the first match wins, so a special type has to stand above the general branch
	// that would also accept it: UClass* above pointers, and the wrapper templates above the
	// struct fallback.
	template <typename T>
	FProperty* MakeProperty(FName Name, int32 Offset, EPropertyFlags Flags)
	{
		const FTypeOps* Ops = TypeOps<T>();
		const void* Id = TypeIdOf<T>();
		if constexpr (std::is_same_v<T, bool>)
		{
			return new FBoolProperty(Name, EPropertyKind::Bool, Offset, Flags, Ops, Id);
		}
		else if constexpr (std::is_same_v<T, int8>)
		{
			return new FNumericProperty(Name, EPropertyKind::Int8, Offset, Flags, Ops, Id, "int8");
		}
		else if constexpr (std::is_same_v<T, uint8>)
		{
			return new FNumericProperty(Name, EPropertyKind::Byte, Offset, Flags, Ops, Id, "uint8");
		}
		else if constexpr (std::is_same_v<T, int16>)
		{
			return new FNumericProperty(Name, EPropertyKind::Int16, Offset, Flags, Ops, Id, "int16");
		}
		else if constexpr (std::is_same_v<T, uint16>)
		{
			return new FNumericProperty(Name, EPropertyKind::UInt16, Offset, Flags, Ops, Id, "uint16");
		}
		else if constexpr (std::is_same_v<T, int32>)
		{
			return new FNumericProperty(Name, EPropertyKind::Int, Offset, Flags, Ops, Id, "int32");
		}
		else if constexpr (std::is_same_v<T, uint32>)
		{
			return new FNumericProperty(Name, EPropertyKind::UInt32, Offset, Flags, Ops, Id, "uint32");
		}
		else if constexpr (std::is_same_v<T, int64>)
		{
			return new FNumericProperty(Name, EPropertyKind::Int64, Offset, Flags, Ops, Id, "int64");
		}
		else if constexpr (std::is_same_v<T, uint64>)
		{
			return new FNumericProperty(Name, EPropertyKind::UInt64, Offset, Flags, Ops, Id, "uint64");
		}
		else if constexpr (std::is_same_v<T, float>)
		{
			return new FNumericProperty(Name, EPropertyKind::Float, Offset, Flags, Ops, Id, "float");
		}
		else if constexpr (std::is_same_v<T, double>)
		{
			return new FNumericProperty(Name, EPropertyKind::Double, Offset, Flags, Ops, Id, "double");
		}
		else if constexpr (std::is_same_v<T, FName>)
		{
			return new FNameProperty(Name, EPropertyKind::Name, Offset, Flags, Ops, Id);
		}
		else if constexpr (std::is_same_v<T, FString>)
		{
			return new FStrProperty(Name, EPropertyKind::Str, Offset, Flags, Ops, Id);
		}
		else if constexpr (std::is_same_v<T, FText>)
		{
			return new FTextProperty(Name, EPropertyKind::Text, Offset, Flags, Ops, Id);
		}
		else if constexpr (std::is_enum_v<T>)
		{
			// An enum class without an explicit underlying type is an int and stops the build
			// here; it has to be declared with a one-byte type such as uint8.
			static_assert(sizeof(T) == 1, "reflected enumerations are stored in one byte");
			return new FEnumProperty(Name, Offset, Flags, Ops, Id, TypeNameOf<T>());
		}
		else if constexpr (TIsEnumAsByte<T>::value)
		{
			// Stored as a plain byte with the enumeration's name recorded beside it. The wrapper
			// is a class, not an enum, so the branch above does not match it.
			FNumericProperty* P = new FNumericProperty(Name, EPropertyKind::Byte, Offset, Flags, Ops, Id, "uint8");
			P->SetEnumCppName(TypeNameOf<typename TIsEnumAsByte<T>::Enum>());
			return P;
		}
		else if constexpr (std::is_same_v<T, UClass*>)
		{
			// A bare UClass* names no base class, so UObject is recorded as the bound; the
			// TSubclassOf branch records its template argument instead.
			return new FClassProperty(Name, Offset, Flags, Ops, Id, "UObject", false);
		}
		else if constexpr (std::is_pointer_v<T>)
		{
			// The pointer is removed first and then const, so AActor* and const AActor* record the
			// same type name.
			return new FObjectProperty(Name, EPropertyKind::Object, Offset, Flags, Ops, Id, TypeNameOf<std::remove_cv_t<std::remove_pointer_t<T>>>());
		}
		else if constexpr (TIsSubclassOf<T>::value)
		{
			return new FClassProperty(Name, Offset, Flags, Ops, Id, TypeNameOf<typename TIsSubclassOf<T>::Class>(), true);
		}
		else if constexpr (TIsWeakObjectPtr<T>::value)
		{
			return new FWeakObjectProperty(Name, EPropertyKind::WeakObject, Offset, Flags, Ops, Id, TypeNameOf<typename TIsWeakObjectPtr<T>::Class>());
		}
		else if constexpr (TIsTArray<T>::value)
		{
			using E = typename TIsTArray<T>::Element;
			// The offset is 0 because ArrayOps supplies each element's address directly. An array
			// flagged CPF_Edit | CPF_InstancedReference gives its element only
			// CPF_InstancedReference.
			FProperty* Inner = MakeProperty<E>(Name, 0, Flags & (CPF_InstancedReference | CPF_ExportObject));
			return new FArrayProperty(Name, Offset, Flags, Ops, Id, Inner, ArrayOps<T>());
		}
		else if constexpr (TIsTMap<T>::value)
		{
			// A map named Scores gets a key property Scores_Key without flags and a value property
			// Scores, which receives the two reference flags.
			FProperty* Key = MakeProperty<typename TIsTMap<T>::Key>(FName(*(Name.ToString() + "_Key")), 0, CPF_None);
			FProperty* Value = MakeProperty<typename TIsTMap<T>::Value>(Name, 0, Flags & (CPF_InstancedReference | CPF_ExportObject));
			return new FMapProperty(Name, Offset, Flags, Ops, Id, Key, Value, MapOps<T>());
		}
		else if constexpr (TIsTSet<T>::value)
		{
			FProperty* Element = MakeProperty<typename TIsTSet<T>::Element>(Name, 0, CPF_None);
			return new FSetProperty(Name, Offset, Flags, Ops, Id, Element, SetOps<T>());
		}
		else if constexpr (std::is_base_of_v<FMulticastScriptDelegate, T>)
		{
			// Tested by base class, because a declared delegate type derives from the script
			// delegate rather than being it; TypeNameOf records the derived type's name.
			return new FDelegateProperty(Name, EPropertyKind::MulticastDelegate, Offset, Flags, Ops, Id, TypeNameOf<T>());
		}
		else if constexpr (std::is_base_of_v<FScriptDelegate, T>)
		{
			return new FDelegateProperty(Name, EPropertyKind::Delegate, Offset, Flags, Ops, Id, TypeNameOf<T>());
		}
		else
		{
			// What is left must be a class type and is treated as a struct. A type such as long
			// double reaches this point and fails to compile.
			static_assert(std::is_class_v<T>, "unsupported reflected property type");
			return new FStructProperty(Name, Offset, Flags, Ops, Id, TypeNameOf<T>());
		}
	}

	/** Constructs the native type of a class on the current initializer. */
	template <typename T>
	UObject* ConstructClass(const FObjectInitializer& ObjectInitializer)
	{
		static_assert(!std::is_abstract_v<T>, "reflected classes must be constructible; mark abstract classes with UCLASS(Abstract)");
		// Chosen at compile time: a class without an accessible constructor taking the initializer
		// is default-constructed, and the argument is not passed to it.
		if constexpr (std::is_constructible_v<T, const FObjectInitializer&>)
		{
			return new T(ObjectInitializer);
		}
		else
		{
			return new T();
		}
	}
}

/** Collects the properties (or parameters) of a type being registered. */
class COREUOBJECT_API FReflectionBuilder
{
public:
	// Holds a plain pointer and does not check it, so the owner must be non-null when a property
	// is added and must outlive the builder.
	explicit FReflectionBuilder(UStruct* InOwner) : Owner(InOwner) {}

	// No argument depends on T, so callers must name it, as in Property<int32>. It has to be the
	// member's real type, since the accessors in ReflectionCall.h compare type ids.
	template <typename T>
	void Property(const char* Name, int32 Offset, EPropertyFlags Flags, const char* Meta = nullptr)
	{
		Add(ReflectionPrivate::MakeProperty<T>(FName(Name), Offset, Flags), Meta);
	}

private:
	void Add(FProperty* Property, const char* Meta);
	UStruct* Owner;
};

/** The entries of "Key=Value, Flag" metadata text (quotes dropped; a flag has an empty value). */
COREUOBJECT_API TMap<FName, FString> ParseMetaData(const char* Meta);

/** Calls a reflected event: overrides from content or tests first, else the native implementation. */
COREUOBJECT_API void CallReflectedEvent(const UObject* Object, FName FunctionName, void* Parms);
