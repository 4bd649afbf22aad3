/*
 * Gives scripts and notifies native functions to call, and writes each journaled call with its
 * arguments as text. A test triggers content, then compares the string from Take, which also
 * clears the journal for the next step. Signal and Hidden leave no entry of their own.
 */
#include "ScriptTestTypes.h"

#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"

TArray<FString>& FScriptTestJournal::Get()
{
	static TArray<FString> Journal;
	return Journal;
}

void FScriptTestJournal::Record(const UObject* Object, const FString& What)
{
	Get().Add(Object->GetName() + ":" + What);
}

std::string FScriptTestJournal::Take()
{
	std::string Joined;
	for (const FString& Entry : Get())
	{
		// The separator is added from the second entry on: "Lamp:Note(on)" and "Lamp:Add(2)"
		// become "Lamp:Note(on) | Lamp:Add(2)".
		Joined += (Joined.empty() ? "" : " | ") + std::string(Entry.View());
	}
	// Joined holds its own copy of the text, so the entries can be dropped before it is returned.
	Reset();
	return Joined;
}

void UScriptTestComponent::Receive(int32 Amount)
{
	Received += Amount;
	FScriptTestJournal::Record(this, "Receive(" + FString::FromInt(Amount) + ")");
}

AScriptTestActor::AScriptTestActor()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
	Relay = CreateDefaultSubobject<UScriptTestComponent>(TEXT("Relay"));
	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Mesh"));
	Mesh->SetupAttachment(Root);
}

void AScriptTestActor::BeginPlay()
{
	FScriptTestJournal::Record(this, "NativeBeginPlay");
	Super::BeginPlay();
}

void AScriptTestActor::Note(const FString& Text)
{
	FScriptTestJournal::Record(this, "Note(" + Text + ")");
}

void AScriptTestActor::Add(int32 Amount)
{
	FScriptTestJournal::Record(this, "Add(" + FString::FromInt(Amount) + ")");
}

void AScriptTestActor::Meet(AActor* Other, float Strength)
{
	FScriptTestJournal::Record(this, "Meet(" + (Other ? Other->GetName() : FString("null")) + "," + FString::SanitizeFloat(Strength) + ")");
}

void AScriptTestActor::Follow(AScriptTestActor* Leader)
{
	FScriptTestJournal::Record(this, "Follow(" + (Leader ? Leader->GetName() : FString("null")) + ")");
}

void AScriptTestActor::Signal(int32 Amount)
{
	// Only bound listeners make this visible in the journal, for instance a component whose
	// Receive runs.
	OnSignal.Broadcast(this, Amount);
}

void AScriptTestActor::Hidden()
{
}

// The native body of React: it runs when content does not override the event, or when an override
// calls its parent.
void AScriptTestActor::React_Implementation(int32 Strength)
{
	FScriptTestJournal::Record(this, "NativeReact(" + FString::FromInt(Strength) + ")");
}

void AScriptTestPawn::Greet(int32 Times)
{
	FScriptTestJournal::Record(this, "Greet(" + FString::FromInt(Times) + ")");
}
