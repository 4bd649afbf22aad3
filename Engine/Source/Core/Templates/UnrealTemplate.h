/*
 * Offers standard library tools under engine names: moves, swaps, pairs, callables and smart
 * pointers. Most are thin aliases or wrappers, so the standard ownership rules apply. TFunctionRef
 * has its own mechanism, calling through an object address and a function pointer without
 * allocating.
 */
#pragma once

// Small template helpers under the engine's names.

#include "HAL/Platform.h"
#include "Templates/TypeHash.h"

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

template <typename T>
constexpr std::remove_reference_t<T>&& MoveTemp(T&& Value) { return std::move(Value); }

// T can't be deduced from this parameter, so callers must name it, as in Forward<T>(Value).
template <typename T>
constexpr T&& Forward(std::remove_reference_t<T>& Value) { return static_cast<T&&>(Value); }

template <typename T>
inline void Swap(T& A, T& B) { std::swap(A, B); }

// Binds only to real arrays: an int[4] gives 4, while a pointer fails to compile instead of giving
// a wrong count.
template <typename T, size_t N>
constexpr size_t UE_ARRAY_COUNT_IMPL(T (&)[N]) { return N; }
#define UE_ARRAY_COUNT(Array) (::UE_ARRAY_COUNT_IMPL(Array))
#define ARRAY_COUNT(Array) UE_ARRAY_COUNT(Array)

template <typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;

	TPair() = default;
	TPair(const KeyType& InKey, const ValueType& InValue) : Key(InKey), Value(InValue) {}
	TPair(KeyType&& InKey, ValueType&& InValue) : Key(std::move(InKey)), Value(std::move(InValue)) {}

	bool operator==(const TPair& Other) const { return Key == Other.Key && Value == Other.Value; }
};

template <typename... Types>
using TTuple = std::tuple<Types...>;

template <typename Signature>
using TFunction = std::function<Signature>;

/** A non-owning callable reference; valid only for the duration of the call that receives it. */
template <typename Signature>
class TFunctionRef;

template <typename Ret, typename... Args>
class TFunctionRef<Ret(Args...)>
{
public:
	// The constraint leaves copies to the copy constructor; otherwise copying a non-const
	// TFunctionRef would pick this template and point at the other reference object, not at its
	// callable.
	template <typename F>
		requires(!std::is_same_v<std::decay_t<F>, TFunctionRef>)
	TFunctionRef(F&& Callable)
		: Object(const_cast<void*>(static_cast<const void*>(std::addressof(Callable))))
		, Invoker([](void* Obj, Args... A) -> Ret { return (*static_cast<std::remove_reference_t<F>*>(Obj))(std::forward<Args>(A)...); })
	{
	}

	Ret operator()(Args... A) const { return Invoker(Object, std::forward<Args>(A)...); }

private:
	// The callable's address with its type erased. Invoker is generated for each callable type and
	// casts back to that type, restoring any const removed for storage.
	void* Object;
	Ret (*Invoker)(void*, Args...);
};

template <typename T>
using TUniquePtr = std::unique_ptr<T>;

template <typename T, typename... ArgTypes>
inline TUniquePtr<T> MakeUnique(ArgTypes&&... Args) { return std::make_unique<T>(std::forward<ArgTypes>(Args)...); }

template <typename T>
using TSharedPtr = std::shared_ptr<T>;

template <typename T>
using TWeakPtr = std::weak_ptr<T>;

/** A shared pointer that is never null. */
template <typename T>
class TSharedRef
{
public:
	TSharedRef(std::shared_ptr<T> In) : Ptr(std::move(In)) {}
	// Works for any U whose shared pointer converts to T's, such as derived to base, and shares
	// the same ownership count.
	template <typename U>
	TSharedRef(const TSharedRef<U>& Other) : Ptr(Other.ToSharedPtr()) {}
	T& Get() const { return *Ptr; }
	T* operator->() const { return Ptr.get(); }
	T& operator*() const { return *Ptr; }
	const std::shared_ptr<T>& ToSharedPtr() const { return Ptr; }
	operator std::shared_ptr<T>() const { return Ptr; }

private:
	std::shared_ptr<T> Ptr;
};

template <typename T, typename... ArgTypes>
inline TSharedRef<T> MakeShared(ArgTypes&&... Args) { return TSharedRef<T>(std::make_shared<T>(std::forward<ArgTypes>(Args)...)); }

// Takes ownership of a raw pointer. Call it once per object, since a second call would start a
// separate count and delete the object twice.
template <typename T>
inline TSharedPtr<T> MakeShareable(T* Object) { return TSharedPtr<T>(Object); }
