// Parsing maps as they grow: many placed actors (each name checked against the others) and one long chain of attach
// parents (each chain checked for loops). Both should grow linearly with the number of actors.

#include "Assets/AssetLoader.h"
#include "ContentModule.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
	/** A project in a temporary folder whose maps the benchmarks write, one new file per load (loads are cached). */
	class FBenchProject
	{
	public:
		static FBenchProject& Get()
		{
			static FBenchProject Project;
			return Project;
		}

		/** Writes a map of Count actors, each attached to the one before when bChain, and returns its path. */
		FString WriteMap(int64_t Count, bool bChain)
		{
			const std::string Name = "Map" + std::to_string(NextMap++);
			std::ofstream Out(Root / "Content" / "Maps" / (Name + ".json"), std::ios::binary | std::ios::trunc);
			Out << "{ \"Type\": \"Map\", \"Actors\": [\n";
			for (int64_t Index = 0; Index < Count; ++Index)
			{
				Out << (Index == 0 ? "" : ",\n") << "{ \"Name\": \"A" << Index << "\", \"Class\": \"/Script/Engine.Actor\"";
				if (bChain && Index > 0)
				{
					Out << ", \"AttachTo\": \"A" << (Index - 1) << "\"";
				}
				Out << " }";
			}
			Out << "] }\n";
			return FString("/Game/Maps/" + Name);
		}

	private:
		FBenchProject()
			: Root(std::filesystem::temp_directory_path() / ("cindermarrow-bench-content-" + std::to_string(::getpid())))
		{
			std::filesystem::create_directories(Root / "Config");
			std::filesystem::create_directories(Root / "Content" / "Maps");
			std::ofstream(Root / "Config" / "DefaultEngine.json") << R"({ "Type": "EngineConfig" })";
			std::ofstream(Root / "Config" / "DefaultGame.json") << R"({ "Type": "GameConfig" })";
			FString Error;
			if (!FContentModule::Startup(FString(Root.string()), Error))
			{
				std::fprintf(stderr, "bench_content: %s\n", *Error);
				std::abort();
			}
		}
		~FBenchProject()
		{
			std::error_code Code;
			std::filesystem::remove_all(Root, Code);
		}

		std::filesystem::path Root;
		int64_t NextMap = 0;
	};

	void LoadMaps(benchmark::State& State, bool bChain)
	{
		FBenchProject& Project = FBenchProject::Get();
		for (auto _ : State)
		{
			State.PauseTiming();
			const FString Path = Project.WriteMap(State.range(0), bChain);
			State.ResumeTiming();
			FString Error;
			if (!FAssetLoader::Get().Load(Path, Error))
			{
				State.SkipWithError(*Error);
				return;
			}
		}
		State.SetComplexityN(State.range(0));
	}
}

static void BM_MapWithManyActors(benchmark::State& State)
{
	LoadMaps(State, false);
}
BENCHMARK(BM_MapWithManyActors)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

static void BM_MapWithOneAttachChain(benchmark::State& State)
{
	LoadMaps(State, true);
}
BENCHMARK(BM_MapWithOneAttachChain)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
