#pragma once

// A content or configuration file as its path resolved: opened once, beneath the project's folder, and read from
// that descriptor, so that what is read is the file that was checked, whatever happens to the path meanwhile.

#include "CoreMinimal.h"
#include "Paths/FileDescriptor.h"

#include <memory>

class FJsonValue;

class FContentFile
{
public:
	/** The file's name in "file:line:col" messages, relative to the project root: "Content/Maps/Demo.json". */
	FString DisplayName;
	/** The file itself (device and inode), whatever path or link reached it: one file, one key. */
	FString Key;

	/** True until Close. */
	bool IsOpen() const { return Descriptor != nullptr; }
	/** Reads the whole file as a JSON document, named DisplayName in its positions. */
	bool ReadDocument(std::shared_ptr<const FJsonValue>& OutDocument, FString& OutError) const;
	/** Lets go of the descriptor (copies share it; the last one closes it). */
	void Close() { Descriptor.reset(); }

private:
	friend class FProjectPaths;

	std::shared_ptr<const FFileDescriptor> Descriptor;
};
