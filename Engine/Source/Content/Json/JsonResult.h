#pragma once

// The outcome of a JSON operation that can fail on bad input: a value, or an error message ready to show.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

template <typename ValueType>
class TJsonResult
{
public:
	/** A success holding Value. */
	static TJsonResult MakeOk(ValueType Value)
	{
		TJsonResult Result;
		Result.Value.emplace(std::move(Value));
		return Result;
	}

	/** A failure; Message is complete (for reader errors it starts with "file:line:col: "). */
	static TJsonResult MakeError(std::string Message)
	{
		TJsonResult Result;
		Result.ErrorMessage = std::move(Message);
		return Result;
	}

	/** True when a value is held. */
	bool IsOk() const { return Value.has_value(); }
	/** Same as IsOk, for if (Result). */
	explicit operator bool() const { return IsOk(); }

	/** The held value; calling this on a failure is a bug and aborts with the error. */
	const ValueType& GetValue() const& { CheckOk(); return *Value; }
	ValueType& GetValue() & { CheckOk(); return *Value; }
	ValueType&& GetValue() && { CheckOk(); return std::move(*Value); }

	/** The error message; empty on success. */
	const std::string& GetError() const { return ErrorMessage; }

private:
	TJsonResult() = default;

	void CheckOk() const
	{
		if (!Value)
		{
			std::fprintf(stderr, "TJsonResult::GetValue called on an error: %s\n", ErrorMessage.c_str());
			std::abort();
		}
	}

	std::optional<ValueType> Value;
	std::string ErrorMessage;
};
