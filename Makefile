# Entry points that do all set-up on a fresh machine. See README.md.
.PHONY: deps demo test test-asan bench fuzz fuzz-ci fuzz-build soak soak-ci soak-build

JOBS ?= $(shell nproc)
# The demo plays its whole session.
ARGS ?= --seconds 120

deps:
	@bash cmake/deps.sh

demo: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target cindermarrow
	./Build/release/cindermarrow $(ARGS)

test: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug

test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	for b in Build/release/Benchmarks/bench_*; do "$$b"; done

# The content loader under libFuzzer (clang, its own build): seeded with the project's content and configuration and
# the content tests' projects; new inputs go to Build/fuzz/corpus, a failing one to Build/fuzz/artifacts/. The
# mutations follow FUZZ_SEED (0: a new seed each run).
FUZZ_SEED ?= 1
FUZZ_SEED_DIRS := Content Config Tests/Content/Project Tests/Content/GameProject
FUZZ_FLAGS := -seed=$(FUZZ_SEED) -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=Build/fuzz/artifacts/

fuzz-build: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p Build/fuzz/corpus Build/fuzz/artifacts

fuzz: fuzz-build
	./Build/fuzz/content_fuzz $(FUZZ_FLAGS) -max_total_time=600 Build/fuzz/corpus $(FUZZ_SEED_DIRS)

fuzz-ci: fuzz-build
	./Build/fuzz/content_fuzz $(FUZZ_FLAGS) -max_total_time=60 Build/fuzz/corpus $(FUZZ_SEED_DIRS)

# A level's fight played as its content sets it, the player's side killing each enemy a few seconds after it arrives,
# and the level restarted after every fight as the game restarts it, checked at every wave and at every fight's end
# (Tests/Soak): an hour of game time, and a short form for CI. SOAK_SECONDS sets the game time of make soak, SOAK_MAP
# the level (the demo by default; EnemyTest is the enemy test level).
SOAK_SECONDS ?= 3600
SOAK_MAP ?=
SOAK_MAP_ARG := $(if $(SOAK_MAP),--map $(SOAK_MAP))

soak-build: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS) --target cindermarrow_soak

soak: soak-build
	./Build/debug/Tests/cindermarrow_soak --seconds $(SOAK_SECONDS) $(SOAK_MAP_ARG)

# Three of the demo's fights: two restarts are played too.
soak-ci: soak-build
	./Build/debug/Tests/cindermarrow_soak --seconds 250 $(SOAK_MAP_ARG)
