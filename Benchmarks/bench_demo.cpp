// The demo as the program plays it: the same start-up (engine loop, content module, game engine, the default map and
// seed 1), then frames at 90 a second with a fixed step.
//
// Steady frames: after a warm-up, 300,000 frames are timed one by one and their heap allocations counted at malloc.
// The run is made three times; the demo is deterministic, so each frame does the same work in every run, and the
// least of its three times is what the program costs there while the machine's own interruptions (another process
// taking the core) fall away. The median and the worst of those frames, and their ratio, are reported, with the
// worst single frame of any run beside them, interruptions and all. Each frame's thread CPU time is taken too, which
// time on another process does not add to: the worst of it in one run, against that run's median, needs no second
// run; it is given for the run where that ratio is highest, and the ratio for the run where it is lowest.
//
// Level load: the first load of the demo map in the program and later ones, beside what building Bullet's collision
// configuration costs with its default pools (4096 manifolds and algorithms, shown as 0) and with the project's.

#include "BenchSupport.h"
#include "FrameTimes.h"
#include "HeapCounter.h"
#include "SideBySide.h"

#include "ContentModule.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "GameMapsSettings.h"
#include "LaunchEngineLoop.h"

#include <btBulletDynamicsCommon.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
	constexpr float FrameSeconds = 1.f / 90.f;
	constexpr int32 WarmUpFrames = 900;
	constexpr int32 MeasuredFrames = 300000;
	constexpr int32 Runs = 3;

	/** The program's start-up, once per process: the types, the engine and game modules, the project's content. */
	bool StartUp(benchmark::State& State)
	{
		const bool bGood = StartProjectOnce("bench_demo");
		if (!bGood)
		{
			State.SkipWithError("the project did not start");
		}
		return bGood;
	}

	/** A game engine with the demo loaded, as the program makes it. */
	UGameEngine* LoadDemo(benchmark::State& State)
	{
		UGameEngine* Engine = UGameEngine::Create();
		Engine->Seed = 1;
		Engine->Init();
		FString Error;
		if (!Engine->LoadMap(UGameMapsSettings::Get()->GameDefaultMap, Error))
		{
			State.SkipWithError("the demo map did not load");
			Engine->Shutdown();
			return nullptr;
		}
		return Engine;
	}

	void SteadyFrames(benchmark::State& State)
	{
		if (!StartUp(State))
		{
			return;
		}
		std::vector<double> Least(MeasuredFrames, 1.e30);
		double AllocationsPerFrame = 0.0;
		double WorstOfAnyRun = 0.0;
		std::vector<double> Cpu(MeasuredFrames, 0.0);
		double CpuWorstToMedian = 0.0;
		double CpuMedian = 0.0;
		double CpuWorst = 0.0;
		double CpuBestRunWorstToMedian = 1.e30;
		for (auto _ : State)
		{
			for (int32 Run = 0; Run < Runs; ++Run)
			{
				UGameEngine* Engine = LoadDemo(State);
				if (!Engine)
				{
					return;
				}
				for (int32 Frame = 0; Frame < WarmUpFrames; ++Frame)
				{
					Engine->Tick(FrameSeconds);
				}
				const uint64_t AllocationsBefore = GetHeapAllocationCount();
				for (int32 Frame = 0; Frame < MeasuredFrames; ++Frame)
				{
					const double CpuStart = ThreadSeconds();
					const double Start = NowSeconds();
					Engine->Tick(FrameSeconds);
					const double Seconds = NowSeconds() - Start;
					Cpu[size_t(Frame)] = ThreadSeconds() - CpuStart;
					Least[size_t(Frame)] = std::min(Least[size_t(Frame)], Seconds);
					WorstOfAnyRun = std::max(WorstOfAnyRun, Seconds);
				}
				AllocationsPerFrame = std::max(AllocationsPerFrame, double(GetHeapAllocationCount() - AllocationsBefore) / double(MeasuredFrames));
				const double RunMedian = MedianOf(Cpu);
				const double RunWorst = *std::max_element(Cpu.begin(), Cpu.end());
				if (RunWorst / RunMedian > CpuWorstToMedian)
				{
					CpuWorstToMedian = RunWorst / RunMedian;
					CpuMedian = RunMedian;
					CpuWorst = RunWorst;
				}
				CpuBestRunWorstToMedian = std::min(CpuBestRunWorstToMedian, RunWorst / RunMedian);
				Engine->Shutdown();
			}
		}
		const double Median = MedianOf(Least);
		const double Worst = *std::max_element(Least.begin(), Least.end());
		State.counters["Median frame us"] = benchmark::Counter(Median * 1.e6);
		State.counters["Worst frame us"] = benchmark::Counter(Worst * 1.e6);
		State.counters["Worst/median"] = benchmark::Counter(Worst / Median);
		State.counters["Worst one run us"] = benchmark::Counter(WorstOfAnyRun * 1.e6);
		State.counters["Allocs/frame"] = benchmark::Counter(AllocationsPerFrame);
		State.counters["CPU median us"] = benchmark::Counter(CpuMedian * 1.e6);
		State.counters["CPU worst us"] = benchmark::Counter(CpuWorst * 1.e6);
		State.counters["CPU worst/median"] = benchmark::Counter(CpuWorstToMedian);
		State.counters["CPU worst/median, best run"] = benchmark::Counter(CpuBestRunWorstToMedian);
	}

	/**
	 * The machine's share: the same fixed work every "frame" (about as long as a demo frame), timed by the same
	 * clocks. Its spikes are the machine's, not the program's, and bound what the demo's single runs can show.
	 */
	void ControlFrames(benchmark::State& State)
	{
		std::vector<double> Cpu(MeasuredFrames, 0.0);
		double WorstToMedian = 0.0;
		for (auto _ : State)
		{
			for (int32 Frame = 0; Frame < MeasuredFrames; ++Frame)
			{
				const double CpuStart = ThreadSeconds();
				uint64_t Value = uint64_t(Frame);
				for (int32 Step = 0; Step < 2000; ++Step)
				{
					Value = Value * 6364136223846793005ull + 1442695040888963407ull;
				}
				benchmark::DoNotOptimize(Value);
				Cpu[size_t(Frame)] = ThreadSeconds() - CpuStart;
			}
			WorstToMedian = *std::max_element(Cpu.begin(), Cpu.end()) / MedianOf(Cpu);
		}
		State.counters["CPU median us"] = benchmark::Counter(MedianOf(Cpu) * 1.e6);
		State.counters["CPU worst/median"] = benchmark::Counter(WorstToMedian);
	}

	void FirstLoad(benchmark::State& State)
	{
		if (!StartUp(State))
		{
			return;
		}
		double Seconds = 0.0;
		for (auto _ : State)
		{
			const double Start = NowSeconds();
			UGameEngine* Engine = LoadDemo(State);
			Seconds += NowSeconds() - Start;
			if (!Engine)
			{
				return;
			}
			Engine->Shutdown();
		}
		State.counters["Load us"] = benchmark::Counter(Seconds * 1.e6 / double(State.iterations()));
	}

	/** Building Bullet's collision configuration, with the pools given in the argument (0: Bullet's default). */
	void CollisionConfiguration(benchmark::State& State)
	{
		btDefaultCollisionConstructionInfo Info;
		if (State.range(0) > 0)
		{
			Info.m_defaultMaxPersistentManifoldPoolSize = int(State.range(0));
			Info.m_defaultMaxCollisionAlgorithmPoolSize = int(State.range(0));
		}
		for (auto _ : State)
		{
			btDefaultCollisionConfiguration Configuration(Info);
			benchmark::DoNotOptimize(&Configuration);
		}
	}
}

// Construction first, while the program has touched little memory: each pool's pages are fresh, as at a level load.
BENCHMARK(CollisionConfiguration)->Name("Bullet collision configuration, built once, pools of")->Arg(0)->Arg(1024)->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstLoad)->Name("Demo: first level load")->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstLoad)->Name("Demo: level load")->Unit(benchmark::kMicrosecond);
BENCHMARK(CollisionConfiguration)->Name("Bullet collision configuration, pools of")->Arg(0)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(SteadyFrames)->Name("Demo: 300,000 steady frames, least of 3 runs")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ControlFrames)->Name("Control: 300,000 frames of fixed arithmetic")->Iterations(1)->Unit(benchmark::kMillisecond);
