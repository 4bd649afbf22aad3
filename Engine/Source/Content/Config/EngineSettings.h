#pragma once

// The sections of Config/DefaultEngine.json ("Collision", "Physics", "Navigation", "Input", "Log") as parsed, kept
// for the systems that read them by key. Each section keeps its file positions, so its reader can report
// "file:line:col" errors of its own.

#include "CoreMinimal.h"
#include "Json/JsonValue.h"

#include <map>
#include <memory>
#include <string>

class FEngineSettings
{
public:
	/** The settings of the run. */
	static FEngineSettings& Get();

	/** The section of that key, or null when the file has none. */
	const FJsonValue* FindSection(const FString& Key) const;
	/** The file the sections came from ("Config/DefaultEngine.json"); empty before loading. */
	const FString& GetFileName() const { return FileName; }

	/** Replaces every section with those of a parsed document (an object), which is kept alive. */
	void SetSections(std::shared_ptr<const FJsonValue> Document, const FString& InFileName);
	/** Forgets every section. */
	void Reset();

private:
	FEngineSettings() = default;

	std::shared_ptr<const FJsonValue> Document;
	std::map<std::string, const FJsonValue*> Sections;
	FString FileName;
};
