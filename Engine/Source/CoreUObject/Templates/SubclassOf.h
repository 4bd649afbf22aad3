#pragma once

// TSubclassOf<T>: a class reference limited to T and its subclasses. A stored class that is not a T reads as null.

#include "UObject/Class.h"

template <typename TClass>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(std::nullptr_t) {}
	TSubclassOf(UClass* From) : Class(From) {}
	template <typename U>
		requires std::is_base_of_v<TClass, U>
	TSubclassOf(const TSubclassOf<U>& From) : Class(From.GetRaw()) {}

	TSubclassOf& operator=(UClass* From)
	{
		Class = From;
		return *this;
	}

	/** The class if it is a T, else null. */
	UClass* Get() const { return (Class && Class->IsChildOf(TClass::StaticClass())) ? Class : nullptr; }
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	operator UClass*() const { return Get(); }
	/** The stored pointer, whatever it is. */
	UClass* GetRaw() const { return Class; }
	TClass* GetDefaultObject() const
	{
		UClass* C = Get();
		return C ? static_cast<TClass*>(C->GetDefaultObject()) : nullptr;
	}

	/** Keys match by identity: the exact class. */
	bool operator==(const TSubclassOf& Other) const { return Class == Other.Class; }
	bool operator!=(const TSubclassOf& Other) const { return Class != Other.Class; }
	bool operator==(const UClass* Other) const { return Class == Other; }
	bool operator!=(const UClass* Other) const { return Class != Other; }
	bool operator==(std::nullptr_t) const { return Get() == nullptr; }
	friend uint32 GetTypeHash(const TSubclassOf& S) { return GetTypeHash(S.Class); }

private:
	UClass* Class = nullptr;
};
