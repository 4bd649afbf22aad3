#include "Components/ActorComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "TimerManager.h"

UActorComponent::UActorComponent()
{
	PrimaryComponentTick.TickGroup = TG_DuringPhysics;
	PrimaryComponentTick.bCanEverTick = false;
	PrimaryComponentTick.Target = this;
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	PrimaryComponentTick.Target = this;
	if (AActor* Owner = GetOwner())
	{
		Owner->AddOwnedComponent(this);
	}
}

AActor* UActorComponent::GetOwner() const
{
	UObject* Outer = GetOuter();
	if (Outer && Outer == OwnerOuter)
	{
		return static_cast<AActor*>(Outer);
	}
	AActor* Owner = GetTypedOuter<AActor>();
	if (Owner && Owner == Outer)
	{
		OwnerOuter = Outer;
	}
	return Owner;
}

UWorld* UActorComponent::GetWorld() const
{
	if (WorldPrivate)
	{
		return WorldPrivate;
	}
	return Super::GetWorld();
}

void UActorComponent::BeginPlay()
{
	ReceiveBeginPlay();
}

void UActorComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	ReceiveEndPlay(EndPlayReason);
}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	ReceiveTick(DeltaTime);
}

void UActorComponent::InitializeComponent()
{
	bHasBeenInitialized = true;
}

void UActorComponent::OnRegister()
{
}

void UActorComponent::OnUnregister()
{
}

void UActorComponent::RegisterComponent()
{
	AActor* Owner = GetOwner();
	RegisterComponentWithWorld(Owner ? Owner->GetWorld() : GetWorld());
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	if (bRegistered || !InWorld || IsPendingKill() || IsTemplate() || InWorld->IsTearingDown())
	{
		return;
	}
	AActor* Owner = GetOwner();
	WorldPrivate = InWorld;
	bRegistered = true;
	OnRegister();
	OnComponentCreated();

	// A component registered after its owner's component initialisation activates and initialises now.
	if (!Owner || Owner->IsActorInitialized())
	{
		if (bAutoActivate && !bIsActive)
		{
			Activate(true);
		}
		if (bWantsInitializeComponent && !bHasBeenInitialized)
		{
			InitializeComponent();
		}
	}
	// Late registration begins play at once: with an owner beginning or in play, or owner-less in a playing world.
	const bool bOwnerPlaying = Owner && (Owner->HasActorBegunPlay() || Owner->IsActorBeginningPlay());
	const bool bWorldPlaying = !Owner && InWorld->HasBegunPlay();
	if ((bOwnerPlaying || bWorldPlaying) && !bHasBegunPlay)
	{
		DispatchBeginPlay();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	RegisterComponentTickFunctions(false);
	OnUnregister();
	bRegistered = false;
}

void UActorComponent::DestroyComponent(bool bPromoteChildren)
{
	if (bIsBeingDestroyed || IsPendingKill())
	{
		return;
	}
	bIsBeingDestroyed = true;
	RouteEndPlay(EEndPlayReason::Destroyed);
	if (bHasBeenInitialized)
	{
		UninitializeComponent();
	}
	UnregisterComponent();
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveOwnedComponent(this);
	}
	// A destroyed default subobject is no longer one: a constructor that destroys an inherited component removes it
	// from the class, so the actor never takes it back as its own and content cannot name it.
	ClearFlags(RF_DefaultSubObject);
	MarkPendingKill();
}

void UActorComponent::K2_DestroyComponent(UObject* Object)
{
	DestroyComponent();
}

void UActorComponent::Activate(bool bReset)
{
	if (bReset || !bIsActive)
	{
		SetComponentTickEnabled(true);
		bIsActive = true;
		OnComponentActivated.Broadcast(this, bReset);
	}
}

void UActorComponent::Deactivate()
{
	if (bIsActive)
	{
		SetComponentTickEnabled(false);
		bIsActive = false;
		OnComponentDeactivated.Broadcast(this);
	}
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
	if (bNewActive)
	{
		Activate(bReset);
	}
	else
	{
		Deactivate();
	}
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
	if (!PrimaryComponentTick.bCanEverTick || IsTemplate())
	{
		return;
	}
	PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
}

void UActorComponent::AddTickPrerequisiteActor(AActor* PrerequisiteActor)
{
	if (PrimaryComponentTick.bCanEverTick && PrerequisiteActor && PrerequisiteActor->PrimaryActorTick.bCanEverTick)
	{
		PrimaryComponentTick.AddPrerequisite(PrerequisiteActor, PrerequisiteActor->PrimaryActorTick);
	}
}

void UActorComponent::AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent)
{
	if (PrimaryComponentTick.bCanEverTick && PrerequisiteComponent && PrerequisiteComponent->PrimaryComponentTick.bCanEverTick)
	{
		PrimaryComponentTick.AddPrerequisite(PrerequisiteComponent, PrerequisiteComponent->PrimaryComponentTick);
	}
}

bool UActorComponent::ComponentHasTag(FName Tag) const
{
	return !Tag.IsNone() && ComponentTags.Contains(Tag);
}

void UActorComponent::RegisterComponentTickFunctions(bool bRegister)
{
	if (!bRegister)
	{
		PrimaryComponentTick.UnRegisterTickFunction();
		return;
	}
	if (!PrimaryComponentTick.bCanEverTick || IsTemplate())
	{
		return;
	}
	UWorld* World = GetWorld();
	PrimaryComponentTick.RegisterTickFunction(World);
	// An owned component ticks after its owner, as the engine orders them.
	if (AActor* Owner = GetOwner())
	{
		if (Owner->PrimaryActorTick.bCanEverTick)
		{
			PrimaryComponentTick.AddPrerequisite(Owner, Owner->PrimaryActorTick);
		}
	}
}

void UActorComponent::DispatchBeginPlay()
{
	if (bHasBegunPlay || !bRegistered || IsPendingKill())
	{
		return;
	}
	RegisterComponentTickFunctions(true);
	bHasBegunPlay = true;
	BeginPlay();
}

void UActorComponent::RouteEndPlay(EEndPlayReason::Type EndPlayReason)
{
	if (!bHasBegunPlay)
	{
		return;
	}
	bHasBegunPlay = false;
	EndPlay(EndPlayReason);
}
