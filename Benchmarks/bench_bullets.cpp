// Pooled bullets at the game's scale: 100 in flight at once (homing off) through a level of 30 static targets and 20
// simulated bodies, fired again as they come back to their pool. Measures the frame cost of their movement, hits and
// returns and the heap allocations per steady frame, beside 100 sphere sweeps of the same length made directly on
// Bullet against the same shapes, and prints the ratio.

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentModule.h"
#include "Core/Components/ShootingComponent.h"
#include "Core/Placeables/Weapons/Bullets/Bullet.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include "HeapCounter.h"

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
	constexpr float FrameSeconds = 1.f / 90.f;
	constexpr int32 NumBullets = 100;
	constexpr int32 NumTargets = 30;
	constexpr int32 NumBodies = 20;
	constexpr float BulletSpeed = 3000.f;
	constexpr float BulletRadius = 2.f;
	constexpr float TargetRing = 1000.f;
	constexpr float BodyRing = 800.f;
	const FVector Muzzle(0.f, 0.f, 100.f);
	const FVector TargetExtent(40.f, 40.f, 100.f);
	constexpr float BodyRadius = 25.f;

	/** Where the i-th of Count things stands on a ring about the muzzle's axis. */
	FVector OnRing(int32 Index, int32 Count, float Radius, float Z)
	{
		const float Angle = 2.f * PI * float(Index) / float(Count);
		return FVector(Radius * FMath::Cos(Angle), Radius * FMath::Sin(Angle), Z);
	}

	/** The i-th of the 100 firing directions. */
	FVector Aim(int32 Index)
	{
		return (OnRing(Index, NumBullets, 1.f, 0.f) + FVector(0.f, 0.f, -0.094f)).GetSafeNormal();
	}

	/** A temporary project holding a bullet data class with a ball of collision. */
	class FBulletProject
	{
	public:
		static FBulletProject& Get()
		{
			static FBulletProject Project;
			return Project;
		}

		UClass* BulletClass = nullptr;

	private:
		FBulletProject()
			: Root(std::filesystem::temp_directory_path() / ("cindermarrow-bench-bullets-" + std::to_string(::getpid())))
		{
			std::filesystem::create_directories(Root / "Config");
			std::filesystem::create_directories(Root / "Content");
			std::ofstream(Root / "Config" / "DefaultEngine.json") << R"({ "Type": "EngineConfig" })";
			std::ofstream(Root / "Config" / "DefaultGame.json") << R"({ "Type": "GameConfig" })";
			std::ofstream(Root / "Content" / "SM_Ball.json") << R"({ "Type": "StaticMesh", "Collision": [{ "Shape": "Sphere", "Center": [0, 0, 0], "Radius": 2 }] })";
			std::ofstream(Root / "Content" / "BP_Bullet.json") << R"({ "Type": "Class", "Parent": "/Script/Cindermarrow.Bullet",
				"Properties": { "BulletDuration": 1.0 },
				"Components": { "Bullet Mesh": { "StaticMesh": "/Game/SM_Ball" }, "Projectile Movement": { "MaxSpeed": 3000 } } })";
			FString Error;
			if (!FContentModule::Startup(FString(Root.string()), Error) || !(BulletClass = StaticLoadClass(ABullet::StaticClass(), nullptr, TEXT("/Game/BP_Bullet"), &Error)))
			{
				std::fprintf(stderr, "bench_bullets: %s\n", *Error);
				std::abort();
			}
		}
		~FBulletProject()
		{
			std::error_code Code;
			std::filesystem::remove_all(Root, Code);
		}

		std::filesystem::path Root;
	};

	/** An actor whose root is a new primitive of the class. */
	template <typename T>
	T* SpawnShape(UWorld* World, const FVector& Location)
	{
		AActor* Actor = World->SpawnActor(AActor::StaticClass(), &Location);
		T* Shape = NewObject<T>(Actor, T::StaticClass(), NAME_None);
		Actor->SetRootComponent(Shape);
		Shape->SetWorldLocation(Location);
		Shape->RegisterComponent();
		return Shape;
	}

	/** The level: a floor, the static targets on the outer ring, the simulated bodies on the inner one, a pool of
	 *  bullets and a muzzle that fires them all around. */
	struct FBulletScene
	{
		UWorld* World = nullptr;
		UShootingComponent* Gun = nullptr;
		int32 NextDirection = 0;

		FBulletScene()
		{
			UClass* BulletClass = FBulletProject::Get().BulletClass;
			World = UWorld::CreateWorld(FName("BenchBullets"), 7);
			World->BeginPlay();
			UBoxComponent* Floor = SpawnShape<UBoxComponent>(World, FVector(0.f, 0.f, -50.f));
			Floor->SetBoxExtent(FVector(3000.f, 3000.f, 50.f));
			Floor->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
			Floor->SetMobility(EComponentMobility::Static);
			for (int32 Index = 0; Index < NumTargets; ++Index)
			{
				UBoxComponent* Target = SpawnShape<UBoxComponent>(World, OnRing(Index, NumTargets, TargetRing, TargetExtent.Z));
				Target->SetBoxExtent(TargetExtent);
				Target->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
				Target->SetMobility(EComponentMobility::Static);
			}
			for (int32 Index = 0; Index < NumBodies; ++Index)
			{
				USphereComponent* Body = SpawnShape<USphereComponent>(World, OnRing(Index, NumBodies, BodyRing, BodyRadius));
				Body->SetSphereRadius(BodyRadius);
				Body->SetCollisionProfileName(UCollisionProfile::PhysicsActor_ProfileName);
				Body->SetSimulatePhysics(true);
			}

			const FTransform Origin;
			APoolManager* Pools = World->SpawnActorDeferred<APoolManager>(APoolManager::StaticClass(), Origin);
			FActorPool Pool;
			Pool.NumberOfActors = NumBullets;
			Pools->ActorPools.Add(TSubclassOf<AActor>(BulletClass), std::move(Pool));
			Pools->FinishSpawning(Origin);
			// Bullets pass one another: they are dynamic objects that ignore dynamic objects.
			for (AActor* Actor : World->GetActorList())
			{
				if (ABullet* Bullet = Cast<ABullet>(Actor))
				{
					Bullet->MeshComponent->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Ignore);
				}
			}

			AActor* Holder = World->SpawnActor(AActor::StaticClass(), &Muzzle);
			Gun = NewObject<UShootingComponent>(Holder, UShootingComponent::StaticClass(), FName("Muzzle"));
			Holder->SetRootComponent(Gun);
			Gun->SetWorldLocation(Muzzle);
			Gun->RegisterComponent();
			Gun->BulletType = BulletClass;
		}
		~FBulletScene() { World->DestroyWorld(EEndPlayReason::Quit); }

		/** Bullets out of their pool now. */
		int32 InFlight() const
		{
			int32 Count = 0;
			for (AActor* Actor : World->GetActorList())
			{
				const ABullet* Bullet = Cast<ABullet>(Actor);
				Count += Bullet && !Bullet->IsHidden() ? 1 : 0;
			}
			return Count;
		}

		/** Fires every bullet back in the pool, each along the next of 100 directions around, aimed down through the
		 *  bodies so that a shot that misses them and the targets meets the floor; the bullets fired. */
		int32 Refill()
		{
			int32 Fired = 0;
			while (Gun->FireBullet(Aim(NextDirection)))
			{
				NextDirection = (NextDirection + 1) % NumBullets;
				++Fired;
			}
			return Fired;
		}

		/** One frame: bullets back in the pool fly again, then the world steps; the bullets fired. */
		int32 Frame()
		{
			const int32 Fired = Refill();
			World->Tick(FrameSeconds);
			return Fired;
		}
	};

	/** The same shapes in a bare Bullet collision world, swept by 100 balls of the bullets' size a frame. */
	struct FBareScene
	{
		btDefaultCollisionConfiguration Configuration;
		btCollisionDispatcher Dispatcher{ &Configuration };
		btDbvtBroadphase Broadphase;
		btCollisionWorld CollisionWorld{ &Dispatcher, &Broadphase, &Configuration };
		btBoxShape FloorShape{ btVector3(3000.f, 3000.f, 50.f) };
		btBoxShape TargetShape{ btVector3(TargetExtent.X, TargetExtent.Y, TargetExtent.Z) };
		btSphereShape BodyShape{ BodyRadius };
		btSphereShape BallShape{ BulletRadius };
		std::vector<std::unique_ptr<btCollisionObject>> Objects;

		FBareScene()
		{
			Add(FloorShape, FVector(0.f, 0.f, -50.f));
			for (int32 Index = 0; Index < NumTargets; ++Index)
			{
				Add(TargetShape, OnRing(Index, NumTargets, TargetRing, TargetExtent.Z));
			}
			for (int32 Index = 0; Index < NumBodies; ++Index)
			{
				Add(BodyShape, OnRing(Index, NumBodies, BodyRing, BodyRadius));
			}
			CollisionWorld.updateAabbs();
		}

		void Add(btCollisionShape& Shape, const FVector& Location)
		{
			auto Object = std::make_unique<btCollisionObject>();
			Object->setCollisionShape(&Shape);
			Object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(Location.X, Location.Y, Location.Z)));
			CollisionWorld.addCollisionObject(Object.get());
			Objects.push_back(std::move(Object));
		}

		/** 100 sweeps of one frame's flight, each from a point along its direction; the hits found. */
		int32 Sweep(int32 Step)
		{
			int32 Hits = 0;
			const float Travel = BulletSpeed * FrameSeconds;
			for (int32 Index = 0; Index < NumBullets; ++Index)
			{
				const FVector Direction = Aim(Index);
				const FVector Start = Muzzle + Direction * (float((Step + Index) % 32) * Travel);
				const FVector End = Start + Direction * Travel;
				const btTransform From(btQuaternion::getIdentity(), btVector3(Start.X, Start.Y, Start.Z));
				const btTransform To(btQuaternion::getIdentity(), btVector3(End.X, End.Y, End.Z));
				btCollisionWorld::ClosestConvexResultCallback Result(From.getOrigin(), To.getOrigin());
				CollisionWorld.convexSweepTest(&BallShape, From, To, Result);
				Hits += Result.hasHit() ? 1 : 0;
			}
			return Hits;
		}
	};

	void BM_BulletsInFlight(benchmark::State& State)
	{
		FBulletScene Scene;
		// Long enough for every bullet to have hit, missed and come back at least once.
		for (int32 Frame = 0; Frame < 180; ++Frame)
		{
			Scene.Frame();
		}
		const uint64_t AllocationsBefore = GetHeapAllocationCount();
		const auto Start = std::chrono::steady_clock::now();
		int64_t Fired = 0;
		for (auto _ : State)
		{
			Fired += Scene.Frame();
		}
		const double ProjectSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
		const uint64_t Allocations = GetHeapAllocationCount() - AllocationsBefore;

		FBareScene Bare;
		int32 Hits = 0;
		const auto BareStart = std::chrono::steady_clock::now();
		for (int64_t Frame = 0; Frame < State.iterations(); ++Frame)
		{
			Hits += Bare.Sweep(int32(Frame));
		}
		const double BareSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - BareStart).count();
		benchmark::DoNotOptimize(Hits);

		const double Frames = double(State.iterations());
		State.counters["in_flight"] = benchmark::Counter(double(Scene.InFlight()));
		State.counters["fired_per_frame"] = benchmark::Counter(double(Fired) / Frames);
		State.counters["allocs_per_frame"] = benchmark::Counter(double(Allocations) / Frames);
		State.counters["frame_us"] = benchmark::Counter(ProjectSeconds / Frames * 1e6);
		State.counters["bare_100_sweeps_us"] = benchmark::Counter(BareSeconds / Frames * 1e6);
		State.counters["ratio"] = benchmark::Counter(BareSeconds > 0.0 ? ProjectSeconds / BareSeconds : 0.0);
	}
	BENCHMARK(BM_BulletsInFlight)->Unit(benchmark::kMicrosecond);
}
