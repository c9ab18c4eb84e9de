# Two commands for a user: `make run` and `make test`. `make` builds build/zelvar.
# BUILD and SANITIZE_BUILD name the build folders, e.g. for a second checkout
# sharing a disk: make test BUILD=/tmp/zb SANITIZE_BUILD=/tmp/zbs
JOBS ?= $(shell nproc)
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize

.PHONY: all build run test test-release test-sanitize clean

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/zelvar

test: test-release test-sanitize

test-release: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZELVAR_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) -L fast

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
