/*
 * Turns collision events into journal lines that tests can compare in order. BeginPlay binds the
 * handlers to the root shape and to the actor itself, so one contact can be recorded at both
 * levels; the box and sphere subclasses supply the root in their constructors. The journal is
 * shared by all these actors and keeps its lines until Reset.
 */
#include "CollisionTestTypes.h"

#include "Engine/CollisionProfile.h"

TArray<FString>& FCollisionTestJournal::Get()
{
	static TArray<FString> Journal;
	return Journal;
}

void FCollisionTestJournal::Record(const UObject* Self, const TCHAR* Event, const UObject* Other)
{
	// A null Other is written as None, for example "Box_0:ActorHit:None"; Self must not be null.
	Get().Add(Self->GetName() + TEXT(":") + Event + TEXT(":") + (Other ? Other->GetName() : FString(TEXT("None"))));
}

void ACollisionTestActor::BeginPlay()
{
	Super::BeginPlay();
	// Without a primitive root, only the actor events are bound.
	if (UPrimitiveComponent* Shape = GetShape())
	{
		Shape->OnComponentBeginOverlap.AddDynamic(this, &ACollisionTestActor::HandleComponentBeginOverlap);
		Shape->OnComponentEndOverlap.AddDynamic(this, &ACollisionTestActor::HandleComponentEndOverlap);
		Shape->OnComponentHit.AddDynamic(this, &ACollisionTestActor::HandleComponentHit);
	}
	OnActorBeginOverlap.AddDynamic(this, &ACollisionTestActor::HandleActorBeginOverlap);
	OnActorEndOverlap.AddDynamic(this, &ACollisionTestActor::HandleActorEndOverlap);
	OnActorHit.AddDynamic(this, &ACollisionTestActor::HandleActorHit);
}

void ACollisionTestActor::HandleComponentBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	FCollisionTestJournal::Record(this, TEXT("ComponentBegin"), OtherActor);
	LastOverlapSweep = SweepResult;
	bLastOverlapFromSweep = bFromSweep;
	if (MoveOnBeginOverlap)
	{
		// Cleared before the move, because the swept move can raise another overlap that re-enters
		// this handler; the request is thus carried out once.
		AActor* ToMove = MoveOnBeginOverlap;
		MoveOnBeginOverlap = nullptr;
		ToMove->SetActorLocation(MoveOnBeginOverlapTo, true);
	}
	// Destruction comes last, once the event is in the journal and the sweep data is stored.
	if (bDestroyOnBeginOverlap)
	{
		Destroy();
	}
}

void ACollisionTestActor::HandleComponentEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex)
{
	FCollisionTestJournal::Record(this, TEXT("ComponentEnd"), OtherActor);
}

void ACollisionTestActor::HandleActorBeginOverlap(AActor* OverlappedActor, AActor* OtherActor)
{
	FCollisionTestJournal::Record(this, TEXT("ActorBegin"), OtherActor);
}

void ACollisionTestActor::HandleActorEndOverlap(AActor* OverlappedActor, AActor* OtherActor)
{
	FCollisionTestJournal::Record(this, TEXT("ActorEnd"), OtherActor);
}

void ACollisionTestActor::HandleComponentHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector NormalImpulse, const FHitResult& Hit)
{
	FCollisionTestJournal::Record(this, TEXT("ComponentHit"), OtherActor);
	LastHit = Hit;
	LastNormalImpulse = NormalImpulse;
	// Only component hits are counted; HandleActorHit adds a journal line but leaves HitCount
	// alone.
	++HitCount;
}

void ACollisionTestActor::HandleActorHit(AActor* SelfActor, AActor* OtherActor, FVector NormalImpulse, const FHitResult& Hit)
{
	FCollisionTestJournal::Record(this, TEXT("ActorHit"), OtherActor);
}

ACollisionBoxActor::ACollisionBoxActor()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// These are half sizes: the box measures 100 along each side.
	Box->InitBoxExtent(FVector(50.f));
	Box->SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName);
	RootComponent = Box;
}

ACollisionSphereActor::ACollisionSphereActor()
{
	Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
	Sphere->InitSphereRadius(10.f);
	RootComponent = Sphere;
}
