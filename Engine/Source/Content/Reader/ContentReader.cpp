/*
 * Starts the read of an asset's document, which needs a reader made with an asset, and stores
 * failure messages, a later one replacing an earlier.
 */
#include "Reader/ContentReader.h"

#include "Assets/AssetLoadContext.h"

bool FContentReader::ReadRoot(FContentObject& Out, const FString& What, std::initializer_list<std::string_view> Keys) const
{
	check(Asset);
	return Read(Asset->GetRoot()).ReadObject(Out, "an object with a \"Type\"", What, Keys);
}

bool FContentReader::Fail(const FString& Message) const
{
	Error = Message;
	return false;
}
