# Quick start: `make demo` builds and runs zenomap on the bundled default data;
# `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all build demo test deps clean fuzz bench-instructions

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The libFuzzer targets (clang), in build-fuzz/fuzz/fuzz_<target>.
fuzz: | deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DZENOMAP_BUILD_FUZZ=ON -DZENOMAP_BUILD_TESTS=OFF -DZENOMAP_BUILD_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)

demo: build
	scripts/demo $(BUILD)

# Instruction counts of fixed workloads under callgrind, beside their limits.
bench-instructions: build
	bench/instructions $(BUILD)

clean:
	rm -rf $(BUILD)
