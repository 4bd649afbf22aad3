#include "Particles/ParticleSystemComponent.h"

#include "GameFramework/Actor.h"
#include "Particles/ParticleSystem.h"

UParticleSystemComponent::UParticleSystemComponent()
{
	bAutoActivate = true;
}

void UParticleSystemComponent::SetTemplate(UParticleSystem* NewTemplate)
{
	Template = NewTemplate;
}

void UParticleSystemComponent::SetActorParameter(FName ParameterName, AActor* Param)
{
	for (FActorParameter& Parameter : ActorParameters)
	{
		if (Parameter.Name == ParameterName)
		{
			Parameter.Actor = Param;
			return;
		}
	}
	ActorParameters.Add(FActorParameter{ ParameterName, Param });
}

bool UParticleSystemComponent::GetActorParameter(FName InName, AActor*& OutActor) const
{
	for (const FActorParameter& Parameter : ActorParameters)
	{
		if (Parameter.Name == InName)
		{
			OutActor = Parameter.Actor.Get();
			return true;
		}
	}
	OutActor = nullptr;
	return false;
}
