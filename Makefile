# Two commands for a user: `make run` and `make test`. `make` builds build/zelvar
# alone, as `make run` does, with no GoogleTest needed. Each first installs what
# it needs and the machine lacks (scripts/setup.sh).
# BUILD and SANITIZE_BUILD name the build folders, e.g. for a second checkout
# sharing a disk: make test BUILD=/tmp/zb SANITIZE_BUILD=/tmp/zbs
JOBS ?= $(shell nproc)
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
# The builds run here treat warnings as errors; a plain cmake build does not.
CMAKE_FLAGS = -DZELVAR_WERROR=ON
# The builds are for this machine's CPU; PORTABLE=1 builds for any CPU of the
# architecture (packagers). The sanitizer build is always portable.
PORTABLE ?= 0
CMAKE_FLAGS += -DZELVAR_PORTABLE=$(if $(filter 1 ON on yes,$(PORTABLE)),ON,OFF)
PGO_BUILD ?= build-pgo

.PHONY: all build build-tests bench run test test-release test-sanitize profile-build clean

all: build

build:
	scripts/setup.sh build
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) -DZELVAR_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target zelvar

# The engine and the benchmark programs (build/bench_*), without the tests.
bench:
	scripts/setup.sh build
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) -DZELVAR_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/zelvar

# Everything: the engine, the tests and the benchmarks.
build-tests:
	scripts/setup.sh tests
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) -DZELVAR_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)

test: test-release test-sanitize

test-release: build-tests
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	scripts/setup.sh tests
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZELVAR_SANITIZE=ON $(CMAKE_FLAGS) -DZELVAR_PORTABLE=ON -DZELVAR_TESTS=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) -L fast

# The profile-guided engine, $(PGO_BUILD)/zelvar: an instrumented build trains on
# the search and perft benchmarks, then everything is rebuilt with that profile.
profile-build:
	scripts/setup.sh build
	cmake -S . -B $(PGO_BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) -DZELVAR_TESTS=OFF -DZELVAR_PGO=GENERATE
	rm -rf $(PGO_BUILD)/pgo-data
	cmake --build $(PGO_BUILD) -j $(JOBS) --target bench_search bench_perft
	$(PGO_BUILD)/bench_search --no-stockfish
	$(PGO_BUILD)/bench_perft 5
	cmake -S . -B $(PGO_BUILD) -DZELVAR_PGO=USE
	cmake --build $(PGO_BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(PGO_BUILD)
