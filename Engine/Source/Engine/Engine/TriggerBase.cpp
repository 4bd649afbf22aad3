/*
 * Hides the actor by default; derived classes supply the shape.
 */
#include "Engine/TriggerBase.h"

ATriggerBase::ATriggerBase()
{
	bHidden = true;
}
