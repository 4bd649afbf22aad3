/*
 * A TDelegate keeps its target in one of two slots: MethodThunk with MethodBytes for plain member
 * functions, or the std::function Callable for the rest. Each bind path fills one slot and clears
 * the other, Invoke picks the thunk first, and IsBound adds the weak object check when a UObject
 * is involved. TMulticastDelegate::Add wraps a TDelegate in a shared entry under a fresh handle.
 * Broadcast walks a copy of the entry array, and the flag in the shared entry carries removals
 * into a broadcast already running.
 */
#pragma once

// Native delegates. TDelegate holds one callable: a member function of a UObject (held weakly), a lambda (no
// object: runs until unbound), a raw member function, or a reflected function called by name. TMulticastDelegate
// broadcasts in reverse bind order, as the engine does; bindings added during a broadcast are not called, and a
// binding removed during a broadcast is skipped if not reached yet.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/TypeId.h"

#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

class UObject;

/** Identifies one binding of a delegate. */
class COREUOBJECT_API FDelegateHandle
{
public:
	FDelegateHandle() = default;
	static FDelegateHandle New();
	bool IsValid() const { return Id != 0; }
	void Reset() { Id = 0; }
	bool operator==(const FDelegateHandle& Other) const { return Id == Other.Id; }
	bool operator!=(const FDelegateHandle& Other) const { return Id != Other.Id; }

private:
	uint64 Id = 0;
};

namespace DelegatePrivate
{
	/** Calls a reflected function by name with typed arguments; false when the object or function is gone. */
	COREUOBJECT_API bool CallFunctionByNameErased(UObject* Object, FName FunctionName, const void* const* ArgPtrs, const void* const* ArgTypeIds, int32 NumArgs);
}

// Only the specialization for function signatures is defined, so creating a TDelegate<int> does
// not compile.
template <typename Signature>
class TDelegate;

template <typename RetType, typename... ArgTypes>
class TDelegate<RetType(ArgTypes...)>
{
public:
	TDelegate() = default;

	template <typename UserClass, typename MethodType, typename... PayloadTypes>
	static TDelegate CreateUObject(UserClass* InObject, MethodType InMethod, PayloadTypes... Payload)
	{
		TDelegate D;
		D.BindUObject(InObject, InMethod, Payload...);
		return D;
	}
	template <typename FunctorType, typename... PayloadTypes>
	static TDelegate CreateLambda(FunctorType&& Functor, PayloadTypes... Payload)
	{
		TDelegate D;
		D.BindLambda(std::forward<FunctorType>(Functor), Payload...);
		return D;
	}
	template <typename UserClass, typename MethodType, typename... PayloadTypes>
	static TDelegate CreateRaw(UserClass* InObject, MethodType InMethod, PayloadTypes... Payload)
	{
		TDelegate D;
		D.BindRaw(InObject, InMethod, Payload...);
		return D;
	}
	template <typename... PayloadTypes>
	static TDelegate CreateUFunction(UObject* InObject, FName FunctionName, PayloadTypes... Payload)
	{
		TDelegate D;
		D.BindUFunction(InObject, FunctionName, Payload...);
		return D;
	}
	// Payload values are copied at bind time and follow the call's arguments: with signature
	// void(int) and payload 7, Execute(3) runs Function(3, 7).
	template <typename... PayloadTypes>
	static TDelegate CreateStatic(RetType (*Function)(ArgTypes..., PayloadTypes...), PayloadTypes... Payload)
	{
		TDelegate D;
		D.MethodThunk = nullptr;
		D.Callable = [Function, Payload...](ArgTypes... Args) -> RetType { return Function(Args..., Payload...); };
		return D;
	}

	/** Binds a member function of a UObject; the object is held weakly and a dead object unbinds the delegate. */
	template <typename UserClass, typename MethodType, typename... PayloadTypes>
	void BindUObject(UserClass* InObject, MethodType InMethod, PayloadTypes... Payload)
	{
		// The cast does not adjust the address, so the UObject part must sit at the very start of
		// UserClass.
		Object = reinterpret_cast<const UObject*>(InObject);
		bHasObject = true;
		RawObject = InObject;
		BindMethod(InObject, InMethod, Payload...);
	}
	template <typename UserClass, typename MethodType, typename... PayloadTypes>
	void BindRaw(UserClass* InObject, MethodType InMethod, PayloadTypes... Payload)
	{
		// A rebind may follow BindUObject, so the old weak object must no longer decide IsBound().
		// Nothing tracks the raw target: the caller has to unbind before destroying it.
		Object.Reset();
		bHasObject = false;
		RawObject = InObject;
		BindMethod(InObject, InMethod, Payload...);
	}
	template <typename FunctorType, typename... PayloadTypes>
	void BindLambda(FunctorType&& Functor, PayloadTypes... Payload)
	{
		Object.Reset();
		bHasObject = false;
		// With no address recorded, IsBoundToObject() never matches a lambda, so RemoveAll()
		// leaves it in place and only its handle or Clear() removes it.
		RawObject = nullptr;
		MethodThunk = nullptr;
		// mutable lets the functor change its own captured state, which then persists from call to
		// call.
		Callable = [F = std::forward<FunctorType>(Functor), Payload...](ArgTypes... Args) mutable -> RetType { return F(Args..., Payload...); };
	}
	/** Binds a reflected function by name; arguments and payload are passed as its parameters, in order. */
	template <typename... PayloadTypes>
	void BindUFunction(UObject* InObject, FName FunctionName, PayloadTypes... Payload)
	{
		static_assert(std::is_void_v<RetType>, "BindUFunction supports functions without a result");
		Object = InObject;
		bHasObject = true;
		RawObject = InObject;
		MethodThunk = nullptr;
		// The closure carries its own weak pointer instead of reading Object through this, because
		// in a copied or moved delegate this would still mean the old one.
		const FWeakObjectPtr Weak(InObject);
		Callable = [Weak, FunctionName, Payload...](ArgTypes... Args) -> RetType
		{
			auto Tuple = std::forward_as_tuple(Args..., Payload...);
			std::apply([&](auto&... Values)
				{
					// The leading null keeps the array from having zero length when there are no
					// values; Ptrs + 1 skips it. Two values give { null, &A, &B } and a count of
					// 2.
					const void* Ptrs[] = { nullptr, static_cast<const void*>(&Values)... };
					// Ids are taken without const and reference, so const FName& and FName yield
					// the same id.
					const void* Ids[] = { nullptr, TypeIdOf<std::remove_cv_t<std::remove_reference_t<decltype(Values)>>>()... };
					DelegatePrivate::CallFunctionByNameErased(Weak.Get(), FunctionName, Ptrs + 1, Ids + 1, static_cast<int32>(sizeof...(Values)));
				}, Tuple);
		};
	}

	void Unbind()
	{
		Callable = nullptr;
		MethodThunk = nullptr;
		Object.Reset();
		bHasObject = false;
		RawObject = nullptr;
	}

	/** False once unbound, or when the bound UObject is pending kill or gone. */
	bool IsBound() const
	{
		if (!Callable && !MethodThunk)
		{
			return false;
		}
		return !bHasObject || Object.IsValid();
	}
	// Compares the address recorded at bind time, so a binding can still be found after its object
	// has become invalid. Null matches nothing.
	bool IsBoundToObject(const void* InObject) const { return InObject && RawObject == InObject; }
	UObject* GetUObject() const { return Object.Get(); }

	RetType Execute(ArgTypes... Args) const
	{
		// An unbound delegate has no result to give, so callers test IsBound() first or, for void
		// signatures, use ExecuteIfBound().
		check(IsBound());
		return Invoke(Args...);
	}
	/** Runs the binding when bound; returns whether it ran. */
	bool ExecuteIfBound(ArgTypes... Args) const
		requires std::is_void_v<RetType>
	{
		if (!IsBound())
		{
			return false;
		}
		Invoke(Args...);
		return true;
	}

	FDelegateHandle GetHandle() const { return Handle; }

private:
	template <typename>
	friend class TMulticastDelegate;

	/** A member function without payload: kept in place, so binding and copying it allocate nothing. */
	template <typename UserClass, typename MethodType, typename... PayloadTypes>
	void BindMethod(UserClass* InObject, MethodType InMethod, PayloadTypes... Payload)
	{
		// MethodBytes is two pointers long, 16 bytes on a 64-bit target. A method pointer that is
		// larger, or any payload, takes the std::function path. The memcpy round trip is valid
		// only for trivially copyable types.
		if constexpr (sizeof...(PayloadTypes) == 0 && sizeof(MethodType) <= sizeof(MethodBytes) && std::is_trivially_copyable_v<MethodType>)
		{
			Callable = nullptr;
			std::memcpy(MethodBytes, &InMethod, sizeof(MethodType));
			// The lambda captures nothing, so it converts to a plain function pointer. The
			// concrete UserClass and MethodType live on only in its body, which is why Target and
			// Bytes can be untyped.
			MethodThunk = [](const void* Target, const unsigned char* Bytes, ArgTypes... Args) -> RetType
			{
				MethodType Method;
				std::memcpy(&Method, Bytes, sizeof(MethodType));
				return (static_cast<UserClass*>(const_cast<void*>(Target))->*Method)(Args...);
			};
		}
		else
		{
			MethodThunk = nullptr;
			Callable = [InObject, InMethod, Payload...](ArgTypes... Args) -> RetType { return (InObject->*InMethod)(Args..., Payload...); };
		}
	}
	// Makes no check of its own: Execute, ExecuteIfBound and Broadcast test IsBound() before
	// coming here.
	RetType Invoke(ArgTypes... Args) const
	{
		return MethodThunk ? MethodThunk(RawObject, MethodBytes, Args...) : Callable(Args...);
	}

	std::function<RetType(ArgTypes...)> Callable;
	RetType (*MethodThunk)(const void* Target, const unsigned char* Bytes, ArgTypes... Args) = nullptr;
	alignas(void*) unsigned char MethodBytes[2 * sizeof(void*)] = {};
	FWeakObjectPtr Object;
	// Tells a binding whose UObject is gone from one that never had a UObject. Object is invalid
	// in both cases, but only the first must read as unbound.
	bool bHasObject = false;
	const void* RawObject = nullptr;
	// Set only by TMulticastDelegate::Add, on its own copy, so a delegate used alone reports an
	// invalid handle.
	FDelegateHandle Handle;
};

template <typename Signature>
class TMulticastDelegate;

template <typename... ArgTypes>
class TMulticastDelegate<void(ArgTypes...)>
{
public:
	using FDelegate = TDelegate<void(ArgTypes...)>;

	FDelegateHandle Add(FDelegate Delegate)
	{
		Delegate.Handle = FDelegateHandle::New();
		// Copied out now because Delegate is moved from below.
		const FDelegateHandle Result = Delegate.Handle;
		auto Entry = std::make_shared<FEntry>();
		Entry->Delegate = std::move(Delegate);
		Bindings.Add(std::move(Entry));
		return Result;
	}
	template <typename UserClass, typename MethodType, typename... PayloadTypes>
	FDelegateHandle AddUObject(UserClass* InObject, MethodType InMethod, PayloadTypes... Payload)
	{
		return Add(FDelegate::CreateUObject(InObject, InMethod, Payload...));
	}
	template <typename UserClass, typename MethodType, typename... PayloadTypes>
	FDelegateHandle AddRaw(UserClass* InObject, MethodType InMethod, PayloadTypes... Payload)
	{
		return Add(FDelegate::CreateRaw(InObject, InMethod, Payload...));
	}
	template <typename FunctorType, typename... PayloadTypes>
	FDelegateHandle AddLambda(FunctorType&& Functor, PayloadTypes... Payload)
	{
		return Add(FDelegate::CreateLambda(std::forward<FunctorType>(Functor), Payload...));
	}
	template <typename... PayloadTypes>
	FDelegateHandle AddUFunction(UObject* InObject, FName FunctionName, PayloadTypes... Payload)
	{
		return Add(FDelegate::CreateUFunction(InObject, FunctionName, Payload...));
	}

	// At most one entry matches, since Add gives each a new id. An invalid or already removed
	// handle changes nothing and returns false.
	bool Remove(FDelegateHandle Handle)
	{
		for (int32 I = 0; I < Bindings.Num(); ++I)
		{
			if (Bindings[I]->Delegate.Handle == Handle)
			{
				// The flag goes first: RemoveAt may release the last reference to the entry, and a
				// running broadcast learns of the removal only through the flag.
				Bindings[I]->bRemoved = true;
				Bindings.RemoveAt(I);
				return true;
			}
		}
		return false;
	}
	/** Removes every binding made for this object. */
	int32 RemoveAll(const void* InObject)
	{
		// The predicate marks entries as well as selecting them, so running broadcasts skip them
		// too.
		return Bindings.RemoveAll([InObject](const std::shared_ptr<FEntry>& E)
			{
				if (E->Delegate.IsBoundToObject(InObject))
				{
					E->bRemoved = true;
					return true;
				}
				return false;
			});
	}
	void Clear()
	{
		for (auto& E : Bindings)
		{
			E->bRemoved = true;
		}
		Bindings.Reset();
	}
	// Entries whose object has died stay in the array until removed, so a non-empty array can
	// still report unbound.
	bool IsBound() const
	{
		for (const auto& E : Bindings)
		{
			if (E->Delegate.IsBound())
			{
				return true;
			}
		}
		return false;
	}
	bool IsBoundToObject(const void* InObject) const
	{
		for (const auto& E : Bindings)
		{
			if (E->Delegate.IsBoundToObject(InObject))
			{
				return true;
			}
		}
		return false;
	}

	/** Calls the bindings present when the broadcast starts, last bound first. */
	void Broadcast(ArgTypes... Args) const
	{
		// Copies shared pointers, not delegates, so callbacks may add or remove freely and a
		// removed entry lives until the loop ends. With A, B and C bound in that order, C runs
		// first; if C removes A, only B follows.
		const TArray<std::shared_ptr<FEntry>> Snapshot = Bindings;
		for (int32 I = Snapshot.Num() - 1; I >= 0; --I)
		{
			const std::shared_ptr<FEntry>& E = Snapshot[I];
			if (!E->bRemoved && E->Delegate.IsBound())
			{
				// The arguments go out as lvalues, so one binding cannot move a value away from
				// the next, while reference arguments are shared by all of them.
				E->Delegate.Invoke(Args...);
			}
		}
	}

private:
	struct FEntry
	{
		FDelegate Delegate;
		bool bRemoved = false;
	};
	TArray<std::shared_ptr<FEntry>> Bindings;
};

using FSimpleDelegate = TDelegate<void()>;
using FSimpleMulticastDelegate = TMulticastDelegate<void()>;
