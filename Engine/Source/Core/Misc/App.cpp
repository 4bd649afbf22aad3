/*
 * Holds the project name in a function-local static, ready for static initialisers.
 */
#include "Misc/App.h"

namespace
{
	FString& ProjectName()
	{
		static FString Name;
		return Name;
	}
}

const FString& FApp::GetProjectName()
{
	return ProjectName();
}

void FApp::SetProjectName(const TCHAR* Name)
{
	ProjectName() = Name;
}
