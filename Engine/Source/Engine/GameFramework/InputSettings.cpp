/*
 * Hands out the class default object, so all callers share one mutable instance.
 */
#include "GameFramework/InputSettings.h"

#include "UObject/Class.h"

UInputSettings* UInputSettings::GetInputSettings()
{
	return GetMutableDefault<UInputSettings>();
}
