/*
 * Finds the AI controller by casting the component's owner.
 */
#include "BrainComponent.h"

#include "AIController.h"

AAIController* UBrainComponent::GetAIOwner() const
{
	return Cast<AAIController>(GetOwner());
}
