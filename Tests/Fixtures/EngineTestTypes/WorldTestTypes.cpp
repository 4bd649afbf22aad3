/*
 * Records the order in which a world constructs, initializes, begins, ticks, ends and destroys
 * actors and their components. Actors and components share one journal, so their calls can be
 * compared with each other, while For picks out a single object's events. Whether an entry is made
 * before or after the base call decides where it stands relative to entries made inside that call.
 */
#include "WorldTestTypes.h"

#include "Engine/World.h"

TArray<FString>& FWorldTestJournal::Get()
{
	static TArray<FString> Journal;
	return Journal;
}

void FWorldTestJournal::Record(const UObject* Object, const TCHAR* Event)
{
	Get().Add(Object->GetName() + TEXT(":") + Event);
}

TArray<FString> FWorldTestJournal::For(const UObject* Object)
{
	TArray<FString> Result;
	// The colon belongs to the prefix, so "Lamp:" does not match "Lamp2:Tick". Objects with the
	// same name cannot be told apart here.
	const FString Prefix = Object->GetName() + TEXT(":");
	for (const FString& Entry : Get())
	{
		if (Entry.StartsWith(Prefix))
		{
			// Cuts the prefix off: "Lamp:Tick" with a prefix of length 5 gives "Tick".
			Result.Add(Entry.Mid(Prefix.Len()));
		}
	}
	return Result;
}

URecordingComponent::URecordingComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	// Without this flag the engine does not call InitializeComponent, and its entry would be
	// absent.
	bWantsInitializeComponent = true;
}

void URecordingComponent::BeginPlay()
{
	Super::BeginPlay();
	FWorldTestJournal::Record(this, TEXT("BeginPlay"));
}

void URecordingComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FWorldTestJournal::Record(this, EndPlayReason == EEndPlayReason::Destroyed ? TEXT("EndPlay(Destroyed)") : TEXT("EndPlay(Other)"));
	Super::EndPlay(EndPlayReason);
}

void URecordingComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	TickDeltas.Add(DeltaTime);
	FWorldTestJournal::Record(this, TEXT("Tick"));
}

void URecordingComponent::InitializeComponent()
{
	Super::InitializeComponent();
	FWorldTestJournal::Record(this, TEXT("InitializeComponent"));
}

void URecordingComponent::OnRegister()
{
	Super::OnRegister();
	FWorldTestJournal::Record(this, TEXT("OnRegister"));
}

ARecordingActor::ARecordingActor()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	Recorder = CreateDefaultSubobject<URecordingComponent>(TEXT("Recorder"));
	Recorder->SetupAttachment(Root);
	Recorder->SetRelativeLocation(FVector(10.f, 0.f, 0.f));
	// Takes back what the recorder's own constructor allowed, so a plain recording actor adds no
	// component ticks to the journal.
	Recorder->PrimaryComponentTick.bCanEverTick = false;
}

void ARecordingActor::OnActorConstruction(const FTransform& Transform)
{
	FWorldTestJournal::Record(this, TEXT("Construction"));
}

void ARecordingActor::PreInitializeComponents()
{
	Super::PreInitializeComponents();
	FWorldTestJournal::Record(this, TEXT("PreInitializeComponents"));
}

void ARecordingActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	FWorldTestJournal::Record(this, TEXT("PostInitializeComponents"));
}

void ARecordingActor::BeginPlay()
{
	// Components begin play inside the base call, so the actor's entry comes before the
	// recorder's.
	FWorldTestJournal::Record(this, TEXT("BeginPlay"));
	Super::BeginPlay();
	if (UClass* Class = SpawnOnBeginPlay.Get())
	{
		SpawnedDuringBeginPlay = GetWorld()->SpawnActor(Class, static_cast<const FTransform*>(nullptr));
	}
}

void ARecordingActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// The order must follow EEndPlayReason, whose value is the index below: 3 gives
	// "EndPlay(RemovedFromWorld)".
	const TCHAR* Reasons[] = {TEXT("EndPlay(Destroyed)"), TEXT("EndPlay(LevelTransition)"), TEXT("EndPlay(EndPlayInEditor)"),
		TEXT("EndPlay(RemovedFromWorld)"), TEXT("EndPlay(Quit)")};
	FWorldTestJournal::Record(this, Reasons[EndPlayReason]);
	Super::EndPlay(EndPlayReason);
}

void ARecordingActor::Destroyed()
{
	FWorldTestJournal::Record(this, TEXT("Destroyed"));
	Super::Destroyed();
}

void ARecordingActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	TickDeltas.Add(DeltaSeconds);
	FWorldTestJournal::Record(this, TEXT("Tick"));
}

void ARecordingActor::HandleDestroyed(AActor* DestroyedActor)
{
	// The entry carries the listener's name, not that of the destroyed actor.
	FWorldTestJournal::Record(this, TEXT("HeardDestroyed"));
}

ATickingRecordingActor::ATickingRecordingActor()
{
	PrimaryActorTick.bCanEverTick = true;
	// The base constructor has already run and cleared this flag, so setting it here takes effect.
	Recorder->PrimaryComponentTick.bCanEverTick = true;
}

AIdleRecordingActor::AIdleRecordingActor()
{
	PrimaryActorTick.bCanEverTick = true;
	// The tick function is still registered because bCanEverTick is true; it only starts disabled
	// and can be enabled later.
	PrimaryActorTick.bStartWithTickEnabled = false;
}
