/*
 * Keeps the parsed engine configuration in one shared object and indexes its sections by key. The
 * index holds raw pointers into the document, so the two are always replaced and cleared together.
 */
#include "Config/EngineSettings.h"

FEngineSettings& FEngineSettings::Get()
{
	static FEngineSettings Settings;
	return Settings;
}

const FJsonValue* FEngineSettings::FindSection(const FString& Key) const
{
	const auto Found = Sections.find(Key.ToStdString());
	return Found == Sections.end() ? nullptr : Found->second;
}

void FEngineSettings::SetSections(std::shared_ptr<const FJsonValue> InDocument, const FString& InFileName)
{
	// InDocument is held by value, so this reset cannot free the document being installed.
	Reset();
	Document = MoveTemp(InDocument);
	FileName = InFileName;
	for (const FJsonMember& Member : Document->GetMembers())
	{
		if (Member.Key != "Type")
		{
			Sections[Member.Key] = &Member.Value;
		}
	}
}

void FEngineSettings::Reset()
{
	Sections.clear();
	Document.reset();
	FileName.Empty();
}
