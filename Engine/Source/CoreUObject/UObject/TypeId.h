#pragma once

// A unique address per C++ type, and the type's spelling, for checks and for resolving reflected type references by
// name. The spelling works for incomplete types, so headers may forward-declare what their properties point at.

#include <string>
#include <string_view>

namespace TypeIdPrivate
{
	template <typename T>
	struct THolder
	{
		static inline const char Id = 0;
	};

	template <typename T>
	constexpr std::string_view RawName()
	{
		return __PRETTY_FUNCTION__;
	}

	/** Cuts "T = Name" out of the compiler's function signature text. */
	inline std::string ExtractName(std::string_view Pretty)
	{
		const size_t Start = Pretty.find("T = ");
		if (Start == std::string_view::npos)
		{
			return std::string(Pretty);
		}
		std::string_view Rest = Pretty.substr(Start + 4);
		const size_t End = Rest.find_first_of(";]");
		Rest = Rest.substr(0, End);
		if (Rest.rfind("class ", 0) == 0)
		{
			Rest.remove_prefix(6);
		}
		else if (Rest.rfind("struct ", 0) == 0)
		{
			Rest.remove_prefix(7);
		}
		else if (Rest.rfind("enum ", 0) == 0)
		{
			Rest.remove_prefix(5);
		}
		return std::string(Rest);
	}
}

template <typename T>
const void* TypeIdOf()
{
	return &TypeIdPrivate::THolder<T>::Id;
}

/** The C++ spelling of a type, such as "APoolManager" or "ECollisionEnabled::Type". */
template <typename T>
const char* TypeNameOf()
{
	static const std::string Name = TypeIdPrivate::ExtractName(TypeIdPrivate::RawName<T>());
	return Name.c_str();
}
