#pragma once

// Cast<T>: null for null or the wrong class, subclasses pass. Casting to an interface's native side ("I" class)
// returns the interface pointer when the object's class implements it natively. CastChecked fails check instead.

#include "UObject/Class.h"

#include <type_traits>

namespace CastPrivate
{
	template <typename T, typename = void>
	struct TIsInterfaceSide : std::false_type
	{
	};
	/** The native side of an interface: it names its reflected class and is not an object itself. */
	template <typename T>
	struct TIsInterfaceSide<T, std::void_t<typename T::UClassType>> : std::bool_constant<!std::is_base_of_v<UObject, T>>
	{
	};

	template <typename From>
	UObject* ToObject(From* Src)
	{
		if constexpr (TIsInterfaceSide<std::remove_cv_t<From>>::value)
		{
			return Src ? Src->_getUObject() : nullptr;
		}
		else
		{
			return const_cast<UObject*>(static_cast<const UObject*>(Src));
		}
	}
}

template <typename To, typename From>
To* Cast(From* Src)
{
	UObject* Object = CastPrivate::ToObject(Src);
	if (!Object)
	{
		return nullptr;
	}
	if constexpr (CastPrivate::TIsInterfaceSide<std::remove_cv_t<To>>::value)
	{
		return static_cast<To*>(Object->GetClass()->GetInterfaceAddress(Object, To::UClassType::StaticClass()));
	}
	else
	{
		return Object->IsA(To::StaticClass()) ? static_cast<To*>(Object) : nullptr;
	}
}

template <typename To, typename From>
const To* Cast(const From* Src)
{
	return Cast<To>(const_cast<From*>(Src));
}

template <typename To, typename From>
To* CastChecked(From* Src)
{
	To* Result = Cast<To>(Src);
	checkf(Result || !Src, "CastChecked failed");
	return Result;
}

template <typename To, typename From>
To* ExactCast(From* Src)
{
	UObject* Object = CastPrivate::ToObject(Src);
	return (Object && Object->GetClass() == To::StaticClass()) ? static_cast<To*>(Object) : nullptr;
}
