#include "Config/InputConfig.h"

#include "Json/JsonValue.h"
#include "Reader/ContentReader.h"

bool FInputConfig::Load(const FJsonValue& EngineConfig, FString& OutError)
{
	const FJsonValue* Section = EngineConfig.Find("Input");
	if (!Section)
	{
		return true;
	}
	const FContentReader Reader(OutError);
	FContentObject Input;
	return Reader.Read(*Section, "Input").ReadObject(Input, "an object", "the input configuration", {});
}
