// Pooled bullets at the game's scale: 100 in flight at once (homing off) through a level of 30 static targets and 20
// simulated bodies, fired again as they come back to their pool. Measures the frame cost of their movement, hits and
// returns and the heap allocations per steady frame, beside the same frame on Bullet alone in this program (the same
// bodies stepped in the same substeps, and 100 sphere sweeps of the same length against the same shapes); the main
// prints both and their ratio.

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

#include "BenchSupport.h"
#include "HeapCounter.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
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

	btVector3 ToMetres(const FVector& V) { return btVector3(V.X * 0.01f, V.Y * 0.01f, V.Z * 0.01f); }

	/** The same frame on Bullet alone, in metres as the project gives it: the floor, the 30 static boxes and the 20
	 *  simulated balls (same masses, margins, friction, damping, solver and substeps) stepped, then 100 sweeps of a
	 *  bullet-sized ball over one frame's flight. */
	struct FBareScene
	{
		/** Both sides step a 1/90 s frame in two substeps of 1/180 s. */
		static constexpr int32 Substeps = 2;

		btDefaultCollisionConfiguration Configuration{ PoolSizes() };
		btCollisionDispatcher Dispatcher{ &Configuration };
		btDbvtBroadphase Broadphase;
		btSequentialImpulseConstraintSolver Solver;
		btDiscreteDynamicsWorld World{ &Dispatcher, &Broadphase, &Solver, &Configuration };
		btBoxShape FloorShape{ ToMetres(FVector(3000.f, 3000.f, 50.f)) };
		btBoxShape TargetShape{ ToMetres(TargetExtent) };
		btSphereShape BodyShape{ BodyRadius * 0.01f };
		btSphereShape BallShape{ BulletRadius * 0.01f };
		std::vector<std::unique_ptr<btRigidBody>> Bodies;

		FBareScene()
		{
			World.setGravity(btVector3(0, 0, -9.8f));
			World.setForceUpdateAllAabbs(false);
			World.getSolverInfo().m_numIterations = 10;
			World.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
			SetMargin(FloorShape);
			SetMargin(TargetShape);
			Add(FloorShape, 0.f, FVector(0.f, 0.f, -50.f));
			for (int32 Index = 0; Index < NumTargets; ++Index)
			{
				Add(TargetShape, 0.f, OnRing(Index, NumTargets, TargetRing, TargetExtent.Z));
			}
			// The engine's mass for a ball of this size, and its linear damping of 0.01 as Bullet's per-second factor.
			const float BodyMass = FMath::Pow(4.f / 3.f * PI * BodyRadius * BodyRadius * BodyRadius * 0.001f, 0.75f);
			for (int32 Index = 0; Index < NumBodies; ++Index)
			{
				Add(BodyShape, BodyMass, OnRing(Index, NumBodies, BodyRing, BodyRadius)).setDamping(1.f - std::exp(-0.01f), 0.f);
			}
		}
		~FBareScene()
		{
			for (const std::unique_ptr<btRigidBody>& Body : Bodies)
			{
				World.removeRigidBody(Body.get());
			}
		}

		static btDefaultCollisionConstructionInfo PoolSizes()
		{
			btDefaultCollisionConstructionInfo Info;
			Info.m_defaultMaxPersistentManifoldPoolSize = 1024;
			Info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
			return Info;
		}
		static void SetMargin(btBoxShape& Box)
		{
			const btVector3 Half = Box.getHalfExtentsWithMargin();
			Box.setMargin(std::min(0.004f, 0.2f * std::min({ float(Half.x()), float(Half.y()), float(Half.z()) })));
		}
		btRigidBody& Add(btCollisionShape& Shape, float Mass, const FVector& Location)
		{
			btVector3 Inertia(0, 0, 0);
			if (Mass > 0.f)
			{
				Shape.calculateLocalInertia(Mass, Inertia);
			}
			btRigidBody::btRigidBodyConstructionInfo Info(Mass, nullptr, &Shape, Inertia);
			Info.m_friction = 0.7f;
			Info.m_restitution = 0.3f;
			auto Body = std::make_unique<btRigidBody>(Info);
			Body->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToMetres(Location)));
			Body->setInterpolationWorldTransform(Body->getWorldTransform());
			World.addRigidBody(Body.get());
			Bodies.push_back(std::move(Body));
			return *Bodies.back();
		}

		/** One frame: the substeps, then 100 sweeps each from a point along its direction; the hits found. */
		int32 Frame(int32 Step)
		{
			for (int32 Substep = 0; Substep < Substeps; ++Substep)
			{
				World.stepSimulation(FrameSeconds / float(Substeps), 0, FrameSeconds / float(Substeps));
			}
			int32 Hits = 0;
			const float Travel = BulletSpeed * FrameSeconds;
			for (int32 Index = 0; Index < NumBullets; ++Index)
			{
				const FVector Direction = Aim(Index);
				const FVector Start = Muzzle + Direction * (float((Step + Index) % 32) * Travel);
				const btTransform From(btQuaternion::getIdentity(), ToMetres(Start));
				const btTransform To(btQuaternion::getIdentity(), ToMetres(Start + Direction * Travel));
				btCollisionWorld::ClosestConvexResultCallback Result(From.getOrigin(), To.getOrigin());
				World.convexSweepTest(&BallShape, From, To, Result);
				Hits += Result.hasHit() ? 1 : 0;
			}
			return Hits;
		}
	};

	/** Frames per chunk: each iteration runs a chunk on the project, then on bare Bullet, so both meet the same machine. */
	constexpr int32 ChunkFrames = 10;

	void BM_BulletsInFlight(benchmark::State& State)
	{
		FBulletScene Scene;
		FBareScene Bare;
		// Long enough for every bullet to have hit, missed and come back at least once, and the balls to settle.
		for (int32 Frame = 0; Frame < 180; ++Frame)
		{
			Scene.Frame();
			Bare.Frame(Frame);
		}
		FSideBySide Pair;
		int64_t Fired = 0;
		int32 Hits = 0;
		int32 Step = 0;
		for (auto _ : State)
		{
			Pair.Run(0, [&] {
				for (int32 Frame = 0; Frame < ChunkFrames; ++Frame)
				{
					Fired += Scene.Frame();
				}
			});
			Pair.Run(1, [&] {
				for (int32 Frame = 0; Frame < ChunkFrames; ++Frame)
				{
					Hits += Bare.Frame(Step++);
				}
			});
		}
		benchmark::DoNotOptimize(Hits);

		Pair.Report(State, ChunkFrames);
		const double Frames = double(State.iterations()) * double(ChunkFrames);
		State.counters["In flight"] = benchmark::Counter(double(Scene.InFlight()));
		State.counters["Fired/frame"] = benchmark::Counter(double(Fired) / Frames);
	}
	BENCHMARK(BM_BulletsInFlight)->Name("Frame: 100 bullets, 30 targets, 20 bodies, 2 substeps")->Unit(benchmark::kMicrosecond)->Repetitions(3);
}
