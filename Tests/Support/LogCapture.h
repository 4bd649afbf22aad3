#pragma once

// Collects the log lines emitted while it lives, for tests that check what was reported.

#include "Logging/LogMacros.h"

#include <vector>

class FLogCapture
{
public:
	FLogCapture()
		: Handle(FLogSystem::AddSink([this](const FLogLine& Line) { Lines.push_back(Line); }))
	{
	}
	~FLogCapture() { FLogSystem::RemoveSink(Handle); }
	FLogCapture(const FLogCapture&) = delete;
	FLogCapture& operator=(const FLogCapture&) = delete;

	/** True when a line of that verbosity contains the text. */
	bool Contains(ELogVerbosity::Type Verbosity, const FString& Text) const
	{
		for (const FLogLine& Line : Lines)
		{
			if (Line.Verbosity == Verbosity && Line.Message.Contains(Text))
			{
				return true;
			}
		}
		return false;
	}

	std::vector<FLogLine> Lines;

private:
	int32 Handle;
};
