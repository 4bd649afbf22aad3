/*
 * Folds only the ASCII letters, whatever the locale, and builds equality, ordering and hashing on
 * that one folding. Texts that compare equal therefore hash alike, as hash tables keyed on them
 * require.
 */
#pragma once

// ASCII case helpers shared by names and strings.

#include "HAL/Platform.h"

#include <string_view>

namespace CString
{
	inline char ToLower(char C) { return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C; }
	inline char ToUpper(char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C; }

	inline bool EqualsIgnoreCase(std::string_view A, std::string_view B)
	{
		if (A.size() != B.size())
		{
			return false;
		}
		for (size_t I = 0; I < A.size(); ++I)
		{
			if (ToLower(A[I]) != ToLower(B[I]))
			{
				return false;
			}
		}
		return true;
	}

	inline int CompareIgnoreCase(std::string_view A, std::string_view B)
	{
		const size_t N = A.size() < B.size() ? A.size() : B.size();
		for (size_t I = 0; I < N; ++I)
		{
			const char CA = ToLower(A[I]);
			const char CB = ToLower(B[I]);
			if (CA != CB)
			{
				// Comparing as unsigned puts bytes above 127 after ASCII even where char is
				// signed.
				return static_cast<unsigned char>(CA) < static_cast<unsigned char>(CB) ? -1 : 1;
			}
		}
		// When one text is a prefix of the other, the shorter sorts first: "ab" comes before
		// "ABC".
		return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
	}

	/** FNV-1a over lower-cased bytes. */
	inline uint32 HashIgnoreCase(std::string_view S)
	{
		uint32 H = 2166136261u;
		for (char C : S)
		{
			H ^= static_cast<unsigned char>(ToLower(C));
			H *= 16777619u;
		}
		return H;
	}
}
