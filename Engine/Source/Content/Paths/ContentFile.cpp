/*
 * Reads a content file through its already open descriptor into memory and parses the bytes as one
 * JSON document, turning each failure into a message for the caller.
 */
#include "Paths/ContentFile.h"

#include "Json/JsonReader.h"
#include "Json/JsonValue.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

bool FContentFile::ReadDocument(std::shared_ptr<const FJsonValue>& OutDocument, FString& OutError) const
{
	// The file must still be open: after Close there is no descriptor to read from.
	check(Descriptor);
	const int Handle = Descriptor->Get();
	struct stat Status;
	if (::fstat(Handle, &Status) != 0 || Status.st_size > std::numeric_limits<int32>::max())
	{
		OutError = DisplayName + ": file is too large";
		return false;
	}
	std::string Bytes;
	Bytes.reserve(static_cast<size_t>(Status.st_size));
	char Buffer[65536];
	for (off_t Offset = 0;;)
	{
		// pread takes its own offset and leaves the descriptor's position alone, so copies sharing
		// the descriptor each read from the start.
		const ssize_t Count = ::pread(Handle, Buffer, sizeof(Buffer), Offset);
		if (Count < 0 && errno == EINTR)
		{
			continue;
		}
		if (Count < 0)
		{
			OutError = DisplayName + ": cannot read file: " + std::strerror(errno);
			return false;
		}
		if (Count == 0)
		{
			break;
		}
		Bytes.append(Buffer, static_cast<size_t>(Count));
		Offset += Count;
		// Checked again while reading, since the file can grow after fstat.
		if (Bytes.size() > static_cast<size_t>(std::numeric_limits<int32>::max()))
		{
			OutError = DisplayName + ": file is too large";
			return false;
		}
	}
	// The one place a file's text meets the JSON reader: its messages become content errors here.
	TJsonResult<FJsonValue> Read = FJsonReader::Read(Bytes, DisplayName.View());
	if (!Read)
	{
		OutError = Read.GetError();
		return false;
	}
	OutDocument = std::make_shared<const FJsonValue>(MoveTemp(Read).GetValue());
	return true;
}
