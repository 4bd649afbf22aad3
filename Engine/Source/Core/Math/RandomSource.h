#pragma once

// The one random sequence behind every draw of engine and game: the MSVC runtime's linear congruential generator
// (state = state * 214013 + 2531011, result (state >> 16) & 0x7FFF, RAND_MAX 32767). Each world owns one; static
// draws use the current source, which the ticking world (or a test fixture) installs. Without one, a program
// generator seeded 1 serves.

#include "HAL/Platform.h"

#include <deque>

#define CM_RAND_MAX 32767

class FRandomSource
{
public:
	virtual ~FRandomSource() = default;
	/** Next value in [0, 32767]. */
	virtual int32 Next() = 0;
	/** How many values were drawn since creation or the last seeding. */
	int64 GetDrawCount() const { return DrawCount; }

protected:
	int64 DrawCount = 0;
};

/** The MSVC-compatible generator. */
class FMsvcRandom final : public FRandomSource
{
public:
	explicit FMsvcRandom(uint32 Seed = 1) : State(Seed) {}
	void Seed(uint32 NewSeed)
	{
		State = NewSeed;
		DrawCount = 0;
	}
	int32 Next() override
	{
		++DrawCount;
		State = State * 214013u + 2531011u;
		return static_cast<int32>((State >> 16) & 0x7FFFu);
	}
	uint32 GetState() const { return State; }

private:
	uint32 State;
};

/** A scripted list of values for tests; once the list runs out it repeats its last value (0 if empty). */
class FScriptedRandom final : public FRandomSource
{
public:
	void Push(int32 Value) { Values.push_back(Value); }
	int32 Next() override
	{
		++DrawCount;
		if (Values.empty())
		{
			return Last;
		}
		Last = Values.front();
		Values.pop_front();
		return Last;
	}

private:
	std::deque<int32> Values;
	int32 Last = 0;
};

namespace FRandomContext
{
	/** The source static draws use now. */
	FRandomSource& Get();
	/** Installs a source (null restores the program generator); returns the previous one. */
	FRandomSource* Set(FRandomSource* Source);
	/** The program generator, seeded 1 at start-up. */
	FMsvcRandom& GetProgramSource();
}

/** Installs a source for a scope and restores the previous one after it. */
struct FScopedRandomContext
{
	explicit FScopedRandomContext(FRandomSource* Source) : Previous(FRandomContext::Set(Source)) {}
	~FScopedRandomContext() { FRandomContext::Set(Previous); }
	FScopedRandomContext(const FScopedRandomContext&) = delete;
	FScopedRandomContext& operator=(const FScopedRandomContext&) = delete;

private:
	FRandomSource* Previous;
};
