#pragma once

// GetTypeHash for the built-in key types; engine types provide their own overloads next to their declaration.

#include "HAL/Platform.h"

#include <type_traits>

inline uint32 HashCombine(uint32 A, uint32 C)
{
	uint32 B = 0x9e3779b9u;
	A += B;
	A -= B; A -= C; A ^= (C >> 13);
	B -= C; B -= A; B ^= (A << 8);
	C -= A; C -= B; C ^= (B >> 13);
	A -= B; A -= C; A ^= (C >> 12);
	B -= C; B -= A; B ^= (A << 16);
	C -= A; C -= B; C ^= (B >> 5);
	A -= B; A -= C; A ^= (C >> 3);
	B -= C; B -= A; B ^= (A << 10);
	C -= A; C -= B; C ^= (B >> 15);
	return C;
}

template <typename T>
	requires(std::is_integral_v<T> || std::is_enum_v<T>)
inline uint32 GetTypeHash(T Value)
{
	const uint64 V = static_cast<uint64>(Value);
	return static_cast<uint32>(V ^ (V >> 32)) * 2654435761u;
}

inline uint32 GetTypeHash(float Value)
{
	uint32 Bits;
	static_assert(sizeof(Bits) == sizeof(Value));
	__builtin_memcpy(&Bits, &Value, sizeof(Bits));
	return Bits * 2654435761u;
}

/** Pointer keys match by identity; the hash only spreads them, iteration order never depends on it. */
template <typename T>
inline uint32 GetTypeHash(T* Pointer)
{
	const UPTRINT V = reinterpret_cast<UPTRINT>(Pointer);
	return static_cast<uint32>((V >> 4) ^ (V >> 36)) * 2654435761u;
}

/** Hash functor for the standard containers behind TMap and TSet. */
template <typename T>
struct TDefaultHasher
{
	size_t operator()(const T& Value) const { return GetTypeHash(Value); }
};
