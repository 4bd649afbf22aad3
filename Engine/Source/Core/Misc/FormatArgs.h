/*
 * Reduces an argument of almost any type to a kind tag and one matching value field, chosen at
 * compile time from the decayed type. Text and pointers are kept as bare addresses, so the source
 * argument must outlive this object.
 */
#pragma once

// Type-erased printf arguments, so that formatting lives in one source file and callers stay templates.

#include "HAL/Platform.h"

#include <string>
#include <type_traits>

class FString;

struct FFormatArg
{
	enum class EKind : uint8 { None, Signed, Unsigned, Floating, String, Pointer };

	EKind Kind = EKind::None;
	int64 Signed = 0;
	uint64 Unsigned = 0;
	double Floating = 0.0;
	const char* String = nullptr;
	const void* Pointer = nullptr;

	FFormatArg() = default;

	template <typename T>
	FFormatArg(const T& Value)
	{
		using D = std::decay_t<T>;
		if constexpr (std::is_same_v<D, bool>)
		{
			// bool is itself an unsigned integral type; testing it first stores it as a signed 0
			// or 1.
			Kind = EKind::Signed;
			Signed = Value ? 1 : 0;
		}
		else if constexpr (std::is_enum_v<D>)
		{
			Kind = EKind::Signed;
			Signed = static_cast<int64>(Value);
		}
		else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>)
		{
			Kind = EKind::Signed;
			Signed = Value;
		}
		else if constexpr (std::is_integral_v<D>)
		{
			Kind = EKind::Unsigned;
			Unsigned = Value;
		}
		else if constexpr (std::is_floating_point_v<D>)
		{
			Kind = EKind::Floating;
			Floating = Value;
		}
		else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
		{
			// A literal such as "abc" deduces T as char[4], which decays to char* and so lands
			// here.
			Kind = EKind::String;
			String = Value;
		}
		else if constexpr (std::is_same_v<D, std::string>)
		{
			Kind = EKind::String;
			String = Value.c_str();
		}
		else if constexpr (std::is_pointer_v<D> || std::is_null_pointer_v<D>)
		{
			Kind = EKind::Pointer;
			Pointer = static_cast<const void*>(Value);
		}
		else
		{
			// FString and anything else with a C string view.
			Kind = EKind::String;
			String = *Value;
		}
	}
};
