// The physics scene at the game's scale, each measure taken twice in one run: through the project (a world of
// actors and primitive components, as the game drives it) and with the same scene built directly on Bullet in this
// program (same bodies, masses, margins, friction, damping, substeps, solver iterations and rays). The main prints
// the ratio of each pair. Heap allocations are counted at malloc, Bullet's included.
//
// Scenes: a pile of boxes and balls dropped in two layers onto a floor inside four walls and left to settle, then
// kept awake (every body woken each frame, on both sides); the same pile while it falls, restarted every 120 frames;
// traces against the settled pile; trigger spheres swept through it; and piles of 100 to 3000 bodies among half as
// many trigger spheres, whose overlaps both sides keep up to date.

#include "BenchSupport.h"
#include "HeapCounter.h"
#include "SideBySide.h"

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <btBulletDynamicsCommon.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
	constexpr float FrameSeconds = 1.f / 90.f;
	/** Both sides step a 1/90 s frame in two substeps of 1/180 s: ceil(1/90 × 120). */
	constexpr int32 Substeps = 2;
	constexpr int32 PileBodies = 200;
	constexpr int32 TracesPerFrame = 100;
	constexpr int32 MovingTriggers = 50;
	/** Frames a pile falls and settles before it is measured; the large piles among triggers are only kept awake. */
	constexpr int32 SettleFrames = 240;
	constexpr int32 TriggerPileSettleFrames = 120;
	/** Frames of a falling pile before it starts again. */
	constexpr int32 FallFrames = 120;
	constexpr float TriggerRadius = 30.f;
	constexpr float MovingTriggerRadius = 40.f;

	/** A small seeded generator, so every run builds the same scene. */
	struct FBenchRandom
	{
		uint32 State = 12345u;
		float Next()
		{
			State = State * 214013u + 2531011u;
			return float((State >> 16) & 0x7FFF) / 32767.f;
		}
		float Range(float Min, float Max) { return Min + (Max - Min) * Next(); }
	};

	// The scenes, in centimetres

	struct FBodyLayout
	{
		bool bSphere = true;
		/** The radius of a ball, the half extents of a box. */
		FVector Size;
		FVector Location;
	};

	struct FPileLayout
	{
		/** Half the side of the square the bodies start over; the walls stand a metre outside it. */
		float HalfSide = 0.f;
		float FloorHalf = 0.f;
		TArray<FBodyLayout> Bodies;
		/** Static trigger spheres among the bodies. */
		TArray<FVector> Triggers;
	};

	/** Bodies in two layers of 45 cm cells (no two touch at the start), half of them balls, with sizes of 8 to 20 cm. */
	FPileLayout MakePile(int32 NumBodies, int32 NumTriggers)
	{
		FBenchRandom Random;
		FPileLayout Layout;
		const float Cell = 45.f;
		const int32 PerRow = FMath::Max(1, FMath::CeilToInt(FMath::Sqrt(float(NumBodies) / 2.f)));
		Layout.HalfSide = 0.5f * Cell * float(PerRow);
		Layout.FloorHalf = FMath::Max(2000.f, Layout.HalfSide + 400.f);
		for (int32 Index = 0; Index < NumBodies; ++Index)
		{
			const int32 Layer = Index % 2;
			const int32 Slot = Index / 2;
			FBodyLayout& Body = Layout.Bodies[Layout.Bodies.AddDefaulted()];
			Body.bSphere = Index % 4 < 2;
			const float A = Random.Range(8.f, 20.f);
			Body.Size = Body.bSphere ? FVector(A) : FVector(A, Random.Range(8.f, 20.f), Random.Range(8.f, 20.f));
			Body.Location = FVector(-Layout.HalfSide + Cell * (0.5f + float(Slot % PerRow)) + Random.Range(-2.f, 2.f),
				-Layout.HalfSide + Cell * (0.5f + float(Slot / PerRow)) + Random.Range(-2.f, 2.f), 30.f + Cell * float(Layer));
		}
		for (int32 Index = 0; Index < NumTriggers; ++Index)
		{
			Layout.Triggers.Add(FVector(Random.Range(-Layout.HalfSide, Layout.HalfSide), Random.Range(-Layout.HalfSide, Layout.HalfSide), 20.f));
		}
		return Layout;
	}

	/** The floor's and the walls' centres and half extents. */
	void ForEachStatic(const FPileLayout& Layout, const TFunction<void(const FVector&, const FVector&)>& Visit)
	{
		Visit(FVector(0.f, 0.f, -50.f), FVector(Layout.FloorHalf, Layout.FloorHalf, 50.f));
		const float Wall = Layout.HalfSide + 100.f;
		Visit(FVector(Wall, 0.f, 100.f), FVector(20.f, Wall, 150.f));
		Visit(FVector(-Wall, 0.f, 100.f), FVector(20.f, Wall, 150.f));
		Visit(FVector(0.f, Wall, 100.f), FVector(Wall, 20.f, 150.f));
		Visit(FVector(0.f, -Wall, 100.f), FVector(Wall, 20.f, 150.f));
	}

	/** The scene's mass rule: (volume in cm³ × 0.001)^0.75 kg. */
	float MassOf(const FBodyLayout& Body)
	{
		const float Volume = Body.bSphere ? 4.f / 3.f * PI * Body.Size.X * Body.Size.X * Body.Size.X : 8.f * Body.Size.X * Body.Size.Y * Body.Size.Z;
		return FMath::Pow(Volume * 0.001f, 0.75f);
	}

	struct FRay
	{
		FVector Start;
		FVector End;
	};

	/** Lines from above down onto the pile, and level ones across it low over the floor. */
	TArray<FRay> MakeRays(const FPileLayout& Layout)
	{
		FBenchRandom Random;
		TArray<FRay> Rays;
		const float Reach = Layout.HalfSide + 50.f;
		for (int32 Index = 0; Index < TracesPerFrame; ++Index)
		{
			const float X = Random.Range(-Reach, Reach);
			const float Y = Random.Range(-Reach, Reach);
			if (Index % 2 == 0)
			{
				Rays.Add({ FVector(X, Y, 600.f), FVector(X, Y, -10.f) });
			}
			else
			{
				const float Z = Random.Range(5.f, 60.f);
				Rays.Add({ FVector(-Reach, Y, Z), FVector(Reach, Y, Z) });
			}
		}
		return Rays;
	}

	// The project side: actors with primitive roots in a world


	class FProjectPile
	{
	public:
		explicit FProjectPile(const FPileLayout& Layout)
		{
			World = UWorld::CreateWorld(FName("BenchPhysics"), 7);
			World->BeginPlay();
			ForEachStatic(Layout, [this](const FVector& Centre, const FVector& Half) {
				UBoxComponent* Box = SpawnShape<UBoxComponent>(World, Centre);
				Box->SetBoxExtent(Half);
				Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
				Box->SetMobility(EComponentMobility::Static);
			});
			for (const FBodyLayout& Each : Layout.Bodies)
			{
				UPrimitiveComponent* Body = nullptr;
				if (Each.bSphere)
				{
					USphereComponent* Sphere = SpawnShape<USphereComponent>(World, Each.Location);
					Sphere->SetSphereRadius(Each.Size.X);
					Body = Sphere;
				}
				else
				{
					UBoxComponent* Box = SpawnShape<UBoxComponent>(World, Each.Location);
					Box->SetBoxExtent(Each.Size);
					Body = Box;
				}
				Body->SetCollisionProfileName(UCollisionProfile::PhysicsActor_ProfileName);
				Body->SetSimulatePhysics(true);
				Bodies.Add(Body);
			}
			for (const FVector& Place : Layout.Triggers)
			{
				USphereComponent* Trigger = SpawnShape<USphereComponent>(World, Place);
				Trigger->SetSphereRadius(TriggerRadius);
				Trigger->SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName);
				Trigger->SetMobility(EComponentMobility::Static);
			}
		}
		~FProjectPile() { World->DestroyWorld(EEndPlayReason::Quit); }

		void Frame() { World->Tick(FrameSeconds); }
		void WakeAll()
		{
			for (UPrimitiveComponent* Body : Bodies)
			{
				Body->WakeRigidBody();
			}
		}
		int32 Trace(const TArray<FRay>& Rays) const
		{
			int32 Hits = 0;
			FHitResult Hit;
			for (const FRay& Ray : Rays)
			{
				Hits += World->LineTraceSingleByChannel(Hit, Ray.Start, Ray.End, ECC_Visibility) ? 1 : 0;
			}
			return Hits;
		}
		/** Every body back where the scene starts, at rest. */
		void Restart(const FPileLayout& Layout)
		{
			for (int32 Index = 0; Index < Bodies.Num(); ++Index)
			{
				Bodies[Index]->SetWorldLocationAndRotation(Layout.Bodies[Index].Location, FQuat::Identity, false, nullptr, ETeleportType::ResetPhysics);
			}
		}

		UWorld* World = nullptr;
		TArray<UPrimitiveComponent*> Bodies;
	};

	// The bare side: the same scene on Bullet alone

	btVector3 ToMetres(const FVector& V) { return btVector3(V.X * 0.01f, V.Y * 0.01f, V.Z * 0.01f); }

	/** Overlap queries look for triggers and bodies; triggers take part in no contact. */
	constexpr int TriggerGroup = 64;
	constexpr int BodyMask = btBroadphaseProxy::AllFilter & ~TriggerGroup;

	/** What one object overlaps, kept sorted so an update compares it with the last in one pass. */
	struct FBareOverlaps
	{
		std::vector<const btCollisionObject*> Objects;
		std::vector<const btCollisionObject*> Found;
		int32 Changes = 0;

		void Finish()
		{
			std::sort(Found.begin(), Found.end());
			Found.erase(std::unique(Found.begin(), Found.end()), Found.end());
			if (Found != Objects)
			{
				++Changes;
				Objects.swap(Found);
			}
			Found.clear();
		}
	};

	struct FBareContacts : public btCollisionWorld::ContactResultCallback
	{
		const btCollisionObject* Self;
		FBareOverlaps& Overlaps;
		FBareContacts(const btCollisionObject* InSelf, FBareOverlaps& InOverlaps, int Mask) : Self(InSelf), Overlaps(InOverlaps) { m_collisionFilterMask = Mask; }
		btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrap0, int, int, const btCollisionObjectWrapper* Wrap1, int, int) override
		{
			if (Point.getDistance() <= 0.f)
			{
				Overlaps.Found.push_back(Wrap0->getCollisionObject() == Self ? Wrap1->getCollisionObject() : Wrap0->getCollisionObject());
			}
			return 0;
		}
	};

	/** Every object a sweep passes, for the overlaps it begins on the way. */
	struct FBareSweepHits : public btCollisionWorld::ConvexResultCallback
	{
		const btCollisionObject* Self;
		FBareOverlaps& Overlaps;
		FBareSweepHits(const btCollisionObject* InSelf, FBareOverlaps& InOverlaps) : Self(InSelf), Overlaps(InOverlaps) {}
		bool needsCollision(btBroadphaseProxy* Proxy) const override { return Proxy->m_clientObject != Self; }
		btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool) override
		{
			Overlaps.Found.push_back(Result.m_hitCollisionObject);
			return m_closestHitFraction;
		}
	};

	/** The collision pools the project gives Bullet, so both sides run out of them (or not) alike. */
	btDefaultCollisionConstructionInfo ProjectPools()
	{
		btDefaultCollisionConstructionInfo Info;
		Info.m_defaultMaxPersistentManifoldPoolSize = 1024;
		Info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
		return Info;
	}

	class FBarePile
	{
	public:
		explicit FBarePile(const FPileLayout& Layout)
		{
			World.setGravity(btVector3(0, 0, -9.8f));
			World.setForceUpdateAllAabbs(false);
			World.getSolverInfo().m_numIterations = 10;
			World.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
			ForEachStatic(Layout, [this](const FVector& Centre, const FVector& Half) {
				btRigidBody* Body = MakeBody(MakeBox(Half), 0.f, Centre);
				World.addRigidBody(Body);
				Statics.push_back(Body);
			});
			for (const FBodyLayout& Each : Layout.Bodies)
			{
				btCollisionShape* Shape = Each.bSphere ? MakeSphere(Each.Size.X) : MakeBox(Each.Size);
				btRigidBody* Body = MakeBody(Shape, MassOf(Each), Each.Location);
				// The engine's linear damping of 0.01 as Bullet's per-second factor.
				Body->setDamping(1.f - std::exp(-0.01f), 0.f);
				World.addRigidBody(Body, btBroadphaseProxy::DefaultFilter, BodyMask);
				Bodies.push_back(Body);
			}
			BodyOverlaps.resize(Layout.Triggers.IsEmpty() ? 0 : Bodies.size());
			for (const FVector& Place : Layout.Triggers)
			{
				Triggers.push_back(MakeTrigger(TriggerRadius, Place));
			}
		}
		~FBarePile()
		{
			for (btCollisionObject* Trigger : Triggers)
			{
				World.removeCollisionObject(Trigger);
				delete Trigger;
			}
			for (btRigidBody* Body : Bodies)
			{
				World.removeRigidBody(Body);
				delete Body;
			}
			for (btRigidBody* Body : Statics)
			{
				World.removeRigidBody(Body);
				delete Body;
			}
		}

		/** The frame's substeps, then, among triggers, what each awake body overlaps. */
		void Frame()
		{
			for (int32 Substep = 0; Substep < Substeps; ++Substep)
			{
				World.stepSimulation(FrameSeconds / float(Substeps), 0, FrameSeconds / float(Substeps));
			}
			for (size_t Index = 0; Index < BodyOverlaps.size(); ++Index)
			{
				if (Bodies[Index]->isActive())
				{
					FBareContacts Contacts(Bodies[Index], BodyOverlaps[Index], TriggerGroup);
					World.contactTest(Bodies[Index], Contacts);
					BodyOverlaps[Index].Finish();
				}
			}
		}
		void WakeAll()
		{
			for (btRigidBody* Body : Bodies)
			{
				Body->activate(true);
			}
		}
		int32 Trace(const TArray<FRay>& Rays)
		{
			int32 Hits = 0;
			for (const FRay& Ray : Rays)
			{
				const btVector3 From = ToMetres(Ray.Start);
				const btVector3 To = ToMetres(Ray.End);
				btCollisionWorld::ClosestRayResultCallback Callback(From, To);
				World.rayTest(From, To, Callback);
				Hits += Callback.hasHit() ? 1 : 0;
			}
			return Hits;
		}
		void Restart(const FPileLayout& Layout)
		{
			for (size_t Index = 0; Index < Bodies.size(); ++Index)
			{
				btRigidBody* Body = Bodies[Index];
				const btTransform Pose(btQuaternion::getIdentity(), ToMetres(Layout.Bodies[int32(Index)].Location));
				Body->setWorldTransform(Pose);
				Body->setInterpolationWorldTransform(Pose);
				Body->setLinearVelocity(btVector3(0, 0, 0));
				Body->setAngularVelocity(btVector3(0, 0, 0));
				Body->activate(true);
				World.updateSingleAabb(Body);
			}
		}

		/** A trigger sphere that meets everything in queries and nothing in the step. */
		btCollisionObject* MakeTrigger(float Radius, const FVector& Place)
		{
			btCollisionObject* Trigger = new btCollisionObject();
			Trigger->setCollisionShape(MakeSphere(Radius));
			Trigger->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToMetres(Place)));
			Trigger->setCollisionFlags(Trigger->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
			World.addCollisionObject(Trigger, TriggerGroup, btBroadphaseProxy::AllFilter & ~TriggerGroup & ~btBroadphaseProxy::StaticFilter);
			return Trigger;
		}

		btDefaultCollisionConfiguration Configuration{ ProjectPools() };
		btCollisionDispatcher Dispatcher{ &Configuration };
		btDbvtBroadphase Broadphase;
		btSequentialImpulseConstraintSolver Solver;
		btDiscreteDynamicsWorld World{ &Dispatcher, &Broadphase, &Solver, &Configuration };
		std::vector<std::unique_ptr<btCollisionShape>> Shapes;
		std::vector<btRigidBody*> Statics;
		std::vector<btRigidBody*> Bodies;
		std::vector<btCollisionObject*> Triggers;
		std::vector<FBareOverlaps> BodyOverlaps;

	private:
		btCollisionShape* MakeSphere(float Radius)
		{
			Shapes.push_back(std::make_unique<btSphereShape>(Radius * 0.01f));
			return Shapes.back().get();
		}
		btCollisionShape* MakeBox(const FVector& Half)
		{
			const btVector3 Metres = ToMetres(Half);
			auto Box = std::make_unique<btBoxShape>(Metres);
			Box->setMargin(std::min(0.004f, 0.2f * std::min({ float(Metres.x()), float(Metres.y()), float(Metres.z()) })));
			Shapes.push_back(std::move(Box));
			return Shapes.back().get();
		}
		btRigidBody* MakeBody(btCollisionShape* Shape, float Mass, const FVector& Location)
		{
			btVector3 Inertia(0, 0, 0);
			if (Mass > 0.f)
			{
				Shape->calculateLocalInertia(Mass, Inertia);
			}
			btRigidBody::btRigidBodyConstructionInfo Info(Mass, nullptr, Shape, Inertia);
			Info.m_friction = 0.7f;
			Info.m_restitution = 0.3f;
			btRigidBody* Body = new btRigidBody(Info);
			Body->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToMetres(Location)));
			Body->setInterpolationWorldTransform(Body->getWorldTransform());
			return Body;
		}
	};

	// The measures: each iteration runs a chunk of the same work on the project and on bare Bullet, one after the
	// other, so both meet the same machine; each side's thread CPU time and heap allocations are summed apart.

	/** Frames per chunk: long enough that the clock's cost does not show, short enough that both sides alternate often. */
	constexpr int32 ChunkFrames = 10;

	template <typename SceneType>
	void Settle(SceneType& Scene, int32 Frames)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			Scene.Frame();
		}
	}

	/** One pile on both sides, each left to settle for the given frames. */
	struct FPilePair
	{
		FPilePair(int32 NumBodies, int32 NumTriggers, int32 Frames)
			: Layout(MakePile(NumBodies, NumTriggers)), Project(Layout), Bare(Layout)
		{
			Settle(Project, Frames);
			Settle(Bare, Frames);
		}
		const FPileLayout Layout;
		FProjectPile Project;
		FBarePile Bare;
	};

	/**
	 * A chunk of warming up on each side, so buffers have grown before counting starts, then the timed chunks taken
	 * in turn; reports per frame of a chunk. Returns the sums, for measures of their own.
	 */
	template <typename ProjectType, typename BareType, typename ChunkType>
	FSideBySide MeasureChunks(benchmark::State& State, ProjectType& Project, BareType& Bare, const ChunkType& Chunk)
	{
		Chunk(Project);
		Chunk(Bare);
		FSideBySide Pair;
		for (auto _ : State)
		{
			Pair.Run(0, [&] { Chunk(Project); });
			Pair.Run(1, [&] { Chunk(Bare); });
		}
		Pair.Report(State, ChunkFrames);
		return Pair;
	}

	/** One frame of a settled pile kept awake, with or without the traces of a frame. */
	void SettledPile(benchmark::State& State, bool bTraces)
	{
		FPilePair Piles(PileBodies, 0, SettleFrames);
		const TArray<FRay> Rays = MakeRays(Piles.Layout);
		MeasureChunks(State, Piles.Project, Piles.Bare, [&](auto& Scene) {
			for (int32 Frame = 0; Frame < ChunkFrames; ++Frame)
			{
				Scene.WakeAll();
				Scene.Frame();
				if (bTraces)
				{
					benchmark::DoNotOptimize(Scene.Trace(Rays));
				}
			}
		});
	}

	/** One frame of a pile falling from its start, which both restart every 120 frames (not timed). */
	void FallingPile(benchmark::State& State)
	{
		const FPileLayout Layout = MakePile(PileBodies, 0);
		FProjectPile Project(Layout);
		FBarePile Bare(Layout);
		// A fall of warming up, so buffers have grown to what a fall needs before counting starts.
		Settle(Project, FallFrames);
		Settle(Bare, FallFrames);
		Project.Restart(Layout);
		Bare.Restart(Layout);
		FSideBySide Pair;
		for (auto _ : State)
		{
			Pair.Run(0, [&] { Settle(Project, FallFrames); });
			Pair.Run(1, [&] { Settle(Bare, FallFrames); });
			Project.Restart(Layout);
			Bare.Restart(Layout);
		}
		Pair.Report(State, FallFrames);
	}

	/** The 100 traces of a frame against the settled pile. */
	void Traces(benchmark::State& State)
	{
		FPilePair Piles(PileBodies, 0, SettleFrames);
		const TArray<FRay> Rays = MakeRays(Piles.Layout);
		// Both sides answer the same lines: a side that missed some would be measured doing less.
		State.counters["Hits project"] = benchmark::Counter(double(Piles.Project.Trace(Rays)));
		State.counters["Hits bare"] = benchmark::Counter(double(Piles.Bare.Trace(Rays)));
		MeasureChunks(State, Piles.Project, Piles.Bare, [&](auto& Scene) {
			for (int32 Frame = 0; Frame < ChunkFrames; ++Frame)
			{
				benchmark::DoNotOptimize(Scene.Trace(Rays));
			}
		});
	}

	/** A frame of N awake bodies among N/2 trigger spheres, whose overlaps both sides keep. */
	void PileWithTriggers(benchmark::State& State)
	{
		const int32 NumBodies = int32(State.range(0));
		FPilePair Piles(NumBodies, NumBodies / 2, TriggerPileSettleFrames);
		const FSideBySide Pair = MeasureChunks(State, Piles.Project, Piles.Bare, [](auto& Scene) {
			for (int32 Frame = 0; Frame < ChunkFrames; ++Frame)
			{
				Scene.WakeAll();
				Scene.Frame();
			}
		});
		// The cost per body and frame, flat when it does not grow with the scene.
		State.counters["Project per body"] = benchmark::Counter(Pair.Seconds[0] * 1.e6 / (double(State.iterations()) * ChunkFrames * NumBodies));
	}

	/** Where the moving triggers start: rows across the pile, low enough to pass through it. */
	FVector MovingTriggerStart(const FPileLayout& Layout, int32 Index)
	{
		return FVector(-Layout.HalfSide - 50.f, -Layout.HalfSide + (2.f * Layout.HalfSide) * (float(Index) + 0.5f) / float(MovingTriggers), 30.f);
	}

	/** The moving triggers' place at a step: 10 cm further each step, back to the start after crossing. */
	float MovingTriggerX(const FPileLayout& Layout, int64 Step)
	{
		const int32 Steps = FMath::CeilToInt((2.f * Layout.HalfSide + 100.f) / 10.f);
		return -Layout.HalfSide - 50.f + 10.f * float(Step % Steps);
	}

	/** 50 trigger spheres moved 10 cm with a sweep through the settled pile: the sweeps and the overlap updates. */
	void Sweeps(benchmark::State& State)
	{
		FPilePair Piles(PileBodies, 0, SettleFrames);
		const FPileLayout& Layout = Piles.Layout;
		FProjectPile& Project = Piles.Project;
		FBarePile& Bare = Piles.Bare;

		TArray<USphereComponent*> ProjectTriggers;
		std::vector<btCollisionObject*> BareTriggers;
		std::vector<FBareOverlaps> BareOverlaps(MovingTriggers);
		for (int32 Index = 0; Index < MovingTriggers; ++Index)
		{
			USphereComponent* Trigger = SpawnShape<USphereComponent>(Project.World, MovingTriggerStart(Layout, Index));
			Trigger->SetSphereRadius(MovingTriggerRadius);
			Trigger->SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName);
			ProjectTriggers.Add(Trigger);
			// A moving trigger meets the pile's bodies, the walls and floor, and the other triggers.
			btCollisionObject* BareTrigger = Bare.MakeTrigger(MovingTriggerRadius, MovingTriggerStart(Layout, Index));
			Bare.World.removeCollisionObject(BareTrigger);
			Bare.World.addCollisionObject(BareTrigger, TriggerGroup, btBroadphaseProxy::AllFilter);
			BareTriggers.push_back(BareTrigger);
		}
		int64 ProjectStep = 0;
		const auto MoveProject = [&]() {
			const float X = MovingTriggerX(Layout, ProjectStep++);
			for (USphereComponent* Trigger : ProjectTriggers)
			{
				FVector Location = Trigger->GetComponentLocation();
				Location.X = X;
				Trigger->SetWorldLocation(Location, true);
			}
		};
		int64 BareStep = 0;
		const auto MoveBare = [&]() {
			const float X = MovingTriggerX(Layout, BareStep++) * 0.01f;
			for (size_t Index = 0; Index < BareTriggers.size(); ++Index)
			{
				btCollisionObject* Trigger = BareTriggers[Index];
				const btTransform From = Trigger->getWorldTransform();
				btTransform To = From;
				To.getOrigin().setX(X);
				FBareSweepHits Passed(Trigger, BareOverlaps[Index]);
				Bare.World.convexSweepTest(static_cast<btConvexShape*>(Trigger->getCollisionShape()), From, To, Passed, 0.f);
				BareOverlaps[Index].Found.clear();
				Trigger->setWorldTransform(To);
				Bare.World.updateSingleAabb(Trigger);
				FBareContacts Contacts(Trigger, BareOverlaps[Index], btBroadphaseProxy::AllFilter);
				Bare.World.contactTest(Trigger, Contacts);
				BareOverlaps[Index].Finish();
			}
		};
		const auto Chunk = [](const auto& Move) {
			for (int32 Step = 0; Step < ChunkFrames; ++Step)
			{
				Move();
			}
		};
		// Two crossings of warming up: the overlap lists have grown to what a crossing needs before counting starts.
		const int32 WarmUpChunks = 2 * FMath::CeilToInt((2.f * Layout.HalfSide + 100.f) / (10.f * ChunkFrames));
		for (int32 Warm = 0; Warm < WarmUpChunks; ++Warm)
		{
			Chunk(MoveProject);
			Chunk(MoveBare);
		}
		MeasureChunks(State, MoveProject, MoveBare, Chunk);
	}

	void Frames(benchmark::State& State) { SettledPile(State, true); }
	void SettledStep(benchmark::State& State) { SettledPile(State, false); }
}

// Each measure runs three times; the table takes the least of each side. The large piles run a fixed number of
// chunks, since building and settling them costs more than measuring them.
BENCHMARK(Frames)->Name("Frame: 200 settled bodies, 2 substeps, 100 traces")->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(SettledStep)->Name("Step: 200 bodies settled on a floor, awake")->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(FallingPile)->Name("Step: 200 bodies falling into a pile")->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(Traces)->Name("100 line traces")->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(Sweeps)->Name("50 trigger spheres swept 10 cm, overlaps updated")->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(PileWithTriggers)->Name("Tick: N awake bodies, N/2 triggers, N")->Arg(100)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(PileWithTriggers)->Name("Tick: N awake bodies, N/2 triggers, N")->Arg(1000)->Iterations(6)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(PileWithTriggers)->Name("Tick: N awake bodies, N/2 triggers, N")->Arg(3000)->Iterations(2)->Unit(benchmark::kMillisecond)->Repetitions(3);
