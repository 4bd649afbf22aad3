# Entry points that do all set-up on a fresh machine. See README.md.
.PHONY: deps demo test test-asan bench

JOBS ?= $(shell nproc)
# The demo plays its whole session.
ARGS ?= --seconds 16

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
